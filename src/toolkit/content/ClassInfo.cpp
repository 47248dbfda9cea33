#include "toolkit/content/ClassInfo.h"

#include <array>

#include "toolkit/base/Translation.h"

namespace tk {

namespace {
struct TColorName {
  std::string_view Name;
  TColor Value;
};

constexpr std::array<TColorName, 23> ColorNames{{
    {"clBlack", clBlack},
    {"clMaroon", clMaroon},
    {"clGreen", clGreen},
    {"clNavy", clNavy},
    {"clGray", clGray},
    {"clSilver", clSilver},
    {"clRed", clRed},
    {"clLime", clLime},
    {"clYellow", clYellow},
    {"clBlue", clBlue},
    {"clWhite", clWhite},
    {"clScrollBar", clScrollBar},
    {"clBackground", clBackground},
    {"clWindow", clWindow},
    {"clWindowText", clWindowText},
    {"clBtnFace", clBtnFace},
    {"clBtnShadow", clBtnShadow},
    {"clGrayText", clGrayText},
    {"clBtnText", clBtnText},
    {"clBtnHighlight", clBtnHighlight},
    {"clInfoBk", clInfoBk},
    {"clNone", clNone},
    {"clDefault", clDefault},
}};
}  // namespace

TClassInfo::TClassInfo(std::string name, const TClassInfo* parent, TComponentFactory factory)
    : FName(std::move(name)), FParent(parent), FFactory(factory) {}

TComponent* TClassInfo::Create(TComponent* owner) const {
  if (!FFactory) throw Exception(FName + " cannot be created from declared content");
  TComponent* component = FFactory(owner);
  if (!SameText(component->ClassName(), FName)) {
    const std::string made = component->ClassName();
    delete component;
    throw Exception("the factory of " + FName + " made a " + made);
  }
  return component;
}

const TPropertyInfo* TClassInfo::FindProperty(std::string_view name) const {
  for (const TClassInfo* info = this; info; info = info->FParent)
    for (const TPropertyInfo& property : info->FProperties)
      if (SameText(property.Name, name)) return &property;
  return nullptr;
}

void TClassInfo::AddProperty(std::string_view name, std::unique_ptr<const TPropertySetter> setter) {
  Add({std::string(name), false, false, std::move(setter)});
}

void TClassInfo::AddLink(std::string_view name, std::unique_ptr<const TPropertySetter> setter) {
  Add({std::string(name), true, false, std::move(setter)});
}

void TClassInfo::AddText(std::string_view name, std::unique_ptr<const TPropertySetter> setter) {
  Add({std::string(name), false, true, std::move(setter)});
}

void TClassInfo::Add(TPropertyInfo property) {
  for (const TPropertyInfo& existing : FProperties)
    if (SameText(existing.Name, property.Name))
      throw Exception(FName + " registers the property '" + property.Name + "' twice");
  FProperties.push_back(std::move(property));
}

namespace content_values {

std::int64_t Integer(const TContentValue& value, const TIdentMap& names, std::int64_t min, std::int64_t max) {
  if (value.Kind() == TContentKind::Identifier && !names.empty()) return Ident(value, names);
  const std::int64_t number = value.AsInteger<std::int64_t>();
  if (number < min || number > max) value.Fail("the value " + std::to_string(number) + " is out of range");
  return number;
}

namespace {
int Lookup(const TIdentMap& names, std::string_view item, const TContentValue& where) {
  std::string known;
  for (const TIdentName& name : names) {
    if (SameText(name.Name, item)) return name.Value;
    known += known.empty() ? "" : ", ";
    known += name.Name;
  }
  where.Fail("unknown value '" + std::string(item) + "' (expected one of " + known + ")");
}
}  // namespace

int Ident(const TContentValue& value, const TIdentMap& names) { return Lookup(names, value.AsIdentifier(), value); }

std::uint32_t SetBits(const TContentValue& value, const TIdentMap& names) {
  std::uint32_t bits = 0;
  for (const std::string_view item : value.AsSet()) bits |= std::uint32_t(1) << Lookup(names, item, value);
  return bits;
}

TColor Color(const TContentValue& value) {
  // Negative integers are the same 32 bits written signed.
  if (value.Kind() == TContentKind::Integer) return static_cast<TColor>(value.AsInteger<std::int64_t>());
  if (value.Kind() != TContentKind::Identifier)
    value.Fail("a colour (an integer or a name such as clWhite) is expected, found " + value.KindName());
  const std::string_view name = value.AsIdentifier();
  for (const TColorName& color : ColorNames)
    if (SameText(color.Name, name)) return color.Value;
  value.Fail("unknown colour '" + std::string(name) + "'");
}

void Strings(const TContentValue& value, TStringList& lines) {
  for (const TContentValue& item : value.AsList()) lines.Add(std::string(item.AsString()));
}

std::string Text(const TContentValue& value, const TComponent* root) {
  return Translate(root ? root->ClassName() : std::string(), value.AsString());
}

void TextLines(const TContentValue& value, const TComponent* root, TStringList& lines) {
  for (const TContentValue& item : value.AsList()) lines.Add(Text(item, root));
}

TComponent& Referenced(TComponent* root, const TContentValue& value) {
  const std::string_view name = value.AsIdentifier();
  if (SameText(root->Name(), name)) return *root;
  TComponent* found = root->FindComponent(name);
  if (!found) value.Fail("unknown component '" + std::string(name) + "'");
  return *found;
}

void RefuseReference(const TComponent& found, const TContentValue& value) {
  value.Fail("'" + found.Name() + "' is a " + found.ClassName() + ", which this property does not accept");
}

std::any Method(TComponent* root, const TContentValue& value) {
  const std::string_view name = value.AsIdentifier();
  std::any method = root->MethodAddress(name);
  if (!method.has_value()) value.Fail(root->ClassName() + " has no method '" + std::string(name) + "'");
  return method;
}

void RefuseMethod(const TContentValue& value) {
  value.Fail("method '" + std::string(value.AsIdentifier()) + "' does not have the signature of this event");
}

void RefuseTarget(const TComponent* component) {
  if (!component) throw Exception("a property was set on no component");
  throw Exception("a property of " + component->ClassName() + " is registered for another class");
}

}  // namespace content_values

}  // namespace tk
