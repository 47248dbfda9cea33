#include "toolkit/graphics/GraphicsObjects.h"

#include <cmath>

namespace tk {

namespace {
template <typename T>
bool Store(T& field, const T& value) {
  if (field == value) return false;
  field = value;
  return true;
}
}  // namespace

void TGraphicsObject::Changed() {
  if (FUpdateDepth > 0) {
    FChangedInUpdate = true;
    return;
  }
  if (OnChange) OnChange(nullptr);
}

void TGraphicsObject::EndUpdate() {
  if (FUpdateDepth == 0 || --FUpdateDepth > 0 || !FChangedInUpdate) return;
  FChangedInUpdate = false;
  Changed();
}

void TFont::SetName(const std::string& v) {
  if (Store(FName, v)) Changed();
}
void TFont::SetSize(int v) {
  if (Store(FSize, v)) Changed();
}
// Pixels at 96 per inch: 8 points are 11 pixels, written negative as character height.
int TFont::Height() const { return -static_cast<int>(std::lround(FSize * 96.0 / 72.0)); }
void TFont::SetHeight(int v) { SetSize(static_cast<int>(std::lround(std::abs(v) * 72.0 / 96.0))); }
void TFont::SetColor(TColor v) {
  if (Store(FColor, v)) Changed();
}
void TFont::SetStyle(TFontStyles v) {
  if (Store(FStyle, v)) Changed();
}
void TFont::SetCharset(int v) {
  if (Store(FCharset, v)) Changed();
}
void TFont::Assign(const TFont& other) {
  if (*this == other) return;
  FName = other.FName;
  FSize = other.FSize;
  FColor = other.FColor;
  FStyle = other.FStyle;
  FCharset = other.FCharset;
  Changed();
}

void TPen::SetColor(TColor v) {
  if (Store(FColor, v)) Changed();
}
void TPen::SetStyle(TPenStyle v) {
  if (Store(FStyle, v)) Changed();
}
void TPen::SetWidth(int v) {
  if (Store(FWidth, v)) Changed();
}
void TPen::Assign(const TPen& other) {
  FColor = other.FColor;
  FStyle = other.FStyle;
  FWidth = other.FWidth;
  Changed();
}

void TBrush::SetColor(TColor v) {
  if (Store(FColor, v)) Changed();
}
void TBrush::SetStyle(TBrushStyle v) {
  if (Store(FStyle, v)) Changed();
}
void TBrush::Assign(const TBrush& other) {
  FColor = other.FColor;
  FStyle = other.FStyle;
  Changed();
}

}  // namespace tk
