#pragma once
// How a form's window gets where the program puts it, whatever frame the window manager adds.
// The frame is learnt from the window manager's own reports (the window's moves and resizes, and
// the frame-extents property it sets on X, see FrameExtentsWatch.h), never assumed: once it is
// known, the program asks for the client area's place and size that put the outer frame at the
// bounds it wants. Bounds asked for before the frame is known are asked again once it is, and
// again whenever it changes (a maximised window restored gets a thicker frame). All of it runs on
// the window system's events: nothing is polled.
#include <QMargins>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <optional>
#include <vector>

#include "toolkit/windowing/Form.h"

namespace tk {

// The frame margins as given, or none when they cannot be a frame's: without the window
// manager's frame-extents property Qt works them out from the window's parent, which kwin, mapping
// a window again, makes 1 x 1 for a moment (margins of -487 and -221 for the Help window).
inline QMargins PlausibleFrame(const QMargins& m) {
  return m.left() < 0 || m.top() < 0 || m.right() < 0 || m.bottom() < 0 ? QMargins() : m;
}

// What the settler reads of a form's window and asks of it. The window system answers
// asynchronously, so the logic can be driven by hand with made-up reports (the tests do).
class TSettledWindow {
 public:
  virtual ~TSettledWindow() = default;
  // The client area's place and size as Qt has it: asked for, or reported since.
  virtual QRect Geometry() const = 0;
  virtual bool Visible() const = 0;
  virtual Qt::WindowStates State() const = 0;
  // The frame margins the window system reports, as they come; none before it has framed the window.
  virtual QMargins FrameMargins() const = 0;
  virtual void Move(QPoint place) = 0;
  virtual void Resize(QSize size) = 0;
  virtual void SetGeometry(const QRect& client) = 0;
  // The native window's client area as Qt believes the window system has it (Qt asks nothing for
  // that place); none before the native window exists.
  virtual std::optional<QRect> NativeGeometry() const = 0;
  virtual void SetNativeGeometry(const QRect& client) = 0;
};

// A top-level widget's window.
class TQtSettledWindow final : public TSettledWindow {
 public:
  explicit TQtSettledWindow(QWidget* window) : FWindow(window) {}
  QRect Geometry() const override { return FWindow->geometry(); }
  bool Visible() const override { return FWindow->isVisible(); }
  Qt::WindowStates State() const override { return FWindow->windowState(); }
  QMargins FrameMargins() const override;
  void Move(QPoint place) override { FWindow->move(place); }
  void Resize(QSize size) override { FWindow->resize(size); }
  void SetGeometry(const QRect& client) override { FWindow->setGeometry(client); }
  std::optional<QRect> NativeGeometry() const override;
  void SetNativeGeometry(const QRect& client) override;

 private:
  QWidget* FWindow;
};

class TFrameSettler {
 public:
  // The window must outlive the settler.
  TFrameSettler(TCustomForm* form, TSettledWindow& window) : FForm(form), FWindow(window) {}
  TFrameSettler(const TFrameSettler&) = delete;
  TFrameSettler& operator=(const TFrameSettler&) = delete;

  // The window manager chooses the window's position (the first show of a form at the default
  // position); the window is then only sized.
  void SetPlacedBySystem(bool v) { FPlacedBySystem = v; }
  bool PlacedBySystem() const { return FPlacedBySystem; }
  // The program asks for these outer bounds.
  void Place(const TRect& outer);
  // The window has just been asked to show in this state.
  void Shown(TWindowState state);
  // The window system lets the window be seen: it has been mapped and framed.
  void Exposed() { FMapping = false; }
  // The window system moved or resized the window (placeReported: the window system's report, not
  // the echo of the program's own request), or reported a new frame.
  void FrameChanged(bool placeReported);
  // The window system changed the window's state.
  void StateChanged();
  // What the frame adds to the client area's size; none before the frame is known.
  QSize FrameSize() const;

 private:
  void Apply(const TRect& outer);
  TRect GrownByFrame(const TRect& outer) const;
  void NoteReportedPlace();
  bool IsWhereWanted() const;

  TCustomForm* FForm;
  TSettledWindow& FWindow;
  // The frame of the window in its normal state, as the window manager last reported it.
  QMargins FFrame;
  std::optional<TRect> FWanted;
  // The client area that the wanted bounds leave with the frame known when they were asked.
  QSize FWantedClient;
  bool FPlacedBySystem = false;
  // The client areas asked for a shown window that the window system has not answered yet, oldest
  // first; a move reported when there are none is nobody's but the user's.
  std::vector<QRect> FUnanswered;
  // Shown and not yet seen: while the window manager maps and frames it, Qt may report places
  // that are none (openbox's window at 0,0 for a moment), and no user can have moved it yet.
  bool FMapping = false;
  // Shown maximised and not yet reported so: a normal state seen meanwhile is the window
  // manager's passing one (mutter reports it for a few milliseconds while it maps the window),
  // and bounds applied then would restore the window for good.
  bool FAwaitingMaximised = false;
};

}  // namespace tk
