#pragma once
// A popup window: whatever content its builder puts at the top, a read-only memo with an
// explanation, the buttons "Previous", "Next" and "Done", and a status bar. It knows nothing of
// who shows it: what the buttons and its activation do is bound by its builder (a highlight
// circle binds them to its group). With close-on-leave set it closes when the pointer leaves it.

#include <functional>
#include <memory>
#include <string>

#include "toolkit/windowing/Form.h"

namespace tk {
class TButton;
class TMemo;
class TStatusBar;
}  // namespace tk

// What the popup's buttons and its activation do, as its builder binds them. Unbound, a button
// does nothing.
struct TPopupHandlers {
  tk::TNotifyEvent Previous;
  tk::TNotifyEvent Next;
  tk::TNotifyEvent Done;
  // The popup became the active window (true) or stopped being it (false). The form's own
  // OnActivate and OnDeactivate run as well, from the toolkit's activation notification.
  std::function<void(bool Active)> ActiveChanged;
};

class TPopupForm : public tk::TForm {
 public:
  explicit TPopupForm(tk::TComponent* AOwner);
  std::string ClassName() const override { return "TPopupForm"; }

  // Cleared by a builder that goes before the popup, so that nothing reaches it afterwards.
  TPopupHandlers Handlers;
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
  // it; answers the memo. The buttons run the Handlers.
  tk::TMemo* CreateControls(int memoHeight);

  void WndProc(tk::TMessage& message) override;

 protected:
  // A dialog described by its explanation, which a screen reader reads as the popup opens.
  std::unique_ptr<tk::TAccessibleObject> CreateAccessibleObject() const override;

 private:
  using THandlerPlace = tk::TNotifyEvent TPopupHandlers::*;
  tk::TButton* CreateButton(const std::string& name, const std::string& caption, int left, int top,
                            tk::TAnchors anchors, THandlerPlace handler);
  void FitButtonRow(tk::TButton& previous, tk::TButton& next, tk::TButton& done);

  tk::TStatusBar* FPopupStatus = nullptr;
  bool FCloseOnLeave = false;
  tk::TButton* FDoneButton = nullptr;
  tk::TMemo* FMemo = nullptr;
};
