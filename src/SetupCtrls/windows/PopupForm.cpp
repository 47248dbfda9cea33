#include "SetupCtrls/windows/PopupForm.h"

#include <algorithm>

#include "SetupCtrls/windows/Explanation.h"
#include "toolkit/base/Translation.h"
#include "toolkit/controls/Button.h"
#include "toolkit/controls/Memo.h"
#include "toolkit/controls/StatusBar.h"
#include "toolkit/windowing/Accessibility.h"
#include "toolkit/windowing/Pointer.h"

using namespace tk;

namespace {
constexpr int ButtonWidth = 58, ButtonHeight = 25;
constexpr int Margin = 6;
constexpr int StatusHeight = 19;
// From the buttons' top to the client area's bottom: the buttons and the status bar.
constexpr int ButtonRowHeight = ButtonHeight + StatusHeight;

class TPopupAccessible : public TAccessibleObject {
 public:
  explicit TPopupAccessible(TPopupForm* popup) : TAccessibleObject(popup, TAccessibleRole::Dialog), FPopup(popup) {}
  std::string Description() const override {
    TMemo* memo = FPopup->ExplanationMemo();
    if (!memo || memo->Lines()->Count() == 0) return TAccessibleObject::Description();
    return ExplanationText(*memo->Lines());
  }

 private:
  const TPopupForm* FPopup;
};

}  // namespace

TPopupForm::TPopupForm(TComponent* AOwner) : TForm(AOwner) {}

bool TPopupForm::ContainsPointer() const {
  TPoint pointer;
  if (!GetCursorPos(&pointer)) return false;
  return PtInRect(Rect(0, 0, Width(), Height()), {pointer.X - Left(), pointer.Y - Top()});
}

TButton* TPopupForm::CreateButton(const std::string& name, const std::string& caption, int left, int top,
                                  TAnchors anchors, THandlerPlace handler) {
  auto* button = new TButton(this);
  button->SetName(name);
  button->SetCaption(caption);
  button->SetBounds(left, top, ButtonWidth, ButtonHeight);
  button->SetAnchors(anchors);
  button->SetParent(this);
  // Read at the click: the builder binds the handlers after the buttons exist and may clear them.
  button->OnClick = [this, handler](TObject* sender) {
    if (const TNotifyEvent& run = Handlers.*handler) run(sender);
  };
  return button;
}

TMemo* TPopupForm::CreateControls(int memoHeight) {
  const int width = ClientWidth(), height = ClientHeight();
  FPopupStatus = new TStatusBar(this);
  FPopupStatus->SetName("PopupStatus");
  FPopupStatus->SetAlign(alNone);
  FPopupStatus->SetBounds(0, height - StatusHeight, width, StatusHeight);
  FPopupStatus->SetAnchors({akLeft, akRight, akBottom});
  FPopupStatus->Panels()->Add()->SetBevel(pbNone);
  FPopupStatus->SetParent(this);

  const int buttonTop = height - ButtonRowHeight;
  auto* previous = CreateButton("PreviousButton", Translate("TPopupForm", "Previous"), Margin, buttonTop,
                                {akLeft, akBottom}, &TPopupHandlers::Previous);
  // Anchored neither left nor right, "Next" keeps its centre at the middle as the popup grows.
  auto* next = CreateButton("NextButton", Translate("TPopupForm", "Next"), (width - ButtonWidth) / 2, buttonTop,
                            {akBottom}, &TPopupHandlers::Next);
  FDoneButton = CreateButton("DoneButton", Translate("TPopupForm", "Done"), width - ButtonWidth - Margin, buttonTop,
                             {akRight, akBottom}, &TPopupHandlers::Done);
  // Escape does what "Done" does.
  FDoneButton->SetCancel(true);
  FitButtonRow(*previous, *next, *FDoneButton);

  auto* memo = new TMemo(this);
  memo->SetName("StatusMemo");
  memo->SetBounds(Margin, buttonTop - Margin - memoHeight, ClientWidth() - 2 * Margin, memoHeight);
  memo->SetAnchors({akLeft, akTop, akRight, akBottom});
  memo->SetReadOnly(true);
  memo->SetScrollBars(ssVertical);
  memo->SetParent(this);
  FMemo = memo;
  return memo;
}

// Captions longer than the buttons make all three as wide as the widest needs, and the popup as
// wide as three of them with a margin around each; the row keeps its order and anchors.
void TPopupForm::FitButtonRow(TButton& previous, TButton& next, TButton& done) {
  const int widest = ButtonWidth + std::max({previous.TextShortfall(), next.TextShortfall(), done.TextShortfall()});
  if (widest == ButtonWidth) return;
  SetClientWidth(std::max(ClientWidth(), 4 * Margin + 3 * widest));
  const int width = ClientWidth();
  FPopupStatus->SetWidth(width);
  previous.SetWidth(widest);
  next.SetBounds((width - widest) / 2, next.Top(), widest, next.Height());
  done.SetBounds(width - widest - Margin, done.Top(), widest, done.Height());
}

std::unique_ptr<TAccessibleObject> TPopupForm::CreateAccessibleObject() const {
  return std::make_unique<TPopupAccessible>(const_cast<TPopupForm*>(this));
}

void TPopupForm::WndProc(TMessage& message) {
  switch (message.Msg) {
    case WM_ACTIVATE:
      // The form's activation handlers still run, from the toolkit's own activation notification.
      if (Handlers.ActiveChanged) Handlers.ActiveChanged((message.WParam & 0xFFFF) != 0);
      message.Result = 0;
      return;
    case CM_MOUSELEAVE:
      // Leaving the popup's own area for one of its controls is no leave at all.
      if (FCloseOnLeave && !ContainsPointer()) {
        Close();
        return;
      }
      break;
    default:
      break;
  }
  TForm::WndProc(message);
}
