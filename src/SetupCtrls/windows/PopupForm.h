#pragma once
// The popup window of a highlight circle: the circle's content panel at the top, a read-only memo
// with the panel's text, the buttons "Previous", "Next" and "Done", and a status bar. Its
// activation lights the circles of its group; with close-on-leave set it closes when the pointer
// leaves it.

#include <memory>
#include <string>

#include "toolkit/windowing/Form.h"

namespace tk {
class TButton;
class TMemo;
class TStatusBar;
}  // namespace tk
class TBoardHighlight;

class TPopupForm : public tk::TForm {
 public:
  explicit TPopupForm(tk::TComponent* AOwner);
  std::string ClassName() const override { return "TPopupForm"; }

  // The circle that built the popup and owns it; none once that circle is going.
  TBoardHighlight* Highlight() const { return FHighlight; }
  void SetHighlight(TBoardHighlight* v) { FHighlight = v; }
  bool CloseOnLeave() const { return FCloseOnLeave; }
  void SetCloseOnLeave(bool v) { FCloseOnLeave = v; }
  // The status bar at the bottom, also found by its name "PopupStatus" (for a panel's own code).
  tk::TStatusBar* PopupStatus() const { return FPopupStatus; }
  tk::TButton* DoneButton() const { return FDoneButton; }
  // The read-only memo with the explanation; none before CreateControls.
  tk::TMemo* ExplanationMemo() const { return FMemo; }

  // Whether the pointer is within the popup's outer frame.
  bool ContainsPointer() const;
  // Creates, below whatever the client area holds already, the status bar, the three buttons and
  // the memo of the given height, laid out for the current client size and anchored to follow
  // it; answers the memo. The buttons call the circle.
  tk::TMemo* CreateControls(int memoHeight);

  void WndProc(tk::TMessage& message) override;

 protected:
  // A dialog described by its explanation, which a screen reader reads as the popup opens.
  std::unique_ptr<tk::TAccessibleObject> CreateAccessibleObject() const override;

 private:
  using TCircleHandler = void (*)(TBoardHighlight& circle, tk::TObject* sender);
  tk::TButton* CreateButton(const std::string& name, const std::string& caption, int left, int top,
                            tk::TAnchors anchors, TCircleHandler handler);
  void FitButtonRow(tk::TButton& previous, tk::TButton& next, tk::TButton& done);

  tk::TStatusBar* FPopupStatus = nullptr;
  TBoardHighlight* FHighlight = nullptr;
  bool FCloseOnLeave = false;
  tk::TButton* FDoneButton = nullptr;
  tk::TMemo* FMemo = nullptr;
};
