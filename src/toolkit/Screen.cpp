#include "toolkit/Screen.h"

#include <algorithm>

namespace tk {

namespace {
TScreen TheScreen;
}
TScreen* Screen = &TheScreen;

void TScreen::AddForm(TCustomForm* form) { FForms.push_back(form); }

void TScreen::RemoveForm(TCustomForm* form) {
  FForms.erase(std::remove(FForms.begin(), FForms.end(), form), FForms.end());
  if (FActiveForm == form) FActiveForm = nullptr;
}

}  // namespace tk
