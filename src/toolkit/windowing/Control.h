#pragma once
// Controls: anything with bounds on a parent. Windowless controls (TGraphicControl) paint on
// their parent's surface; windowed ones (TWinControl) own a window of their own.

#include <memory>
#include <string>

#include "toolkit/base/Types.h"
#include "toolkit/component/Component.h"
#include "toolkit/graphics/GraphicsObjects.h"
#include "toolkit/windowing/Accessibility.h"
#include "toolkit/windowing/Messages.h"

namespace tk {

class TWinControl;
class TCustomForm;

enum TControlStyleFlag {
  csAcceptsControls,
  csCaptureMouse,
  csClickEvents,
  csFramed,
  csSetCaption,
  csOpaque,
  csDoubleClicks,
  csReplicatable,
  csNoStdEvents,
};
using TControlStyle = TSet<TControlStyleFlag>;

enum TControlStateFlag { csLButtonDown, csClicked, csCreating, csAligning };
using TControlState = TSet<TControlStateFlag>;

class TControl;

// The toolkit keeps the control under the pointer and the mouse capture this way, so a control
// freed inside its own handler leaves nothing dangling.
using TControlRef = TWeakRef<TControl>;

// Minimum and maximum size; 0 means no limit.
class TSizeConstraints {
 public:
  explicit TSizeConstraints(TControl* control) : FControl(control) {}
  int MinWidth() const { return FMinWidth; }
  int MinHeight() const { return FMinHeight; }
  int MaxWidth() const { return FMaxWidth; }
  int MaxHeight() const { return FMaxHeight; }
  void SetMinWidth(int v);
  void SetMinHeight(int v);
  void SetMaxWidth(int v);
  void SetMaxHeight(int v);
  void Apply(int& width, int& height) const;

 private:
  void Changed();
  TControl* FControl;
  int FMinWidth = 0, FMinHeight = 0, FMaxWidth = 0, FMaxHeight = 0;
};

class TControl : public TComponent {
 public:
  explicit TControl(TComponent* AOwner);
  ~TControl() override;
  std::string ClassName() const override { return "TControl"; }

  TWinControl* Parent() const { return FParent; }
  virtual void SetParent(TWinControl* parent);
  void SetParentComponent(TComponent* parent) override;

  int Left() const { return FLeft; }
  int Top() const { return FTop; }
  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  void SetLeft(int v) { SetBounds(v, FTop, FWidth, FHeight); }
  void SetTop(int v) { SetBounds(FLeft, v, FWidth, FHeight); }
  void SetWidth(int v) { SetBounds(FLeft, FTop, v, FHeight); }
  void SetHeight(int v) { SetBounds(FLeft, FTop, FWidth, v); }
  virtual void SetBounds(int left, int top, int width, int height);
  TRect BoundsRect() const { return Bounds(FLeft, FTop, FWidth, FHeight); }
  virtual TRect ClientRect() const { return Rect(0, 0, ClientWidth(), ClientHeight()); }
  virtual int ClientWidth() const { return FWidth; }
  virtual int ClientHeight() const { return FHeight; }
  virtual void SetClientSize(int width, int height);
  // Screen position of the client area's top-left corner.
  virtual TPoint ClientOrigin() const;
  TPoint ClientToScreen(TPoint p) const;
  TPoint ScreenToClient(TPoint p) const;

  TAlign Align() const { return FAlign; }
  void SetAlign(TAlign v);
  TAnchors Anchors() const { return FAnchors; }
  void SetAnchors(TAnchors v);
  TSizeConstraints* Constraints() { return &FConstraints; }
  bool AutoSize() const { return FAutoSize; }
  virtual void SetAutoSize(bool v);
  // Asked when auto-size applies; may change the proposed size. Answers whether to resize.
  virtual bool CanAutoSize(int& newWidth, int& newHeight);
  // Applies auto-size; a windowed control waits until its window exists.
  virtual void AdjustSize();
  // How many pixels wider the control must be to show the whole of its text; 0 when it does.
  virtual int TextShortfall() const { return 0; }

