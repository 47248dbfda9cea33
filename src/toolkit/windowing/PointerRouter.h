#pragma once
// Internal: pointer routing. The windowing side reports pointer moves and the mouse messages of
// windowed controls; the router keeps the one control under the pointer (sending CM_MOUSELEAVE
// and CM_MOUSEENTER when it changes), routes mouse messages to windowless children in their own
// coordinates, and keeps the mouse with the control that took a press until its buttons are up.

#include "toolkit/base/Types.h"
#include "toolkit/windowing/Control.h"

namespace tk {

class TPointerHost;
class TWinControl;

class TPointerRouter {
 public:
  explicit TPointerRouter(const TPointerHost& host) : FHost(host) {}
  TPointerRouter(const TPointerRouter&) = delete;
  TPointerRouter& operator=(const TPointerRouter&) = delete;

  // Finds the control under the pointer and, when it changed, performs CM_MOUSELEAVE on the old
  // one, then CM_MOUSEENTER on the new one. Runs on every pointer move and whenever the loop goes
  // idle, since controls can appear, move or hide under a still pointer.
  void UpdateMouseControl();
  // A mouse message (WM_MOUSEMOVE, WM_xBUTTONDOWN/UP, WM_LBUTTONDBLCLK) at a client position of a
  // windowed control: delivered to the capturing control if there is one, else to the topmost
  // windowless child at that position, else to the control itself.
  void RouteMouseMessage(TWinControl* window, unsigned msg, TShiftState shift, TPoint pos);

  // The deepest visible, enabled control at a screen position, windowless ones included; the
  // topmost sibling wins. None when no form of ours is there.
  TControl* ControlAtScreen(TPoint screenPos) const;
  TControl* MouseControl() const { return FMouseControl.Get(); }
  TControl* CaptureControl() const { return FCapture.Get(); }

 private:
  const TPointerHost& FHost;
  TControlRef FMouseControl;
  TControlRef FCapture;
};

}  // namespace tk
