#pragma once
// Windowed controls: own one window (a Qt widget in the backend), parent other controls and
// paint their windowless children into one back buffer per paint.

#include <memory>
#include <vector>

#include "toolkit/Control.h"

namespace tk {

class TCanvas;
class TWidgetBackend;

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

  void SetBounds(int left, int top, int width, int height) override;
  void AdjustSize() override;
  TPoint ClientOrigin() const override;
  void Invalidate() override;
  void Repaint() override;
  // Lays out aligned and anchored children again.
  void Realign();

  // Toolkit use: the backend paints through this. Paints the control itself, then its
  // windowless children in order, into one back buffer.
  void PaintHandler(TCanvas& canvas, const TRect& dirty);
  void InvalidateRect(const TRect& r);
  TWidgetBackend* Backend() const { return FBackend.get(); }

 protected:
  // Makes the window; each windowed class picks the widget it needs.
  virtual std::unique_ptr<TWidgetBackend> CreateBackend();
  // Draws the control's own face; the base draws nothing (the buffer is erased to Color).
  virtual void PaintWindow(TCanvas& canvas);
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
  void MoveToFront(TControl* control);
  void MoveToBack(TControl* control);

  std::vector<TControl*> FControls;        // windowless
  std::vector<TWinControl*> FWinControls;  // windowed
  std::unique_ptr<TWidgetBackend> FBackend;
  bool FTabStop = false;
  HWND FHandle = 0;
};

}  // namespace tk
