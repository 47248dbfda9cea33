#pragma once
#include <QEvent>
#include <QObject>

#include "toolkit/windowing/PointerHost.h"

namespace tk {

// Answers the pointer router's questions from Qt: the top-level window at a point and the pointer
// position (through GetCursorPos, so the test override applies). Where the pointer is over a
// window of the program, both come from the window system's own pointer and crossing events, so
// asking costs no trip to the display server; only a pointer outside every window of ours, or a
// point elsewhere, is asked for.
class TQtPointerHost : public TPointerHost {
 public:
  TCustomForm* FormAt(TPoint screenPos) const override;
  TPoint CursorPos() const override;
  bool PointerMayBeOverForm() const override;
  // A pointer event (move, press, release, enter, leave) that reached a top-level window.
  static void NotePointerEvent(QObject* window, QEvent* event);
};

}  // namespace tk
