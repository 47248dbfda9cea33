#include "toolkit/content/ClassRegistry.h"

#include <memory>
#include <vector>

namespace tk {

namespace {
// Built on first use, so registration from any module works whatever the order of static
// initialisation.
std::vector<std::unique_ptr<TClassInfo>>& Classes() {
  static std::vector<std::unique_ptr<TClassInfo>> classes;
  return classes;
}
}  // namespace

TClassInfo& RegisterClass(const std::string& name, const std::string& parentName, TComponentFactory factory) {
  if (FindClass(name)) throw Exception("class " + name + " is already registered");
  const TClassInfo* parent = nullptr;
  if (!parentName.empty()) {
    parent = FindClass(parentName);
    if (!parent) throw Exception("class " + name + " names the unregistered parent " + parentName);
  }
  Classes().push_back(std::make_unique<TClassInfo>(name, parent, std::move(factory)));
  return *Classes().back();
}

const TClassInfo* FindClass(std::string_view name) {
  for (const auto& info : Classes())
    if (SameText(info->Name(), name)) return info.get();
  return nullptr;
}

}  // namespace tk
