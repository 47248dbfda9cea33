// Implemented: outer bounds applied again as the frame extents become known or change, a form
// sized by its client area growing by its frame (centred forms staying centred, windows kept in
// their monitor's work area), state changes left to settle before bounds are applied.
// Missing: frames that change later than the watch (25 ticks of 20 ms) on their own.
#include "toolkit/qt/FrameSettler.h"

#include <algorithm>

#include "toolkit/SafeCall.h"
#include "toolkit/Screen.h"

namespace tk {

namespace {

bool CentresItself(TPosition position) {
  return position == poScreenCenter || position == poDesktopCenter || position == poMainFormCenter ||
         position == poOwnerFormCenter;
}

// A window that fitted the work area of its monitor before its frame grew around it is moved
// back inside, as far as the area's left and top edges allow: the frame must not push a window
// that was kept on the screen off it.
TRect KeptInWorkArea(const TRect& unframed, const TRect& framed) {
  const TPoint centre{(unframed.Left + unframed.Right) / 2, (unframed.Top + unframed.Bottom) / 2};
  const TRect area = Screen->MonitorFromPoint(centre).WorkareaRect;
  if (unframed.Left < area.Left || unframed.Top < area.Top || unframed.Right > area.Right ||
      unframed.Bottom > area.Bottom)
    return framed;
  const int dx = std::min(std::max(0, framed.Right - area.Right), framed.Left - area.Left);
  const int dy = std::min(std::max(0, framed.Bottom - area.Bottom), framed.Top - area.Top);
  return OffsetRect(framed, -dx, -dy);
}

}  // namespace

QSize FrameExtra(const QWidget& window) { return window.frameGeometry().size() - window.geometry().size(); }

TFrameSettler::TFrameSettler(TCustomForm* form, QWidget* window, std::function<void(const TRect&, QSize)> apply,
                             std::function<bool()> placedBySystem)
    : FForm(form), FWindow(window), FApply(std::move(apply)), FPlacedBySystem(std::move(placedBySystem)) {
  // A window manager may report a state for a moment on its way to another: mutter, mapping
  // a window shown maximised, at times reports it normal for a few milliseconds. Bounds applied
  // in that moment would restore the window for good, so a new state must hold first.
  FStateSettle.setSingleShot(true);
  FStateSettle.setInterval(150);
  QObject::connect(&FStateSettle, &QTimer::timeout, [this] { ApplyPendingBounds(); });
  FSettle.setInterval(20);
  QObject::connect(&FSettle, &QTimer::timeout, [this] { SettleTick(); });
}

void TFrameSettler::BoundsAsked(const TRect& bounds, QSize extra) {
  FPendingBounds = extra.isNull() ? std::optional<TRect>(bounds) : std::nullopt;
  FPendingExtra = extra;
}

void TFrameSettler::FrameChanged() { ApplyPendingBounds(); }

void TFrameSettler::StateChanged() { FStateSettle.start(); }

void TFrameSettler::ApplyPendingBounds() {
  if (!FPendingBounds || !FWindow->isVisible() || FWindow->windowState() != Qt::WindowNoState ||
      FStateSettle.isActive())
    return;
  const QSize extra = FrameExtra(*FWindow);
  if (extra.isNull()) return;
  if (!FSettle.isActive()) {
    FSettleTicks = 0;
    FSettle.start();
  }
  if (extra == FPendingExtra) return;
  const bool placedBySystem = FPlacedBySystem();
  // A form sized by its client area keeps that size: the frame grows around it.
  if (FForm->KeepsClientSize()) {
    TRect& b = *FPendingBounds;
    const int grownX = extra.width() - FPendingExtra.width(), grownY = extra.height() - FPendingExtra.height();
    // A form centred on the screen or another form stays centred as it grows.
    if (CentresItself(FForm->Position()) && !placedBySystem)
      b = Bounds(b.Left - grownX / 2, b.Top - grownY / 2, b.Width(), b.Height());
    const TRect unframed = b;
    b.Right += grownX;
    b.Bottom += grownY;
    if (!placedBySystem) b = KeptInWorkArea(unframed, b);
    SafeCall([&] { FForm->UpdateBoundsFromWindow(b); });
  }
  FPendingExtra = extra;
  FApply(*FPendingBounds, extra);
}

void TFrameSettler::SettleTick() {
  ApplyPendingBounds();
  if (++FSettleTicks < 25) return;
  FSettle.stop();
  FPendingBounds.reset();
}

}  // namespace tk
