#include "toolkit/windowing/Control.h"

#include "toolkit/windowing/Form.h"
#include "toolkit/windowing/WinControl.h"

namespace tk {

void TSizeConstraints::SetMinWidth(int v) {
  if (v != FMinWidth) {
    FMinWidth = v;
    Changed();
  }
}
void TSizeConstraints::SetMinHeight(int v) {
  if (v != FMinHeight) {
    FMinHeight = v;
    Changed();
  }
}
void TSizeConstraints::SetMaxWidth(int v) {
  if (v != FMaxWidth) {
    FMaxWidth = v;
    Changed();
  }
}
void TSizeConstraints::SetMaxHeight(int v) {
  if (v != FMaxHeight) {
    FMaxHeight = v;
    Changed();
  }
}

void TSizeConstraints::Apply(int& width, int& height) const {
  if (FMaxWidth > 0 && width > FMaxWidth) width = FMaxWidth;
  if (FMaxHeight > 0 && height > FMaxHeight) height = FMaxHeight;
  if (width < FMinWidth) width = FMinWidth;
  if (height < FMinHeight) height = FMinHeight;
}

void TSizeConstraints::Changed() {
  FControl->SetBounds(FControl->Left(), FControl->Top(), FControl->Width(), FControl->Height());
  FControl->ConstraintsChanged();
}

TControl::TControl(TComponent* AOwner) : TComponent(AOwner) {
  FControlStyle = {csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
  FFont.OnChange = [this](TObject*) {
    FParentFont = false;
    FontChanged();
  };
}

TControl::~TControl() {
  // Its object may read the control: it goes while the control is still in its tree.
  FAccessibleObject.reset();
  ReleaseWeakRefs();
  SetComponentStateFlag(csDestroying, true);
  if (FParent) FParent->RemoveControl(this);
}

void TControl::SetParent(TWinControl* parent) {
  if (parent == FParent) return;
  if (parent == this) throw Exception("A control cannot be its own parent");
  if (FParent) FParent->RemoveControl(this);
  if (parent) {
    parent->InsertControl(this);
    if (FParentFont) ParentFontChanged();
    if (FParentColor) ParentColorChanged();
  }
}

void TControl::SetParentComponent(TComponent* parent) {
  if (auto* win = dynamic_cast<TWinControl*>(parent)) {
    SetParent(win);
    return;
  }
  TComponent::SetParentComponent(parent);
}

void TControl::SetBounds(int left, int top, int width, int height) {
  FConstraints.Apply(width, height);
  if (width < 0) width = 0;
  if (height < 0) height = 0;
  if (left == FLeft && top == FTop && width == FWidth && height == FHeight) return;
  TRect old = BoundsRect();
  bool resized = width != FWidth || height != FHeight;
  FLeft = left;
  FTop = top;
  FWidth = width;
  FHeight = height;
  BoundsChanged(old);
  if (resized) Resize();
  if (FParent && (FAlign != alNone)) RequestAlign();
}

void TControl::BoundsChanged(const TRect& oldBounds) {
  if (!FVisible) return;
  InvalidateRectOnParent(oldBounds);
  InvalidateRectOnParent(BoundsRect());
}

void TControl::SetClientSize(int width, int height) {
  SetBounds(FLeft, FTop, width + (FWidth - ClientWidth()), height + (FHeight - ClientHeight()));
}

TPoint TControl::ClientOrigin() const {
  if (!FParent) return {FLeft, FTop};
  TPoint p = FParent->ClientOrigin();
  return {p.X + FLeft, p.Y + FTop};
}

TPoint TControl::ClientToScreen(TPoint p) const {
  TPoint o = ClientOrigin();
  return {p.X + o.X, p.Y + o.Y};
}

TPoint TControl::ScreenToClient(TPoint p) const {
  TPoint o = ClientOrigin();
  return {p.X - o.X, p.Y - o.Y};
}

void TControl::SetAlign(TAlign v) {
  if (v == FAlign) return;
  FAlign = v;
  if (FAutoSize) AdjustSize();
  RequestAlign();
}

void TControl::SetAnchors(TAnchors v) {
  if (v == FAnchors) return;
  FAnchors = v;
}

void TControl::SetAutoSize(bool v) {
  if (v == FAutoSize) return;
  FAutoSize = v;
  if (v) AdjustSize();
}

bool TControl::CanAutoSize(int&, int&) { return true; }

void TControl::AdjustSize() {
  if (!FAutoSize || IsLoading()) return;
  int w = FWidth, h = FHeight;
  if (CanAutoSize(w, h)) SetBounds(FLeft, FTop, w, h);
}

void TControl::SetVisible(bool v) {
  if (v == FVisible) return;
  if (!v) InvalidateRectOnParent(BoundsRect());
  FVisible = v;
  VisibleChanged();
}

void TControl::VisibleChanged() {
  if (FVisible) InvalidateRectOnParent(BoundsRect());
  if (FParent) FParent->Realign();
}

void TControl::SetEnabled(bool v) {
  if (v == FEnabled) return;
  FEnabled = v;
  EnabledChanged();
}

void TControl::SetCaption(const std::string& v) {
  if (v == FCaption) return;
  FCaption = v;
  TextChanged();
  AccessibleChanged(TAccessibleChange::Name);
}

TAccessibleObject* TControl::AccessibleObject() const {
  if (!FAccessibleObject) FAccessibleObject = CreateAccessibleObject();
  return FAccessibleObject.get();
}

std::unique_ptr<TAccessibleObject> TControl::CreateAccessibleObject() const {
  return std::make_unique<TAccessibleObject>(const_cast<TControl*>(this), TAccessibleRole::Pane);
}

void TControl::AccessibleChanged(TAccessibleChange change, TAccessibleState states) const {
  if (FAccessibleObject) FAccessibleObject->Changed(change, states);
}

void TControl::SetColor(TColor v) {
  FParentColor = false;
  if (v == FColor) return;
  FColor = v;
  ColorChanged();
}

void TControl::SetParentColor(bool v) {
  if (v == FParentColor) return;
  FParentColor = v;
  if (v) ParentColorChanged();
}

void TControl::ParentColorChanged() {
  if (!FParentColor || !FParent) return;
  if (FColor != FParent->Color()) {
    FColor = FParent->Color();
    ColorChanged();
  }
}

void TControl::SetParentFont(bool v) {
  if (v == FParentFont) return;
  FParentFont = v;
  if (v) ParentFontChanged();
}

void TControl::ParentFontChanged() {
  if (!FParentFont || !FParent) return;
  FFont.Assign(*FParent->Font());
  // Taking the parent's font is not a font of our own.
  FParentFont = true;
}

void TControl::Invalidate() { InvalidateRectOnParent(BoundsRect()); }

void TControl::InvalidateRectOnParent(const TRect& r) {
  if (FParent && FVisible) FParent->InvalidateRect(r);
}

void TControl::Repaint() {
  Invalidate();
  if (FParent) FParent->Repaint();
}

void TControl::BringToFront() {
  if (FParent) FParent->MoveToFront(this);
}

void TControl::SendToBack() {
  if (FParent) FParent->MoveToBack(this);
}

LRESULT TControl::Perform(unsigned msg, WPARAM wparam, LPARAM lparam) {
  TMessage message{msg, wparam, lparam, 0};
  WndProc(message);
  return message.Result;
}

void TControl::WndProc(TMessage& message) {
  switch (message.Msg) {
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
      HandleMouseMessage(message);
      break;
    case CM_MOUSEENTER:
    case CM_MOUSELEAVE:
      // The parent hears of it too, with this control in LParam, and passes it on up: a window
      // that watches the pointer over all of its area (a popup that closes when the pointer
      // leaves it) learns so that the pointer left one of its controls.
      if (FParent) FParent->Perform(message.Msg, 0, reinterpret_cast<LPARAM>(this));
      break;
    default:
      break;
  }
}

void TControl::HandleMouseMessage(TMessage& message) {
  int x = PointParamX(message.LParam);
  int y = PointParamY(message.LParam);
  TShiftState shift = TShiftState::FromBits(static_cast<std::uint32_t>(message.WParam));
  switch (message.Msg) {
    case WM_MOUSEMOVE:
      MouseMove(shift, x, y);
      break;
    case WM_LBUTTONDOWN:
      SetControlStateFlag(csLButtonDown, true);
      SetControlStateFlag(csClicked, FControlStyle.Contains(csClickEvents));
      MouseDown(mbLeft, shift, x, y);
      break;
    case WM_LBUTTONDBLCLK: {
      // The double-click handler may free the control, as a click handler may.
      TControlRef self = Ref();
      if (FControlStyle.Contains(csDoubleClicks)) DblClick();
      if (self.Get()) MouseDown(mbLeft, shift + TShiftState{ssDouble}, x, y);
      break;
    }
    case WM_LBUTTONUP: {
      bool clicked = FControlState.Contains(csClicked);
      SetControlStateFlag(csLButtonDown, false);
      SetControlStateFlag(csClicked, false);
      // A click counts only when the button goes up inside the control. Its handler may free the
      // control; then nothing more is done with it.
      TControlRef self = Ref();
      if (clicked && PtInRect(ClientRect(), {x, y})) Click();
      if (self.Get()) MouseUp(mbLeft, shift, x, y);
      break;
    }
    case WM_RBUTTONDOWN:
      MouseDown(mbRight, shift, x, y);
      break;
    case WM_RBUTTONUP:
      MouseUp(mbRight, shift, x, y);
      break;
    case WM_MBUTTONDOWN:
      MouseDown(mbMiddle, shift, x, y);
      break;
    case WM_MBUTTONUP:
      MouseUp(mbMiddle, shift, x, y);
      break;
    default:
      break;
  }
}

// Handlers run from copies: a handler may free its control, and its own closure with it.
void TControl::Click() {
  if (TNotifyEvent handler = OnClick) handler(this);
}

void TControl::DblClick() {
  if (TNotifyEvent handler = OnDblClick) handler(this);
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (TMouseEvent handler = OnMouseDown) handler(this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int x, int y) {
  if (TMouseMoveEvent handler = OnMouseMove) handler(this, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (TMouseEvent handler = OnMouseUp) handler(this, button, shift, x, y);
}

void TControl::Resize() {
  if (OnResize) OnResize(this);
}

TCustomForm* TControl::ParentForm() const {
  const TControl* c = this;
  while (c->FParent) c = c->FParent;
  return dynamic_cast<TCustomForm*>(const_cast<TControl*>(c));
}

void TControl::RequestAlign() {
  if (FParent) FParent->Realign();
}

}  // namespace tk
