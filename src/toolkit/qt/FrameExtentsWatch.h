#pragma once
// On X the window manager tells a window's frame through the window's _NET_FRAME_EXTENTS
// property, and may change it without moving or resizing the window (a maximised window
// restored), so nothing reaches the widget. This watch turns each change of that property on a
// window of ours into a FrameExtentsChanged event posted to the window, delivered after Qt has
// taken note of the new value.
#include <QEvent>

namespace tk {

extern const QEvent::Type FrameExtentsChanged;

// Starts the watch, once; does nothing on other platforms than X.
void WatchFrameExtents();

}  // namespace tk
