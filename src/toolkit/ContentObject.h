#pragma once
#include <string>
#include <vector>

#include "toolkit/ContentValue.h"

namespace tk {

// One "object Name: TClass ... end" of declared content, as parsed.
struct TContentObject {
  std::string Name;
  std::string ClassName;
  int Line = 0;
  std::vector<TContentProperty> Properties;
  std::vector<TContentObject> Children;
};

}  // namespace tk
