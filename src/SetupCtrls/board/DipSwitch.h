#pragma once
// A painted bank of DIP switches showing a number: switch 1 (at the left when upright) is the
// most significant bit, a set bit puts the knob at the "ON" end. Display only.

#include <cstdint>
#include <memory>
#include <string>

#include "toolkit/graphics/Bitmap.h"
#include "toolkit/windowing/GraphicControl.h"

// Where the "ON" end of the switches lies.
enum TOrientationType : std::uint8_t { otUp = 0, otDown = 1, otLeft = 2, otRight = 3 };

class TDipSwitch : public tk::TGraphicControl {
 public:
  explicit TDipSwitch(tk::TComponent* AOwner);
  ~TDipSwitch() override;
  std::string ClassName() const override { return "TDipSwitch"; }

  tk::TColor SwitchColor() const { return FSwitchColor; }
  void SetSwitchColor(tk::TColor v);
  // A change between the vertical and the horizontal pair turns the control's outline at the
  // next paint, once it has been painted before; declared content gives the turned size itself.
  TOrientationType Orientation() const { return FOrientation; }
  void SetOrientation(TOrientationType v);
  // A shorter bank keeps the low bits of the value; a longer one gains zero high bits.
  std::uint8_t NumSwitches() const { return FNumSwitches; }
  void SetNumSwitches(std::uint8_t v);
  // One "0" or "1" per switch, the most significant first. Other characters are dropped, a text
  // without any "0" or "1" is ignored, and the text is cut or padded at the front to the bank.
  const std::string& BinaryValueStr() const { return FBinaryValueStr; }
  void SetBinaryValueStr(const std::string& v);
  // Bits beyond the bank are cut off.
  std::uint32_t Value() const { return FValue; }
  void SetValue(std::uint32_t v);
  // The positions in words, switch 1 first: "1 on, 2 off, 3 on".
  std::string PositionsText() const;
  // The title of the bank, which names it for assistive technology; none unless whoever shows the
  // bank sets one (a circle's popup sets its own caption).
  const std::string& BankTitle() const { return FBankTitle; }
  void SetBankTitle(const std::string& v);

 protected:
  void Paint() override;
  // A switch colour that is a system colour is drawn again after a change of the system colours.
  void WndProc(tk::TMessage& message) override;
  // A picture named by the bank's title and its positions, with the positions as its value.
  std::unique_ptr<tk::TAccessibleObject> CreateAccessibleObject() const override;

 private:
  struct TBankGeometry;
  bool BitSet(int bit) const;
  void FitToBank(std::string& text) const;
  TBankGeometry Geometry(int width, int height) const;
  void PictureChanged();
  void DrawPicture(int w, int h, double ratio);
  void DrawBody(tk::TCanvas& canvas, int width, int height);
  void DrawLabel(tk::TCanvas& canvas);
  void DrawSlots(tk::TCanvas& canvas, const TBankGeometry& bank, int height);
  void DrawKnobs(tk::TCanvas& canvas, const TBankGeometry& bank, int height);
  void TurnDrawing();
  void ApplyPendingSwap();
  void PositionsChanged() const;

  TOrientationType FOrientation = otUp;
  std::uint8_t FNumSwitches = 3;
  std::uint32_t FValue = 0;
  std::string FBinaryValueStr = "000";
  tk::TColor FSwitchColor = tk::clWhite;
  std::unique_ptr<tk::TBitmap> FRotatedBitmap;
  std::unique_ptr<tk::TBitmap> FDrawBitmap;
  bool FSwapPending = false;
  // The turned picture shows the properties as they are, at this upright size.
  bool FPictureCurrent = false;
  int FPictureWidth = 0, FPictureHeight = 0;
  bool FPaintedOnce = false;
  std::string FBankTitle;
};
