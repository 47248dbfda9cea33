// Implemented: outer bounds applied through the client area's place and size once the window
// manager has reported its frame, and again when the frame changes; a form sized by its client
// area growing by the frame (placed again with its new size); a move reported when every request
// has been answered taken as the user's, after which the form stays where they put it.
// Missing: nothing the program uses; on Wayland the frame is drawn by Qt and known from the start.
#include "toolkit/qt/FrameSettler.h"

#include <QWindow>
#include <algorithm>

#include "toolkit/windowing/SafeCall.h"

namespace tk {

QMargins TQtSettledWindow::FrameMargins() const {
  const QWindow* handle = FWindow->windowHandle();
  return handle ? handle->frameMargins() : QMargins();
}

std::optional<QRect> TQtSettledWindow::NativeGeometry() const {
  const QWindow* handle = FWindow->windowHandle();
  return handle ? std::optional<QRect>(handle->geometry()) : std::nullopt;
}

void TQtSettledWindow::SetNativeGeometry(const QRect& client) {
  if (QWindow* handle = FWindow->windowHandle()) handle->setGeometry(client);
}

QSize TFrameSettler::FrameSize() const { return {FFrame.left() + FFrame.right(), FFrame.top() + FFrame.bottom()}; }

void TFrameSettler::Place(const TRect& outer) {
  FWanted = outer;
  FWantedClient = QSize(outer.Width(), outer.Height()) - FrameSize();
  Apply(outer);
}

bool TFrameSettler::IsWhereWanted() const {
  if (!FWanted || FFrame.isNull()) return false;
  const QRect client = FWindow.Geometry();
  return client.x() - FFrame.left() == FWanted->Left && client.y() - FFrame.top() == FWanted->Top;
}

void TFrameSettler::Shown(TWindowState state) {
  FAwaitingMaximised = state == wsMaximized && !(FWindow.State() & Qt::WindowMaximized);
  // What was asked while the window was hidden was answered while it was hidden, unheard.
  FUnanswered.clear();
  FMapping = true;
}

void TFrameSettler::StateChanged() {
  if (FWindow.State() & Qt::WindowMaximized) FAwaitingMaximised = false;
  FrameChanged(false);
}

void TFrameSettler::Apply(const TRect& outer) {
  const QSize frame = FrameSize();
  const QSize inner(std::max(0, outer.Width() - frame.width()), std::max(0, outer.Height() - frame.height()));
  if (FPlacedBySystem) {
    FWindow.Resize(inner);
    return;
  }
  // Each request for a shown window's place is answered by a report, which may come after the
  // next request has gone; the window manager may answer several with one, or keep the window
  // from the place asked.
  const bool visible = FWindow.Visible();
  if (FFrame.isNull()) {
    // Before the window is made this asks for the outer frame's place, wherever the window
    // manager's frame will be; a window without a frame has its client area there.
    FWindow.Move(QPoint(outer.Left, outer.Top));
    FWindow.Resize(inner);
    return;
  }
  const QRect client(QPoint(outer.Left + FFrame.left(), outer.Top + FFrame.top()), inner);
  // Where the window is already, nothing is asked, and no answer comes.
  if (visible && client != FWindow.Geometry()) FUnanswered.push_back(client);
  FWindow.SetGeometry(client);
  // A hidden window's place reaches the window system only through its own request: shown
  // again, it would otherwise come up where the window manager left it when it hid it (mutter
  // and kwin leave it where its frame was, a title bar higher), or where it places new windows.
  // Qt asks nothing for the place it believes the window has, and kwin moves a window it hides
  // without telling: the request goes by way of another place.
  if (const std::optional<QRect> native = FWindow.NativeGeometry(); native && !visible) {
    if (*native == client) FWindow.SetNativeGeometry(client.translated(1, 0));
    FWindow.SetNativeGeometry(client);
  }
}

TRect TFrameSettler::GrownByFrame(const TRect& outer) const {
  const QSize size = FWantedClient + FrameSize();
  return Bounds(outer.Left, outer.Top, size.width(), size.height());
}

void TFrameSettler::FrameChanged(bool placeReported) {
  if (!FWindow.Visible() || FWindow.State() != Qt::WindowNoState || FAwaitingMaximised) return;
  const QMargins frame = PlausibleFrame(FWindow.FrameMargins());
  if (frame.isNull()) return;
  const bool changed = frame != FFrame;
  FFrame = frame;
  if (changed && FWanted) {
    TRect b = *FWanted;
    if (FForm->KeepsClientSize()) {
      // The frame grows around the client area; the form is placed again with its new size.
      b = GrownByFrame(b);
      SafeCall([&] {
        FForm->UpdateBoundsFromWindow(b);
        if (!FPlacedBySystem) b = FForm->PlacedBounds();
      });
    }
    Place(b);
  }
  if (placeReported) NoteReportedPlace();
}

void TFrameSettler::NoteReportedPlace() {
  if (!FWanted || FPlacedBySystem || FFrame.isNull() || FMapping) return;
  // Answers come in the order of the requests: one answer also answers every request before it.
  const auto answered = std::find(FUnanswered.begin(), FUnanswered.end(), FWindow.Geometry());
  if (answered != FUnanswered.end()) {
    FUnanswered.erase(FUnanswered.begin(), answered + 1);
    return;
  }
  // Elsewhere than asked: the window manager kept the window from the oldest place asked.
  if (!FUnanswered.empty()) {
    FUnanswered.erase(FUnanswered.begin());
    return;
  }
  if (IsWhereWanted()) return;
  FWanted.reset();
  SafeCall([this] { FForm->MovedByUser(); });
}

}  // namespace tk
