#include "toolkit/windowing/Screen.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "toolkit/windowing/Testing.h"

namespace tk {

namespace {
TScreen TheScreen;
std::optional<std::vector<TMonitor>>& MonitorsOverride() {
  static std::optional<std::vector<TMonitor>> monitors;
  return monitors;
}

// How far the point is from the rectangle, squared (0 inside).
long long DistanceSquared(const TRect& r, TPoint p) {
  const long long dx = p.X < r.Left ? r.Left - p.X : p.X >= r.Right ? p.X - r.Right + 1 : 0;
  const long long dy = p.Y < r.Top ? r.Top - p.Y : p.Y >= r.Bottom ? p.Y - r.Bottom + 1 : 0;
  return dx * dx + dy * dy;
}
}  // namespace
TScreen* Screen = &TheScreen;

std::vector<TMonitor> TScreen::Monitors() const {
  std::vector<TMonitor> monitors = MonitorsOverride() ? *MonitorsOverride() : SystemMonitors();
  // Without any screen, the size a small desktop has.
  if (monitors.empty()) monitors.push_back({Bounds(0, 0, 1024, 768), Bounds(0, 0, 1024, 768), true});
  std::stable_partition(monitors.begin(), monitors.end(), [](const TMonitor& m) { return m.Primary; });
  return monitors;
}

int TScreen::Width() const { return Monitors().front().BoundsRect.Width(); }
int TScreen::Height() const { return Monitors().front().BoundsRect.Height(); }
int TScreen::PixelsPerInch() const { return static_cast<int>(std::lround(96 * Monitors().front().PixelRatio)); }

TMonitor TScreen::MonitorFromPoint(TPoint point) const {
  const std::vector<TMonitor> monitors = Monitors();
  return *std::min_element(monitors.begin(), monitors.end(), [point](const TMonitor& a, const TMonitor& b) {
    return DistanceSquared(a.BoundsRect, point) < DistanceSquared(b.BoundsRect, point);
  });
}

void TScreen::AddForm(TCustomForm* form) { FForms.push_back(form); }

void TScreen::RemoveForm(TCustomForm* form) {
  FForms.erase(std::remove(FForms.begin(), FForms.end(), form), FForms.end());
  if (FActiveForm == form) FActiveForm = nullptr;
}

namespace testing {
void SetScreenSize(std::optional<TPoint> size) {
  if (!size) {
    MonitorsOverride().reset();
    return;
  }
  const TRect whole = Bounds(0, 0, size->X, size->Y);
  MonitorsOverride() = std::vector<TMonitor>{{whole, whole, true}};
}
void SetMonitors(std::optional<std::vector<TMonitor>> monitors) { MonitorsOverride() = std::move(monitors); }
}  // namespace testing

}  // namespace tk
