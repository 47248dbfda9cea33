#include "toolkit/Screen.h"

#include <algorithm>
#include <optional>

#include "toolkit/Testing.h"

namespace tk {

namespace {
TScreen TheScreen;
std::optional<TPoint>& SizeOverride() {
  static std::optional<TPoint> size;
  return size;
}
}  // namespace
TScreen* Screen = &TheScreen;

int TScreen::Width() const { return SizeOverride() ? SizeOverride()->X : PrimaryScreenSize().X; }
int TScreen::Height() const { return SizeOverride() ? SizeOverride()->Y : PrimaryScreenSize().Y; }

void TScreen::AddForm(TCustomForm* form) { FForms.push_back(form); }

void TScreen::RemoveForm(TCustomForm* form) {
  FForms.erase(std::remove(FForms.begin(), FForms.end(), form), FForms.end());
  // Without this, ActiveForm would keep returning a form that has left the list.
  if (FActiveForm == form) FActiveForm = nullptr;
}

namespace testing {
void SetScreenSize(std::optional<TPoint> size) { SizeOverride() = size; }
}  // namespace testing

}  // namespace tk
