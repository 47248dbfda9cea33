#pragma once
// Windowed controls: own one window (a Qt widget in the backend), parent other controls and
// paint their windowless children into one back buffer per paint.
//
// Focus. Controls that take input (buttons, check boxes, memos) take the keyboard focus; a
// container (a panel, a group box) never holds it: SetFocus on a container gives the focus to
// its first descendant in tab order that can take it (a tab stop first, else any), and does
// nothing when there is none. SetFocus on a control that cannot be focused now (hidden or
// disabled, itself or up to its form) does nothing either: the focus stays where it is.
// Tab order: each parent keeps its windowed children in TabOrder, separate from their
// stacking; a child put into a parent comes last. Tab walks a form depth-first.

#include <memory>
#include <vector>

#include "toolkit/windowing/Control.h"
#include "toolkit/windowing/WidgetBackend.h"

namespace tk {

class TCanvas;

class TWinControl : public TControl {
 public:
  explicit TWinControl(TComponent* AOwner);
  ~TWinControl() override;
  std::string ClassName() const override { return "TWinControl"; }

  // Windowless children first, then windowed ones, each group in z-order (last is on top).
  int ControlCount() const { return static_cast<int>(FControls.size() + FWinControls.size()); }
  TControl* Controls(int index) const;
  void InsertControl(TControl* control);
  void RemoveControl(TControl* control);
  // The topmost visible child at a client position, or none.
  TControl* ControlAtPos(TPoint pos, bool allowDisabled, bool allowWinControls) const;

  HWND Handle();
  bool HandleAllocated() const { return FBackend != nullptr; }
  void HandleNeeded();

  int TabOrder() const;
  void SetTabOrder(int v);
  bool TabStop() const { return FTabStop; }
  void SetTabStop(bool v) { FTabStop = v; }
  // The windowed descendants, depth-first, each parent's children in tab order.
  void GetTabOrderList(std::vector<TWinControl*>& list) const;
  // The control after (or before) current in this control's tab order list that can take the
  // focus now, wrapping around; current may be none. checkTabStop skips controls that are not
  // tab stops. None when no control qualifies.
  TWinControl* FindNextControl(TWinControl* current, bool forward, bool checkTabStop) const;

  // Visible and enabled, itself and every parent up to its form (a form must be shown).
  bool CanFocus() const;
  bool Focused() const;
  virtual void SetFocus();
  // Whether the control itself holds the focus when it has it (containers do not).
  virtual bool TakesFocus() const { return false; }

  void SetBounds(int left, int top, int width, int height) override;
  void AdjustSize() override;
  TPoint ClientOrigin() const override;
  void Invalidate() override;
  void Repaint() override;
  // Lays out aligned and anchored children again.
  void Realign();
  // CM_SYSCOLORCHANGE reaches the window and every child, windowless ones too; the rest goes to
  // TControl.
  void WndProc(TMessage& message) override;

  // Toolkit use: the backend paints through this. Paints the control itself, then its
  // windowless children in order, into one back buffer.
  void PaintHandler(TCanvas& canvas, const TRect& dirty);
  // Toolkit use: the window system is about to paint this top-level window. Each windowed
  // control, this one first, then its windowed children depth-first, does the placing it would
  // otherwise do in its own paint, so what it moves is painted in the same pass, once.
  void PrepareWindowPaint();
  void InvalidateRect(const TRect& r);
  TWidgetBackend* Backend() const { return FBackend.get(); }
  // The window as the interface of the control's own kind (TMemoBackend, TFormBackend, ...);
  // none while there is no window.
  template <typename B>
  B* BackendAs() const {
    return dynamic_cast<B*>(Backend());
  }

 protected:
  // Makes the window; each windowed class picks the widget it needs.
  virtual std::unique_ptr<TWidgetBackend> CreateBackend();
  // Draws the control's own face; the base draws nothing (the buffer is erased to Color).
  virtual void PaintWindow(TCanvas& canvas);
  // Placing done before the window is painted (see PrepareWindowPaint); the base places nothing.
  virtual void PreparePaint() {}
  void BoundsChanged(const TRect& oldBounds) override;
  void VisibleChanged() override;
  void EnabledChanged() override;
  void TextChanged() override;
  void FontChanged() override;
  void ColorChanged() override;
  virtual void AlignControls(TRect& rect);
  // Moves anchored children after the client area changed from the old size, then realigns.
  void ApplyAnchors(int oldWidth, int oldHeight);

 private:
  friend class TControl;
  // The parent's window exists: put this window into it, making it first if need be.
  void ParentHandleReady();
  void MoveToFront(TControl* control);
  void MoveToBack(TControl* control);

  std::vector<TControl*> FControls;        // windowless
  std::vector<TWinControl*> FWinControls;  // windowed
  std::vector<TWinControl*> FTabList;      // windowed, in tab order
  std::unique_ptr<TWidgetBackend> FBackend;
  bool FTabStop = false;
  HWND FHandle = 0;
};

}  // namespace tk
