#pragma once
// The classes that declared content can name. Registration is explicit (RegisterToolkitClasses
// and each module's own function): static registration objects would be dropped by the
// linker from static libraries.

#include <string>
#include <string_view>

#include "toolkit/content/ClassInfo.h"

namespace tk {

// parentName is the class whose properties this one inherits ("" for none). A class without
// a factory can be a parent but is never created from content. Raises when the name is
// already registered or the parent is not.
TClassInfo& RegisterClass(const std::string& name, const std::string& parentName, TComponentFactory factory = {});
// Case-insensitive; none when the class is not registered.
const TClassInfo* FindClass(std::string_view name);

template <typename T>
TComponentFactory Factory() {
  return [](TComponent* owner) -> TComponent* { return new T(owner); };
}

}  // namespace tk
