#include "TestClasses.h"

#include "toolkit/content/ClassRegistry.h"
#include "toolkit/controls/ToolkitClasses.h"

using namespace tk;

TTestForm::TTestForm() : TComponent(nullptr) {
  // Each lambda is wrapped in its exact event type, which makes the signature part of what is
  // registered. ItemMeasure can therefore be refused for an event that expects a TNotifyEvent.
  RegisterMethod("ItemPing", TNotifyEvent([this](TObject* sender) { PingSenders.push_back(sender); }));
  RegisterMethod("ItemMeasure", TMeasureEvent([](TObject*, int& size) { size = 42; }));
  RegisterMethod("FormMouseDown", TMouseEvent([this](TObject*, TMouseButton, TShiftState, int x, int y) {
                   MouseDownAt.push_back(x);
                   MouseDownAt.push_back(y);
                 }));
}

void TTestForm::Loaded() {
  TComponent::Loaded();
  LoadedOrder.push_back("<root>");
}

// An item placed in another item is listed there directly; any other parent is left to the base
// class. ParentItem is set last, so it stays unchanged if the base class throws.
void TTestItem::SetParentComponent(TComponent* parent) {
  if (auto* item = dynamic_cast<TTestItem*>(parent))
    item->ChildItems.push_back(this);
  else
    TComponent::SetParentComponent(parent);
  ParentItem = parent;
}

void TTestItem::Loaded() {
  TComponent::Loaded();
  ++LoadedCount;
  // Copies the links as they are at this moment, which lets a test prove they were set before
  // Loaded and not merely before the read returned.
  BuddyAtLoaded = Buddy;
  PingBoundAtLoaded = static_cast<bool>(OnPing);
  // The cast gives null for an item without an owner or with another kind of owner, and then
  // nothing is logged.
  if (auto* form = dynamic_cast<TTestForm*>(Owner())) form->LoadedOrder.push_back(Name());
}

namespace {

void RegisterTestForm() {
  // Registered without a factory: the tests build the root form themselves and pass it to the
  // reader.
  TClassInfo& info = RegisterClass("TTestForm", "TComponent");
  info.String<TTestForm>("Caption", [](TTestForm* f, const std::string& v) {
    f->Caption = v;
    f->LoadingWhenCaptionSet = f->IsLoading();
  });
}

void RegisterTestItemValues(TClassInfo& info) {
  info.Integer<TTestItem>("Number", [](TTestItem* c, int v) {
    c->Number = v;
    c->LoadingWhenNumberSet = c->IsLoading();
  });
  info.Integer<TTestItem, std::uint32_t>("Count", [](TTestItem* c, std::uint32_t v) { c->Count = v; });
  info.Float<TTestItem>("Ratio", [](TTestItem* c, double v) { c->Ratio = v; });
  info.Boolean<TTestItem>("Flag", [](TTestItem* c, bool v) { c->Flag = v; });
  info.String<TTestItem>("Text", [](TTestItem* c, const std::string& v) { c->Text = v; });
  info.Text<TTestItem>("Title", [](TTestItem* c, const std::string& v) { c->Title = v; });
  info.TextLines<TTestItem>("Notes.Strings", [](TTestItem* c, const TStringList& v) { c->Notes.Assign(v); });
  info.Enum<TTestItem, TTestMode>("Mode", [](TTestItem* c, TTestMode v) { c->Mode = v; },
                                  {{"tmOff", tmOff}, {"tmSlow", tmSlow}, {"tmFast", tmFast}});
  info.Set<TTestItem, TTestFlag>("Flags", [](TTestItem* c, TTestFlags v) { c->Flags = v; },
                                 {{"tfRed", tfRed}, {"tfGreen", tfGreen}, {"tfBlue", tfBlue}});
  info.Color<TTestItem>("Color", [](TTestItem* c, TColor v) { c->Color = v; });
  info.Strings<TTestItem>("Lines.Strings", [](TTestItem* c, const TStringList& v) { c->Lines.Assign(v); });
  info.Bytes<TTestItem>("Picture.Data",
                        [](TTestItem* c, std::span<const std::uint8_t> v) { c->Data.assign(v.begin(), v.end()); });
  info.Custom<TTestItem>("Entries", [](TTestItem* c, const TContentValue& v) {
    for (const TContentItem& item : v.AsCollection()) {
      std::string caption;
      int width = 0;
      for (const TContentProperty& p : item.Properties) {
        if (SameText(p.Name, "Caption"))
          caption = p.Value.AsString();
        else if (SameText(p.Name, "Width"))
          width = p.Value.AsInteger();
        else
          p.Value.Fail("an entry has no property '" + std::string(p.Name) + "'");
      }
      c->Entries.push_back(caption + ":" + std::to_string(width));
    }
  });
}

void RegisterTestItemLinks(TClassInfo& info) {
  info.Reference<TTestItem, TTestItem>("Buddy", [](TTestItem* c, TTestItem* v) { c->Buddy = v; });
  info.Reference<TTestItem, TComponent>("Target", [](TTestItem* c, TComponent* v) { c->Target = v; });
  info.Event<TTestItem, TNotifyEvent>("OnPing", &TTestItem::OnPing);
  info.Event<TTestItem, TMeasureEvent>("OnMeasure", [](TTestItem* c, TMeasureEvent v) { c->OnMeasure = v; });
}

void RegisterAll() {
  // Must come first, because registering a class whose parent is unknown raises an error and the
  // classes below descend from TComponent.
  RegisterToolkitClasses();
  RegisterTestForm();
  TClassInfo& item = RegisterClass("TTestItem", "TComponent", Factory<TTestItem>());
  RegisterTestItemValues(item);
  RegisterTestItemLinks(item);
  RegisterClass("TTestOther", "TComponent", Factory<TTestOther>());
  // A registration mistake the reader must report instead of trusting.
  RegisterClass("TTestLiar", "TComponent", Factory<TTestOther>());
}

}  // namespace

void RegisterTestClasses() {
  // A local static is initialised once per process, so repeated calls do not register a name
  // twice. The comma expression supplies the value for a function that returns nothing.
  static const bool registered = (RegisterAll(), true);
  (void)registered;
}
