#pragma once
// Builds a form's components from its declared content: creates them through the class
// registry, sets their properties through the property tables, links references and event
// handlers once the whole tree exists, then calls Loaded on each.

#include <string>
#include <string_view>
#include <vector>

#include "toolkit/component/Component.h"
#include "toolkit/content/ClassInfo.h"
#include "toolkit/content/ContentObject.h"

namespace tk {

class TContentReader {
 public:
  TContentReader(TComponent* root, std::string resourceName);
  // The first object of the text describes the root itself. Every nested component is owned
  // by the root; after an error the ones made so far stay with it. Errors are TContentErrors.
  // Every class the text names must be registered already: the reader knows only the registry.
  void Read(std::string_view text);

 private:
  struct TPendingLink {
    TComponent* Target;
    const TClassInfo* Class;
    const TPropertyInfo* Property;
    const TContentProperty* Source;
  };

  void ReadRoot(const TContentObject& object);
  void ReadBody(TComponent* component, const TClassInfo& info, const TContentObject& object);
  void ReadProperty(TComponent* component, const TClassInfo& info, const TContentProperty& property);
  void ReadChild(TComponent* enclosing, const TContentObject& object);
  void LinkAll();
  const TClassInfo& ClassOf(const TContentObject& object) const;
  template <typename Action>
  void AtLine(int line, const std::string& context, Action action) const;

  TComponent* FRoot;
  std::string FResourceName;
  std::vector<TPendingLink> FPendingLinks;
  std::vector<TComponent*> FCreated;
};

void ReadContent(TComponent* root, std::string_view text, const std::string& resourceName);

}  // namespace tk
