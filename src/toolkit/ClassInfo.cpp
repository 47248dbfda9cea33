#include "toolkit/ClassInfo.h"

#include <array>

namespace tk {

namespace {
struct TColorName {
  std::string_view Name;
  TColor Value;
};

constexpr std::array<TColorName, 23> ColorNames{{
    {"clBlack", clBlack},         {"clMaroon", clMaroon},         {"clGreen", clGreen},
    {"clNavy", clNavy},           {"clGray", clGray},             {"clSilver", clSilver},
    {"clRed", clRed},             {"clLime", clLime},             {"clYellow", clYellow},
    {"clBlue", clBlue},           {"clWhite", clWhite},           {"clScrollBar", clScrollBar},
    {"clBackground", clBackground}, {"clWindow", clWindow},       {"clWindowText", clWindowText},
    {"clBtnFace", clBtnFace},     {"clBtnShadow", clBtnShadow},   {"clGrayText", clGrayText},
    {"clBtnText", clBtnText},     {"clBtnHighlight", clBtnHighlight}, {"clInfoBk", clInfoBk},
    {"clNone", clNone},           {"clDefault", clDefault},
}};
}  // namespace

TClassInfo::TClassInfo(std::string name, const TClassInfo* parent, TComponentFactory factory)
    : FName(std::move(name)), FParent(parent), FFactory(std::move(factory)) {}

TComponent* TClassInfo::Create(TComponent* owner) const {
  if (!FFactory) throw Exception(FName + " cannot be created from declared content");
  TComponent* component = FFactory(owner);
  // Catches a class registered with the wrong factory, for example one left at its parent's.
  if (!SameText(component->ClassName(), FName)) {
    // Copied before the delete, because the message below still needs the name.
    const std::string made = component->ClassName();
    delete component;
    throw Exception("the factory of " + FName + " made a " + made);
  }
  return component;
}

const TPropertyInfo* TClassInfo::FindProperty(std::string_view name) const {
  // Starts at the class itself, so its own entry is found before a parent's entry of the same
  // name.
  for (const TClassInfo* info = this; info; info = info->FParent)
    for (const TPropertyInfo& property : info->FProperties)
      if (SameText(property.Name, name)) return &property;
  return nullptr;
}

void TClassInfo::AddProperty(std::string name, TPropertyInfo::TSetter setter) {
  Add({std::move(name), std::move(setter), {}});
}

void TClassInfo::AddLink(std::string name, TPropertyInfo::TLinker linker) {
  Add({std::move(name), {}, std::move(linker)});
}

void TClassInfo::Add(TPropertyInfo property) {
  // Looks at this class's table alone. Names that differ only in case count as the same, since
  // FindProperty could never reach the second.
  for (const TPropertyInfo& existing : FProperties)
    if (SameText(existing.Name, property.Name))
      throw Exception(FName + " registers the property '" + property.Name + "' twice");
  FProperties.push_back(std::move(property));
}

TColor TClassInfo::ColorValue(const TContentValue& value) {
  // Negative integers are the same 32 bits written signed.
  if (value.Kind() == TContentKind::Integer) return static_cast<TColor>(value.AsInteger<std::int64_t>());
  if (value.Kind() != TContentKind::Identifier)
    value.Fail("a colour (an integer or a name such as clWhite) is expected, found " + value.KindName());
  const std::string& name = value.AsIdentifier();
  for (const TColorName& color : ColorNames)
    if (SameText(color.Name, name)) return color.Value;
  value.Fail("unknown colour '" + name + "'");
}

TComponent& TClassInfo::ReferencedComponent(TComponent* root, const TContentValue& value) {
  const std::string& name = value.AsIdentifier();
  if (SameText(root->Name(), name)) return *root;
  TComponent* found = root->FindComponent(name);
  if (!found) value.Fail("unknown component '" + name + "'");
  return *found;
}

std::any TClassInfo::Method(TComponent* root, const TContentValue& value) {
  const std::string& name = value.AsIdentifier();
  std::any method = root->MethodAddress(name);
  if (!method.has_value()) value.Fail(root->ClassName() + " has no method '" + name + "'");
  return method;
}

}  // namespace tk
