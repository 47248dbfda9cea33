#pragma once
// The screen: its monitors and the list of existing forms.
// Body in Screen.cpp (forms, monitor lookup) and qt/QtScreen.cpp (the monitors Qt reports).

#include <vector>

#include "toolkit/base/Types.h"

namespace tk {

class TCustomForm;

// One monitor of the desktop, in desktop coordinates (a monitor left of or above the primary
// one has negative coordinates). The work area leaves out the desktop's panels and docks.
struct TMonitor {
  TRect BoundsRect;
  TRect WorkareaRect;
  bool Primary = false;
  // Device pixels per logical pixel. The desktop's font DPI (QT_FONT_DPI, Xft.dpi) and its scale
  // become this ratio, as all sizes, text included, are logical pixels at 96 dpi.
  double PixelRatio = 1.0;
};

class TScreen {
 public:
  // The primary monitor's size.
  int Width() const;
  int Height() const;
  // The primary monitor's pixels per inch for text: 96 times its pixel ratio.
  int PixelsPerInch() const;
  int MonitorCount() const { return static_cast<int>(Monitors().size()); }
  TMonitor Monitors(int index) const { return Monitors().at(static_cast<std::size_t>(index)); }
  // The monitor that holds the point, else the one nearest to it.
  TMonitor MonitorFromPoint(TPoint point) const;
  int FormCount() const { return static_cast<int>(FForms.size()); }
  TCustomForm* Forms(int index) const { return FForms.at(static_cast<std::size_t>(index)); }
  TCustomForm* ActiveForm() const { return FActiveForm; }

  // Toolkit use: forms register themselves for their lifetime.
  void AddForm(TCustomForm* form);
  void RemoveForm(TCustomForm* form);
  void SetActiveForm(TCustomForm* form) { FActiveForm = form; }

 private:
  // Never empty; the primary monitor first.
  std::vector<TMonitor> Monitors() const;
  // The monitors as the windowing system reports them (implemented on the Qt side); may be
  // empty when there is no screen at all.
  static std::vector<TMonitor> SystemMonitors();
  std::vector<TCustomForm*> FForms;
  TCustomForm* FActiveForm = nullptr;
};

extern TScreen* Screen;

}  // namespace tk
