// The circles' entries in the board image's menu bar: one group entry per kind, one item per
// group of linked circles, registered at the circle's first paint; and what a click on an item
// does.
#include <string>
#include <typeinfo>
#include <vector>

#include "SetupCtrls/board/BoardHighlight.h"
#include "toolkit/base/Translation.h"
#include "toolkit/windowing/Menus.h"

using namespace tk;

namespace {

struct TMenuGroup {
  const char* Caption;
  const char* NameStem;
  // The group entry goes before the first top-level entry of one of these groups or the menu's
  // Help entry, so the groups stand in the order Settings, Calibration, Options, all before Help.
  std::vector<THighlightType> Followers;
};

const TMenuGroup& GroupOf(THighlightType kind) {
  static const TMenuGroup options{TK_TRANSLATE_NOOP("TBoardHighlight", "&Options"), "Options", {}};
  static const TMenuGroup settings{
      TK_TRANSLATE_NOOP("TBoardHighlight", "&Settings"), "Settings", {htCalibration, htOptions}};
  static const TMenuGroup calibration{TK_TRANSLATE_NOOP("TBoardHighlight", "&Calibration"), "Calibration", {htOptions}};
  switch (kind) {
    case htOptions:
      return options;
    case htCalibration:
      return calibration;
    case htSettings:
      break;
  }
  return settings;
}

// A title made of digits and signs only reduces to no identifier at all; its item still needs a
// valid component name.
const std::string FallbackNameStem = "Highlight";

// The stem followed by the smallest number from 1 up that no component of the owner is named.
std::string FreeName(const TComponent* owner, const std::string& stem) {
  for (int n = 1;; ++n) {
    std::string name = stem + std::to_string(n);
    if (!owner || !owner->FindComponent(name)) return name;
  }
}

// The Help entry as the menu's form declares it, in the user's language.
std::string HelpCaption(const TMainMenu& menu) {
  return Translate(menu.Owner() ? menu.Owner()->ClassName() : std::string(), "&Help");
}

bool IsFollower(const TMenuGroup& group, const std::string& caption, const std::string& help) {
  if (caption == help) return true;
  for (const THighlightType kind : group.Followers)
    if (caption == MenuGroupCaption(kind)) return true;
  return false;
}

TMenuItem* FindTopLevel(const TMainMenu& menu, const std::string& caption) {
  TMenuItem* items = menu.Items();
  for (int i = 0; i < items->Count(); ++i)
    if (items->Items(i)->Caption() == caption) return items->Items(i);
  return nullptr;
}

}  // namespace

std::string MenuGroupCaption(THighlightType kind) { return Translate("TBoardHighlight", GroupOf(kind).Caption); }

TMenuItem* TBoardHighlight::CreateMenuItem(const std::string& caption, const std::string& stem) const {
  TComponent* owner = FBoardMenu.Get()->Owner();
  auto* item = new TMenuItem(owner);
  item->SetName(FreeName(owner, stem.empty() ? FallbackNameStem : stem));
  item->SetCaption(caption);
  return item;
}

void TBoardHighlight::RegisterInMenu() {
  TMainMenu* menu = FBoardMenu.Get();
  if (!menu) return;
  // A linked circle has registered the shared item already.
  if (TMenuItem* shared = MenuItem()) {
    FMenuItem.Set(shared);
    return;
  }
  const TMenuGroup& group = GroupOf(FHighlightType);
  TMenuItem* bar = menu->Items();
  const int count = bar->Count();
  const std::string caption = Translate("TBoardHighlight", group.Caption);
  TMenuItem* entry = FindTopLevel(*menu, caption);
  if (!entry) {
    const std::string help = HelpCaption(*menu);
    int at = 0;
    while (at < count && !IsFollower(group, bar->Items(at)->Caption(), help)) ++at;
    entry = CreateMenuItem(caption, group.NameStem);
    bar->Insert(at, entry);
  }
  if (FTitle.empty()) return;
  TMenuItem* item = CreateMenuItem(FTitle, FMenuNameStem);
  // The item belongs to the menu's owner and may outlive the circle.
  item->OnClick = [circle = Ref()](TObject* sender) {
    if (auto* self = static_cast<TBoardHighlight*>(circle.Get())) self->MenuItemClick(sender);
  };
  entry->Add(item);
  FMenuItem.Set(item);
}

void TBoardHighlight::MenuItemClick(TObject* Sender) {
  const auto* item = dynamic_cast<const TMenuItem*>(Sender);
  const bool plainItem = item && typeid(*item) == typeid(TMenuItem);
  if (!plainItem || !item->Checked()) {
    // The item, or Previous and Next with a circle as sender, plays a visit of the pointer: the
    // enter lights the circle and its linked circles and opens the popup, the pin checks this
    // item and gives the popup the focus, and the leave finds the popup pinned and leaves it
    // open. The user sees the popup open and pinned, the circles lit until it closes, and the
    // item checked. Sent as the toolkit's own notifications (first parameter 0), so the linked
    // circles follow.
    Perform(CM_MOUSEENTER, 0, 0);
    PinPopup();
    Perform(CM_MOUSELEAVE, 0, 0);
    return;
  }
  if (FPopup.Get()) {
    ClosePopup();
    return;
  }
  for (const TControlRef& ref : LinkedCircles()) {
    auto* circle = static_cast<TBoardHighlight*>(ref.Get());
    if (circle && circle->FPopup.Get()) circle->MenuItemClick(Sender);
  }
}
