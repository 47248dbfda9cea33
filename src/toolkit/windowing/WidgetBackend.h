#pragma once
// The outbound seam: what a windowed control asks of its window. The Qt side implements it;
// platform-neutral toolkit code sees only this interface.

#include <memory>
#include <string>

#include "toolkit/base/Types.h"

namespace tk {

class TFont;
class TWinControl;

class TWidgetBackend {
 public:
  explicit TWidgetBackend(TWinControl* control) : FControl(control) {}
  virtual ~TWidgetBackend() = default;
  TWidgetBackend(const TWidgetBackend&) = delete;
  TWidgetBackend& operator=(const TWidgetBackend&) = delete;
  TWinControl* Control() const { return FControl; }

  // Puts the window inside the parent's client area; none detaches it.
  virtual void SetParentBackend(TWidgetBackend* parent) = 0;
  virtual void SetGeometry(const TRect& bounds) = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual void SetEnabled(bool enabled) = 0;
  virtual void SetText(const std::string& text) = 0;
  virtual void SetFont(const TFont& font) = 0;
  // Also when the system colours changed: the window takes the colours it shows again.
  virtual void SetColor(TColor color) = 0;
  virtual void Invalidate(const TRect& clientRect) = 0;
  virtual void Repaint() = 0;
  virtual void Raise() = 0;
  virtual void Lower() = 0;
  // Keyboard focus order follows the given windows, first to last.
  virtual void PlaceInTabOrderAfter(TWidgetBackend* previous) = 0;
  virtual TPoint ClientOrigin() const = 0;
  // Gives the window the keyboard focus within its top-level window.
  virtual void SetFocus() = 0;
  // Whether the window has the keyboard focus of the active window.
  virtual bool Focused() const = 0;

 private:
  TWinControl* FControl;
};

// A plain window whose paint runs the control's PaintHandler (the Qt side makes it).
std::unique_ptr<TWidgetBackend> CreatePaintBackend(TWinControl* control);

}  // namespace tk
