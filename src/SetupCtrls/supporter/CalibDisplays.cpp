#include "SetupCtrls/supporter/CalibDisplays.h"

#include <string>

#include "toolkit/base/Types.h"

TCalibDisplay TCalibDisplays::Items(int index) const {
  if (index < 0 || index >= Count())
    throw tk::Exception("Calibration display index out of bounds (" + std::to_string(index) + ")");
  return FItems[static_cast<std::size_t>(index)];
}

void TCalibDisplays::Add(const TCalibDisplay& display) {
  if (Count() >= MaxCount)
    throw tk::Exception("No more than " + std::to_string(MaxCount) + " calibration displays can be registered");
  FItems.push_back(display);
}
