// The windowing system's side of TScreen.
// Implemented: the primary screen's size (1024 x 768 while there is no screen at all).
// Missing: multi-monitor work areas.
#include "toolkit/Screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace tk {

TPoint TScreen::PrimaryScreenSize() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return {1024, 768};
  return {screen->size().width(), screen->size().height()};
}

}  // namespace tk
