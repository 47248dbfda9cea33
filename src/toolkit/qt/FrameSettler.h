#pragma once
// The outer bounds of a form's window once the window manager has framed it. The window manager
// reports a window's frame extents only after it has framed the window, and again, without any
// event that reaches the widget, when it restores a maximised window (whose frame is thinner).
// So once the window is in its normal state the extents are watched for a short while, and the
// outer bounds applied again with each new value.
#include <QSize>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>

#include "toolkit/Form.h"

namespace tk {

// What the window manager's frame adds to the window's size; none before it has framed it.
QSize FrameExtra(const QWidget& window);

class TFrameSettler {
 public:
  // apply places the window for outer bounds and a frame size; placedBySystem tells whether the
  // window manager chose the window's position (it is then not moved).
  TFrameSettler(TCustomForm* form, QWidget* window, std::function<void(const TRect&, QSize)> apply,
                std::function<bool()> placedBySystem);
  TFrameSettler(const TFrameSettler&) = delete;
  TFrameSettler& operator=(const TFrameSettler&) = delete;
  // The program asked for these bounds while the frame measured extra (null before the window
  // manager has framed the window: the bounds are applied again once the frame is known).
  void BoundsAsked(const TRect& bounds, QSize extra);
  // The window manager moved or resized the window.
  void FrameChanged();
  // The window manager changed the window's state.
  void StateChanged();

 private:
  void ApplyPendingBounds();
  void SettleTick();

  TCustomForm* FForm;
  QWidget* FWindow;
  std::function<void(const TRect&, QSize)> FApply;
  std::function<bool()> FPlacedBySystem;
  std::optional<TRect> FPendingBounds;
  QSize FPendingExtra;
  QTimer FSettle;
  QTimer FStateSettle;
  int FSettleTicks = 0;
};

}  // namespace tk