  bool Visible() const { return FVisible; }
  virtual void SetVisible(bool v);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  bool Enabled() const { return FEnabled; }
  virtual void SetEnabled(bool v);

  TControlStyle ControlStyle() const { return FControlStyle; }
  void SetControlStyle(TControlStyle v) { FControlStyle = v; }
  TControlState ControlState() const { return FControlState; }

  const std::string& Caption() const { return FCaption; }
  void SetCaption(const std::string& v);
  TColor Color() const { return FColor; }
  void SetColor(TColor v);
  bool ParentColor() const { return FParentColor; }
  void SetParentColor(bool v);
  TFont* Font() { return &FFont; }
  const TFont* Font() const { return &FFont; }
  bool ParentFont() const { return FParentFont; }
  void SetParentFont(bool v);
  bool ShowHint() const { return FShowHint; }
  void SetShowHint(bool v) { FShowHint = v; }
  bool ParentShowHint() const { return FParentShowHint; }
  void SetParentShowHint(bool v) { FParentShowHint = v; }
  const std::string& Hint() const { return FHint; }
  void SetHint(const std::string& v) { FHint = v; }

  // Asks for a repaint of the control's area later; never paints at once.
  virtual void Invalidate();
  // Invalidates and paints at once.
  virtual void Repaint();
  void BringToFront();
  void SendToBack();

  LRESULT Perform(unsigned msg, WPARAM wparam, LPARAM lparam);
  virtual void WndProc(TMessage& message);

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TMouseEvent OnMouseDown;
  TMouseMoveEvent OnMouseMove;
  TMouseEvent OnMouseUp;
  TNotifyEvent OnResize;

  virtual void Click();
  TControlRef Ref() { return TControlRef(this); }
  // The form the control sits on, or none.
  TCustomForm* ParentForm() const;
  // What assistive technology is told about the control; made on first use.
  TAccessibleObject* AccessibleObject() const;

 protected:
  virtual void DblClick();
  virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
  virtual void MouseMove(TShiftState shift, int x, int y);
  virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
  virtual void Resize();
  virtual void TextChanged() {}
  virtual void ColorChanged() { Invalidate(); }
  virtual void FontChanged() { Invalidate(); }
  virtual void VisibleChanged();
  virtual void EnabledChanged() { Invalidate(); }
  // After Left/Top/Width/Height changed; windowed controls move their window here.
  virtual void BoundsChanged(const TRect& oldBounds);
  // The size constraints changed; the control's size already follows them.
  virtual void ConstraintsChanged() {}
  void ParentFontChanged();
  void ParentColorChanged();
  void RequestAlign();
  void SetControlStateFlag(TControlStateFlag flag, bool on) { FControlState.Set(flag, on); }
  // The object AccessibleObject makes; a plain pane by default.
  virtual std::unique_ptr<TAccessibleObject> CreateAccessibleObject() const;
  // Tells assistive technology of a change, once the control's object exists.
  void AccessibleChanged(TAccessibleChange change, TAccessibleState states = {}) const;

  TControlStyle FControlStyle;

 private:
  friend class TWinControl;
  friend class TSizeConstraints;
  void HandleMouseMessage(TMessage& message);
  void InvalidateRectOnParent(const TRect& r);

  TWinControl* FParent = nullptr;
  int FLeft = 0, FTop = 0, FWidth = 0, FHeight = 0;
  TAlign FAlign = alNone;
  TAnchors FAnchors{akLeft, akTop};
  TSizeConstraints FConstraints{this};
  bool FAutoSize = false;
  bool FVisible = true;
  bool FEnabled = true;
  TControlState FControlState;
  std::string FCaption;
  TColor FColor = clBtnFace;
  bool FParentColor = false;
  TFont FFont;
  bool FParentFont = true;
  bool FShowHint = false;
  bool FParentShowHint = true;
  std::string FHint;
  mutable std::unique_ptr<TAccessibleObject> FAccessibleObject;
};

}  // namespace tk
