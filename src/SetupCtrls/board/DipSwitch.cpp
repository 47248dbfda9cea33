#include "SetupCtrls/board/DipSwitch.h"

#include <cstring>
#include <vector>

#include "toolkit/base/SystemColors.h"
#include "toolkit/base/Translation.h"
#include "toolkit/graphics/Canvas.h"

using namespace tk;

namespace {

constexpr int ValueBits = 32;
// The band above the slots that carries the "ON" label, and the border below them.
constexpr int SlotTop = 13;
constexpr int SlotBottomMargin = 3;

bool IsVertical(TOrientationType o) { return o == otUp || o == otDown; }

class TDipSwitchAccessible : public TAccessibleObject {
 public:
  explicit TDipSwitchAccessible(TDipSwitch* bank) : TAccessibleObject(bank, TAccessibleRole::Image), FBank(bank) {}
  std::string Name() const override {
    const std::string& title = FBank->BankTitle();
    const std::string positions = FBank->PositionsText();
    if (title.empty()) return FillIn(Translate("TDipSwitch", "Switches: %1"), {positions});
    return FillIn(Translate("TDipSwitch", "%1 switches: %2"), {title, positions});
  }
  std::string Value() const override { return FBank->PositionsText(); }

 private:
  const TDipSwitch* FBank;
};

}  // namespace

// Sizes of the upright drawing. The divisions are exact integer ones truncated toward zero,
// which is what dividing in floating point and truncating gives for these operands.
struct TDipSwitch::TBankGeometry {
  int SlotWidth = 0;
  int Spare = 0;
  int KnobLength = 0;
  // Slots need a bank, a positive width and room below the label band; a bank drawn too small
  // for them shows only its body and label.
  bool HasSlots = false;
  int SwitchLeft(int i) const { return 1 + Spare + i * (SlotWidth + Spare); }
};

TDipSwitch::TDipSwitch(TComponent* AOwner)
    : TGraphicControl(AOwner), FRotatedBitmap(std::make_unique<TBitmap>()), FDrawBitmap(std::make_unique<TBitmap>()) {
  FControlStyle.Include(csReplicatable);
  SetBounds(Left(), Top(), 53, 43);
}

TDipSwitch::~TDipSwitch() = default;

void TDipSwitch::SetSwitchColor(TColor v) {
  if (v == FSwitchColor) return;
  FSwitchColor = v;
  PictureChanged();
}

// Two changes of pair before a paint cancel out, so the flag follows the parity of changes:
// the outline turns only when the pair really differs from the one last painted.
void TDipSwitch::SetOrientation(TOrientationType v) {
  if (v == FOrientation) return;
  if (IsVertical(v) != IsVertical(FOrientation)) FSwapPending = !FSwapPending;
  FOrientation = v;
  PictureChanged();
}

void TDipSwitch::SetNumSwitches(std::uint8_t v) {
  if (v == FNumSwitches) return;
  FNumSwitches = v;
  FitToBank(FBinaryValueStr);
  SetBinaryValueStr(FBinaryValueStr);
  PictureChanged();
  PositionsChanged();
}

void TDipSwitch::SetBinaryValueStr(const std::string& v) {
  std::string text;
  for (char c : v)
    if (c == '0' || c == '1') text += c;
  if (text.empty()) return;
  FitToBank(text);
  std::uint32_t value = 0;
  const int n = FNumSwitches;
  // FitToBank leaves a "1" only where a bit of the value stands.
  for (int k = 1; k <= n; ++k)
    if (text[static_cast<std::size_t>(k - 1)] == '1') value |= std::uint32_t(1) << (n - k);
  if (value == FValue) return;
  FValue = value;
  FBinaryValueStr = text;
  PictureChanged();
  PositionsChanged();
}

void TDipSwitch::SetValue(std::uint32_t v) {
  if (v == FValue) return;
  FValue = v;
  std::string text;
  for (int k = 1; k <= FNumSwitches; ++k) text += BitSet(FNumSwitches - k) ? '1' : '0';
  FBinaryValueStr = text;
  SetBinaryValueStr(text);
  PictureChanged();
  PositionsChanged();
}

