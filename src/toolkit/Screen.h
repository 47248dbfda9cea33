#pragma once
// The screen: its size and the list of existing forms.

#include <vector>

#include "toolkit/Types.h"

namespace tk {

class TCustomForm;

class TScreen {
 public:
  int Width() const;
  int Height() const;
  int FormCount() const { return static_cast<int>(FForms.size()); }
  TCustomForm* Forms(int index) const { return FForms.at(static_cast<std::size_t>(index)); }
  TCustomForm* ActiveForm() const { return FActiveForm; }

  // Toolkit use: forms register themselves for their lifetime.
  void AddForm(TCustomForm* form);
  void RemoveForm(TCustomForm* form);
  void SetActiveForm(TCustomForm* form) { FActiveForm = form; }

 private:
  // The primary screen's size as the windowing system reports it (implemented on the Qt side).
  static TPoint PrimaryScreenSize();
  std::vector<TCustomForm*> FForms;
  TCustomForm* FActiveForm = nullptr;
};

extern TScreen* Screen;

}  // namespace tk
