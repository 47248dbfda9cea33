// The windowing system's side of TScreen.
// Implemented: the monitors with their work areas and pixel ratios, the primary one marked.
// Missing: notice of monitors that come and go (the list is read each time it is asked for).
#include "toolkit/windowing/Screen.h"

#include <QGuiApplication>
#include <QScreen>

#include "toolkit/qt/Conversions.h"

namespace tk {

std::vector<TMonitor> TScreen::SystemMonitors() {
  std::vector<TMonitor> monitors;
  const QScreen* primary = QGuiApplication::primaryScreen();
  for (const QScreen* screen : QGuiApplication::screens())
    monitors.push_back({ToTRect(screen->geometry()), ToTRect(screen->availableGeometry()), screen == primary,
                        screen->devicePixelRatio()});
  return monitors;
}

}  // namespace tk