std::string TDipSwitch::PositionsText() const {
  std::string text;
  for (int k = 1; k <= FNumSwitches; ++k) {
    if (k > 1) text += ", ";
    const std::string number = std::to_string(k);
    text += FillIn(BitSet(FNumSwitches - k) ? Translate("TDipSwitch", "%1 on") : Translate("TDipSwitch", "%1 off"),
                   {number});
  }
  return text;
}

void TDipSwitch::SetBankTitle(const std::string& v) {
  if (v == FBankTitle) return;
  FBankTitle = v;
  AccessibleChanged(TAccessibleChange::Name);
}

// The bank takes no focus, and a screen reader speaks only what happens where the focus is (the
// box that moved a switch): a shown bank has its new positions spoken there.
void TDipSwitch::PositionsChanged() const {
  AccessibleChanged(TAccessibleChange::Value);
  AccessibleChanged(TAccessibleChange::Name);
  TAccessibleObject* object = AccessibleObject();
  if (!object->State().Contains(asInvisible)) object->Announce();
}

std::unique_ptr<TAccessibleObject> TDipSwitch::CreateAccessibleObject() const {
  return std::make_unique<TDipSwitchAccessible>(const_cast<TDipSwitch*>(this));
}

bool TDipSwitch::BitSet(int bit) const { return bit < ValueBits && ((FValue >> bit) & 1) != 0; }

// Cuts or pads the text at the front to one character per switch. Switches beyond the value's
// 32 bits can only be off, so their characters become "0" and text and value stay in step.
void TDipSwitch::FitToBank(std::string& text) const {
  const std::size_t n = FNumSwitches;
  if (text.size() > n) text.erase(0, text.size() - n);
  if (text.size() < n) text.insert(0, n - text.size(), '0');
  if (n > ValueBits) std::fill(text.begin(), text.end() - ValueBits, '0');
}

TDipSwitch::TBankGeometry TDipSwitch::Geometry(int width, int height) const {
  TBankGeometry bank;
  const int n = FNumSwitches;
  if (n == 0) return bank;
  bank.SlotWidth = (width - 3) / (n + 1);
  bank.Spare = ((width - 3) - n * bank.SlotWidth) / n;
  bank.KnobLength = static_cast<int>(((height - 16) / 2) * 0.85);
  bank.HasSlots = bank.SlotWidth > 0 && height >= 16;
  return bank;
}

void TDipSwitch::PictureChanged() {
  FPictureCurrent = false;
  Invalidate();
}

// The turned picture holds the colours resolved; all but the switch colour are fixed.
void TDipSwitch::WndProc(TMessage& message) {
  if (message.Msg == CM_SYSCOLORCHANGE && IsSystemColor(FSwitchColor)) FPictureCurrent = false;
  TGraphicControl::WndProc(message);
}

void TDipSwitch::Paint() {
  const bool upright = IsVertical(FOrientation);
  const int w = upright ? Width() : Height();
  const int h = upright ? Height() : Width();
  const double ratio = Canvas()->PixelRatio();
  // A repaint of a bank that shows what it showed (its popup shown again) copies the turned
  // picture of the last paint.
  if (!FPictureCurrent || w != FPictureWidth || h != FPictureHeight || ratio != FDrawBitmap->PixelRatio()) {
    DrawPicture(w, h, ratio);
    FPictureCurrent = true;
    FPictureWidth = w;
    FPictureHeight = h;
  }
  ApplyPendingSwap();
  BitBlt(Canvas(), 0, 0, Width(), Height(), FRotatedBitmap->Canvas(), 0, 0, SRCCOPY);
  FPaintedOnce = true;
}

