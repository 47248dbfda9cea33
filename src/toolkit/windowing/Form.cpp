#include "toolkit/windowing/Form.h"

#include "toolkit/content/ContentReader.h"
#include "toolkit/windowing/Application.h"
#include "toolkit/windowing/Menus.h"
#include "toolkit/windowing/Screen.h"
#include "toolkit/windowing/WidgetBackend.h"

namespace tk {

namespace {
constexpr unsigned CM_RELEASE = CM_BASE + 33;

class TFormAccessible : public TAccessibleObject {
 public:
  explicit TFormAccessible(TCustomForm* form) : TAccessibleObject(form, TAccessibleRole::Dialog) {}
  TAccessibleRole Role() const override {
    return Application && Application->MainForm() == OwnerControl() ? TAccessibleRole::Frame : TAccessibleRole::Dialog;
  }
};

}  // namespace

std::unique_ptr<TAccessibleObject> TCustomForm::CreateAccessibleObject() const {
  return std::make_unique<TFormAccessible>(const_cast<TCustomForm*>(this));
}

TCustomForm::TCustomForm(TComponent* AOwner) : TWinControl(AOwner) {
  SetVisible(false);
  SetBounds(0, 0, 320, 240);
  Screen->AddForm(this);
  if (Application) Application->FormConstructed(this);
}

TCustomForm::~TCustomForm() {
  // Owned components go while the form is still whole, so they may still talk to it.
  DestroyComponents();
  Screen->RemoveForm(this);
}

void TCustomForm::LoadContent(std::string_view text, const std::string& resourceName) {
  ReadContent(this, text, resourceName);
  for (const TField& field : FFields)
    if (!field.Bind(FindComponent(field.Name)))
      throw Exception(resourceName + ": the content declares no suitable component " + field.Name);
  DoCreate();
}

std::unique_ptr<TWidgetBackend> TCustomForm::CreateBackend() { return CreateFormBackend(this); }

bool TCustomForm::AwaitsFirstPaint() const {
  const TFormBackend* backend = FormBackend();
  return Visible() && backend && backend->AwaitsFirstPaint();
}

TFormBackend* TCustomForm::FormBackend() const { return BackendAs<TFormBackend>(); }

TMainMenu* TCustomForm::Menu() const { return FMenu.Get(); }

void TCustomForm::SetMenu(TMainMenu* menu) {
  if (FMenu.Set(menu) && FormBackend()) FormBackend()->SetMenu(menu);
}

// The menu bar lets go of a menu that leaves the form or is destroyed.
void TCustomForm::Notification(TComponent* component, TOperation operation) {
  TWinControl::Notification(component, operation);
  if (operation == opRemove && FMenu.Names(component)) SetMenu(nullptr);
}

void TCustomForm::SetWindowState(TWindowState v) {
  FWindowState = v;
  if (FormBackend() && Visible()) FormBackend()->ShowWindow(v);
}

void TCustomForm::SetBorderStyle(TFormBorderStyle v) {
  if (v == FBorderStyle) return;
  FBorderStyle = v;
  if (FormBackend()) FormBackend()->SetBorderStyle(v);
}

void TCustomForm::SetFormStyle(TFormStyle v) {
  if (v == FFormStyle) return;
  FFormStyle = v;
  if (FormBackend()) FormBackend()->SetStayOnTop(v == fsStayOnTop);
}

int TCustomForm::ClientWidth() const {
  if (FormBackend()) return FormBackend()->ClientWidth();
  return Width();
}

int TCustomForm::ClientHeight() const {
  if (FormBackend()) return FormBackend()->ClientHeight();
  return Height();
}

void TCustomForm::SetClientSize(int width, int height) {
  // The menu bar's height is known only once the window exists, and depends on its width: the
  // width goes first.
  HandleNeeded();
  SetBounds(Left(), Top(), width + Width() - ClientWidth(), Height());
  int menu = FormBackend()->MenuBarHeight();
  // A window shown a moment ago may have had its frame only after that first resize: the width
  // is taken again with the frame as it is now.
  int frameX = Width() - ClientWidth();
  int frameY = Height() - ClientHeight() - menu;
  SetBounds(Left(), Top(), width + frameX, height + frameY + menu);
  FKeepsClientSize = true;
}

void TCustomForm::SetBounds(int left, int top, int width, int height) {
  if (width != Width() || height != Height()) FKeepsClientSize = false;
  // On screen, the client area follows the window system's resize, which reports back through
  // ClientResized; children are laid out then. A hidden window reports nothing until it is
  // shown, and then without the old size: a form built or resized in code while hidden lays
  // out its children at once.
  if (!FormBackend() || !Visible()) {
    TWinControl::SetBounds(left, top, width, height);
    return;
  }
  TControl::SetBounds(left, top, width, height);
}

void TCustomForm::BoundsChanged(const TRect& oldBounds) {
  if (FUpdatingFromWindow) return;
  TWinControl::BoundsChanged(oldBounds);
}

void TCustomForm::UpdateBoundsFromWindow(const TRect& outer) {
  const TRect before = BoundsRect();
  FUpdatingFromWindow = true;
  TControl::SetBounds(outer.Left, outer.Top, outer.Width(), outer.Height());
  FUpdatingFromWindow = false;
  if (BoundsRect() == before || !Application || Application->MainForm() != this) return;
  // Every form that shows relative to the main form goes with it, to another monitor too.
  for (int i = 0; i < Screen->FormCount(); ++i)
    if (TCustomForm* form = Screen->Forms(i); form != this && form->Visible()) form->FollowMainForm();
}

void TCustomForm::FollowMainForm() {
  const bool placedByMainForm = FPlacement || FPosition == poMainFormCenter || FPosition == poOwnerFormCenter;
  if (FMovedByUser || !placedByMainForm) return;
  const TRect b = PlacedBounds();
  SetBounds(b.Left, b.Top, b.Width(), b.Height());
}

void TCustomForm::ClientResized(int oldWidth, int oldHeight) {
  ApplyAnchors(oldWidth, oldHeight);
  Invalidate();
}

TRect TCustomForm::PlacedBounds() const {
  if (FMovedByUser) return BoundsRect();
  if (FPlacement) {
    const TPoint p = FPlacement();
    return Bounds(p.X, p.Y, Width(), Height());
  }
  int l = Left(), t = Top();
  switch (FPosition) {
    case poScreenCenter:
    case poDesktopCenter:
      l = (Screen->Width() - Width()) / 2;
      t = (Screen->Height() - Height()) / 2;
      break;
    case poMainFormCenter:
    case poOwnerFormCenter: {
      const TCustomForm* centre = Application ? Application->MainForm() : nullptr;
      if (FPosition == poOwnerFormCenter) {
        if (auto* owner = dynamic_cast<const TCustomForm*>(Owner())) centre = owner;
      }
      if (centre && centre != this) {
        l = centre->Left() + (centre->Width() - Width()) / 2;
        t = centre->Top() + (centre->Height() - Height()) / 2;
      } else {
        l = (Screen->Width() - Width()) / 2;
        t = (Screen->Height() - Height()) / 2;
      }
      break;
    }
    default:
      break;
  }
  return Bounds(l, t, Width(), Height());
}

TPoint TCustomForm::ClientOrigin() const {
  if (Backend()) return TWinControl::ClientOrigin();
  return {Left(), Top()};
}

void TCustomForm::SetVisible(bool v) {
  if (v == Visible()) return;
  // The window this one belongs to must exist for the window system to link the two.
  if (TCustomForm* parent = v ? PopupParent() : nullptr) parent->HandleNeeded();
  TWinControl::SetVisible(v);
  if (v)
    DoShow();
  else
    DoHide();
}

void TCustomForm::ConstraintsChanged() {
  if (FormBackend()) FormBackend()->SetSizeLimits(*Constraints());
}

void TCustomForm::Show() {
  SetVisible(true);
  if (Visible() && Backend()) Backend()->Raise();
}

TCustomForm* TCustomForm::PopupParent() const {
  TCustomForm* main = Application ? Application->MainForm() : nullptr;
  return main == this ? nullptr : main;
}

void TCustomForm::Close() {
  bool canClose = true;
  if (OnCloseQuery) OnCloseQuery(this, canClose);
  if (!canClose) return;
  TCloseAction action = caHide;
  if (OnClose) OnClose(this, action);
  if (action == caNone) return;
  if (Application && Application->MainForm() == this) {
    Application->Terminate();
    return;
  }
  switch (action) {
    case caHide:
      Hide();
      break;
    case caMinimize:
      SetWindowState(wsMinimized);
      break;
    case caFree:
      // Freed from the loop, after the handler that closed it has returned.
      Hide();
      PostMessageA(Handle(), CM_RELEASE, 0, 0);
      break;
    default:
      break;
  }
}

void TCustomForm::WndProc(TMessage& message) {
  switch (message.Msg) {
    case WM_ACTIVATE:
      // CM_ACTIVATE follows and does the work, so a form that swallows this loses nothing.
      message.Result = 0;
      return;
    case CM_ACTIVATE: {
      FActive = true;
      Screen->SetActiveForm(this);
      // A form that becomes active without a focused control focuses its first one.
      TWinControl* active = ActiveControl();
      if (!active || !active->CanFocus()) {
        if (TWinControl* first = FindNextControl(nullptr, true, true)) FocusControl(first);
      }
      Activate();
      return;
    }
    case CM_DIALOGKEY:
      message.Result = DialogKey(static_cast<unsigned>(message.WParam),
                                 TShiftState::FromBits(static_cast<std::uint32_t>(message.LParam)))
                           ? 1
                           : 0;
      return;
    case CM_DEACTIVATE:
      FActive = false;
      if (Screen->ActiveForm() == this) Screen->SetActiveForm(nullptr);
      Deactivate();
      return;
    case WM_CLOSE:
      Close();
      return;
    case CM_RELEASE:
      delete this;
      return;
    default:
      TWinControl::WndProc(message);
  }
}

void TCustomForm::SetFocus() {
  if (!CanFocus()) return;
  TWinControl* target = ActiveControl();
  if (!target || !target->CanFocus()) target = FindNextControl(nullptr, true, true);
  if (!target) target = FindNextControl(nullptr, true, false);
  if (target) {
    FocusControl(target);
  } else if (FormBackend()) {
    FormBackend()->ActivateWindow();
  }
}

TWinControl* TCustomForm::ActiveControl() const { return static_cast<TWinControl*>(FActiveControl.Get()); }

void TCustomForm::SetActiveControl(TWinControl* control) {
  if (control && control->ParentForm() != this)
    throw Exception("The control " + control->Name() + " is not on the form " + Name());
  FActiveControl = control ? control->Ref() : TControlRef();
  if (control && control->CanFocus() && control->Backend()) control->Backend()->SetFocus();
}

void TCustomForm::FocusControl(TWinControl* control) {
  FActiveControl = control->Ref();
  if (!FActive && FormBackend()) FormBackend()->ActivateWindow();
  if (control->Backend()) control->Backend()->SetFocus();
}

void TCustomForm::ControlLeaving(TControl* control) {
  for (const TControl* c = ActiveControl(); c; c = c->Parent())
    if (c == control) {
      FActiveControl = TControlRef();
      return;
    }
}

void TCustomForm::FocusMoved(TWinControl* control) {
  if (control == this) control = nullptr;
  if (control && control->ParentForm() != this) return;
  FActiveControl = control ? control->Ref() : TControlRef();
}

bool TCustomForm::DialogKey(unsigned key, TShiftState shift) {
  if (key == VK_TAB) {
    TWinControl* next = FindNextControl(ActiveControl(), !shift.Contains(ssShift), true);
    if (next) FocusControl(next);
    return next != nullptr;
  }
  // Each control that could take the focus may use the key (a default or cancel button).
  std::vector<TWinControl*> controls;
  GetTabOrderList(controls);
  std::vector<TControlRef> refs;
  for (TWinControl* c : controls) refs.push_back(c->Ref());
  for (const TControlRef& ref : refs) {
    auto* control = static_cast<TWinControl*>(ref.Get());
    if (control && control->CanFocus() && control->Perform(CM_DIALOGKEY, key, LPARAM(shift.Bits())) != 0) return true;
  }
  return false;
}

void TCustomForm::DoCreate() {
  if (OnCreate) OnCreate(this);
}

void TCustomForm::DoShow() {
  if (OnShow) OnShow(this);
}

void TCustomForm::DoHide() {
  if (OnHide) OnHide(this);
}

void TCustomForm::Activate() {
  if (OnActivate) OnActivate(this);
}

void TCustomForm::Deactivate() {
  if (OnDeactivate) OnDeactivate(this);
}

}  // namespace tk
