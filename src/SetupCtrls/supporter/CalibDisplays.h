#pragma once
// The calibration displays that a pass writes to. An entry holds where its controls are kept
// (fields of the main window, say), not the controls: the supporter reads the control through
// the place at every use, so a control may be created or replaced after registration, and a
// place that holds no control yet is passed over.

#include <cstddef>
#include <vector>

namespace tk {
class TButton;
class TControl;
class TMemo;
}  // namespace tk

struct TCalibDisplay {
  // Line n shows the reading of channel n.
  tk::TMemo* const* ListControl = nullptr;
  // Given the start handler and the caption "Start" when a calibration ends.
  tk::TButton* const* Button = nullptr;
  // Hidden at the start of every pass.
  tk::TControl* const* HideControl = nullptr;
};

// At most MaxCount entries, in the order of registration.
class TCalibDisplays {
 public:
  static constexpr int MaxCount = 256;

  int Count() const { return static_cast<int>(FItems.size()); }
  // Raises on an index outside 0..Count()-1.
  TCalibDisplay Items(int index) const;
  // Raises when the list is full.
  void Add(const TCalibDisplay& display);

 private:
  std::vector<TCalibDisplay> FItems;
};
