// A circle as assistive technology sees it: a toggle button named by its title, described by the
// explanation its popup shows, pressed (and checked, as its menu item is) while that popup is pinned, focused while the
// keyboard is on it in a focused board image; pressing it opens and pins the popup.
#include "SetupCtrls/board/BoardHighlight.h"
#include "SetupCtrls/board/BoardImage.h"
#include "SetupCtrls/board/RadioPanel.h"
#include "SetupCtrls/windows/Explanation.h"

using namespace tk;

namespace {

class THighlightAccessible : public TAccessibleObject {
 public:
  explicit THighlightAccessible(TBoardHighlight* circle)
      : TAccessibleObject(circle, TAccessibleRole::ToggleButton), FCircle(circle) {
    SetDefaultAction("press", [circle] { circle->OpenAndPin(); });
  }

  std::string Name() const override { return FCircle->PopupCaption(); }

  std::string Description() const override {
    const TRadioPanel* panel = FCircle->RadioPanel();
    if (!panel || panel->Lines()->Count() == 0) return TAccessibleObject::Description();
    return ExplanationText(*panel->Lines());
  }

  TAccessibleState State() const override {
    TAccessibleState state = TAccessibleObject::State();
    state.Include(asCheckable);
    state.Set(asChecked, FCircle->PopupPinned());
    state.Set(asPressed, FCircle->PopupPinned());
    if (const auto* board = dynamic_cast<const TBoardImage*>(FCircle->Parent())) {
      state.Include(asFocusable);
      state.Set(asFocused, board->HasKeyboardFocus(FCircle));
    }
    return state;
  }

 private:
  const TBoardHighlight* FCircle;
};

}  // namespace

std::unique_ptr<TAccessibleObject> TBoardHighlight::CreateAccessibleObject() const {
  return std::make_unique<THighlightAccessible>(const_cast<TBoardHighlight*>(this));
}