// The upright drawing at the screen's pixel ratio, so that the turn moves device pixels, then
// turned into the control's orientation.
void TDipSwitch::DrawPicture(int w, int h, double ratio) {
  FDrawBitmap->SetLogicalSize(w, h, ratio);
  TCanvas& canvas = *FDrawBitmap->Canvas();
  DrawBody(canvas, w, h);
  DrawLabel(canvas);
  const TBankGeometry bank = Geometry(w, h);
  if (bank.HasSlots) {
    DrawSlots(canvas, bank, h);
    DrawKnobs(canvas, bank, h);
  }
  TurnDrawing();
}

void TDipSwitch::DrawBody(TCanvas& canvas, int width, int height) {
  canvas.Pen()->SetStyle(psSolid);
  canvas.Pen()->SetWidth(1);
  canvas.Pen()->SetColor(clBlack);
  canvas.Brush()->SetStyle(bsSolid);
  canvas.Brush()->SetColor(clBlack);
  canvas.Rectangle(0, 0, width, height);
}

void TDipSwitch::DrawLabel(TCanvas& canvas) {
  canvas.Font()->SetName("MS Sans Serif");
  canvas.Font()->SetSize(8);
  canvas.Font()->SetColor(clWhite);
  canvas.Brush()->SetStyle(bsClear);
  canvas.TextOut(0, 0, "ON");
}

void TDipSwitch::DrawSlots(TCanvas& canvas, const TBankGeometry& bank, int height) {
  canvas.Brush()->SetStyle(bsSolid);
  canvas.Brush()->SetColor(clGray);
  for (int i = 0; i < FNumSwitches; ++i) {
    const int x = bank.SwitchLeft(i);
    canvas.Rectangle(x, SlotTop, x + bank.SlotWidth, height - SlotBottomMargin);
  }
}

void TDipSwitch::DrawKnobs(TCanvas& canvas, const TBankGeometry& bank, int height) {
  canvas.Brush()->SetStyle(bsSolid);
  canvas.Brush()->SetColor(FSwitchColor);
  const int n = FNumSwitches;
  for (int i = 0; i < n; ++i) {
    const int x = bank.SwitchLeft(i);
    if (BitSet(n - 1 - i))
      canvas.Rectangle(x, SlotTop, x + bank.SlotWidth, SlotTop + bank.KnobLength);
    else
      canvas.Rectangle(x, height - SlotBottomMargin - bank.KnobLength, x + bank.SlotWidth, height - SlotBottomMargin);
  }
}

// Turns the upright drawing into the control's orientation, pixel by pixel through the rows.
void TDipSwitch::TurnDrawing() {
  const bool upright = IsVertical(FOrientation);
  const int width = FDrawBitmap->Width(), height = FDrawBitmap->Height();
  FRotatedBitmap->SetPixelRatio(FDrawBitmap->PixelRatio());
  FRotatedBitmap->SetSize(upright ? width : height, upright ? height : width);
  std::vector<std::uint8_t*> rows(static_cast<std::size_t>(FRotatedBitmap->Height()));
  for (int y = 0; y < FRotatedBitmap->Height(); ++y) rows[static_cast<std::size_t>(y)] = FRotatedBitmap->ScanLine(y);
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* source = FDrawBitmap->ScanLine(y);
    for (int x = 0; x < width; ++x) {
      int tx = x, ty = y;
      switch (FOrientation) {
        case otUp:
          break;
        case otDown:
          tx = width - 1 - x;
          ty = height - 1 - y;
          break;
        case otLeft:
          tx = y;
          ty = width - 1 - x;
          break;
        case otRight:
          tx = height - 1 - y;
          ty = x;
          break;
      }
      std::memcpy(rows[static_cast<std::size_t>(ty)] + 4 * tx, source + 4 * x, 4);
    }
  }
}

// The size changes after the picture of the new pair is drawn; that change repaints the
// control once more, at its turned size.
void TDipSwitch::ApplyPendingSwap() {
  if (!FSwapPending) return;
  FSwapPending = false;
  if (!FPaintedOnce) return;
  const int oldWidth = Width(), oldHeight = Height();
  SetWidth(oldHeight);
  SetHeight(oldWidth);
}
