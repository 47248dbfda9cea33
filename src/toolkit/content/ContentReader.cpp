#include "toolkit/content/ContentReader.h"

#include <exception>

#include "toolkit/content/ClassRegistry.h"
#include "toolkit/content/ContentError.h"
#include "toolkit/content/ContentParser.h"

namespace tk {

TContentReader::TContentReader(TComponent* root, std::string resourceName)
    : FRoot(root), FResourceName(std::move(resourceName)) {}

void TContentReader::Read(std::string_view text) {
  // The whole text is parsed first, so a syntax error creates nothing.
  const TContentTree tree = TContentParser(text, FResourceName).Parse();
  ReadRoot(tree.Root());
  LinkAll();
  for (TComponent* component : FCreated) component->Loaded();
  FRoot->Loaded();
}

void TContentReader::ReadRoot(const TContentObject& object) {
  if (!SameText(object.ClassName, FRoot->ClassName()))
    throw TContentError(FResourceName, object.Line,
                        "the content describes a " + std::string(object.ClassName) + ", not a " + FRoot->ClassName());
  const TClassInfo& info = ClassOf(object);
  FRoot->BeginLoading();
  AtLine(object.Line, "", [&] { FRoot->SetName(std::string(object.Name)); });
  ReadBody(FRoot, info, object);
}

void TContentReader::ReadBody(TComponent* component, const TClassInfo& info, const TContentObject& object) {
  for (const TContentProperty& property : object.Properties) ReadProperty(component, info, property);
  for (const TContentObject& child : object.Children) ReadChild(component, child);
}

void TContentReader::ReadProperty(TComponent* component, const TClassInfo& info, const TContentProperty& property) {
  const TPropertyInfo* target = info.FindProperty(property.Name);
  if (!target)
    throw TContentError(FResourceName, property.Line,
                        info.Name() + " has no property '" + std::string(property.Name) + "'");
  if (target->Linked)
    FPendingLinks.push_back({component, &info, target, &property});
  else
    AtLine(property.Line, info.Name() + "." + target->Name, [&] { target->Set(component, property.Value, FRoot); });
}

void TContentReader::ReadChild(TComponent* enclosing, const TContentObject& object) {
  const TClassInfo& info = ClassOf(object);
  TComponent* component = nullptr;
  AtLine(object.Line, "", [&] { component = info.Create(FRoot); });
  FCreated.push_back(component);
  component->BeginLoading();
  AtLine(object.Line, "", [&] {
    // References may name the root too, so no component may share its name.
    if (SameText(object.Name, FRoot->Name()))
      throw Exception("A component named " + std::string(object.Name) + " already exists");
    component->SetName(std::string(object.Name));
    component->SetParentComponent(enclosing);
  });
  ReadBody(component, info, object);
}

// In reading order, so that a later link sees the earlier ones done.
void TContentReader::LinkAll() {
  for (const TPendingLink& link : FPendingLinks)
    AtLine(link.Source->Line, link.Class->Name() + "." + link.Property->Name,
           [&] { link.Property->Link(link.Target, link.Source->Value, FRoot); });
}

const TClassInfo& TContentReader::ClassOf(const TContentObject& object) const {
  const TClassInfo* info = FindClass(object.ClassName);
  if (!info) throw TContentError(FResourceName, object.Line, "unknown class " + std::string(object.ClassName));
  return *info;
}

// Places any error of a setter at the line being read. A value's own error keeps its line
// (a list item may sit below its property); an error from another resource, such as a
// component reading content of its own, passes unchanged.
template <typename Action>
void TContentReader::AtLine(int line, const std::string& context, Action action) const {
  const auto detail = [&](const std::string& text) { return context.empty() ? text : context + ": " + text; };
  try {
    action();
  } catch (const TContentError& e) {
    if (!e.ResourceName().empty()) throw;
    throw TContentError(FResourceName, e.Line(), detail(e.Detail()));
  } catch (const std::exception& e) {
    throw TContentError(FResourceName, line, detail(e.what()));
  }
}

void ReadContent(TComponent* root, std::string_view text, const std::string& resourceName) {
  TContentReader(root, resourceName).Read(text);
}

}  // namespace tk
