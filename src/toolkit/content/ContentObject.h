#pragma once
#include <string_view>
#include <utility>

#include "toolkit/content/ContentArena.h"
#include "toolkit/content/ContentChain.h"
#include "toolkit/content/ContentValue.h"

namespace tk {

// One "object Name: TClass ... end" of declared content, as parsed.
struct TContentObject {
  std::string_view Name;
  std::string_view ClassName;
  int Line = 0;
  TContentChain<TContentProperty> Properties;
  TContentChain<TContentObject> Children;
  TContentObject* Next = nullptr;
};

// Parsed content: its root object and the memory that everything in it lives in.
class TContentTree {
 public:
  TContentTree(TContentArena arena, const TContentObject& root) : FArena(std::move(arena)), FRoot(&root) {}
  const TContentObject& Root() const { return *FRoot; }

 private:
  TContentArena FArena;
  const TContentObject* FRoot;
};

}  // namespace tk
