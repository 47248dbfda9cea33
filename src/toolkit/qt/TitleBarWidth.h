#pragma once
// The width a window needs for its whole caption where Qt draws the title bar itself.

#include <QWindow>

namespace tk {

// The least width of the window's content at which the title bar Qt draws on Wayland, when the
// compositor leaves decorations to the client (mutter, weston), shows the whole caption; 0 where
// the window system draws the title (X11, kwin) and elides a caption itself. Asked once the
// window is shown, when its decorations exist.
int TitleBarLeastWidth(const QWindow& window);

}  // namespace tk
