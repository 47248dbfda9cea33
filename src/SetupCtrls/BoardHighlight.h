#pragma once
// A highlight circle: a windowless control on the board image that tints the photograph inside
// the ellipse inscribed in its bounds. Its three looks are rendered once, at the first paint,
// from whatever the parent has painted beneath it; later paints only copy one of them.

#include <cstdint>
#include <memory>
#include <string>

#include "toolkit/Bitmap.h"
#include "toolkit/ComponentReference.h"
#include "toolkit/GraphicControl.h"

namespace tk {
class TMainMenu;
}
class TPopupForm;
class TRadioPanel;

// The kind of a circle: it fixes the colour and the menu group.
enum THighlightType : std::uint8_t { htOptions = 0, htSettings = 1, htCalibration = 2 };

// The title without any "&" (a doubled "&&" goes too): the popup's caption.
std::string RemoveAmpersands(std::string text);
// The title reduced to an identifier (letters, digits, "_", not starting with a digit); may be
// empty. The stem of the circle's menu item name.
std::string MakeIdentifier(std::string text);
// Tints the ellipse inscribed in (0, 0)-(maxX, maxY) of the bitmap towards colour: a light
// inner disc and a ring that peaks at 0.875 of the half-axes; in ring mode the ring's core
// blends to white. Pixels outside the ellipse are left alone. Works in single precision with
// halves rounded to even, so every machine produces the same bytes.
void ApplyHighlightEffect(tk::TBitmap& bitmap, int maxX, int maxY, bool ringMode, tk::TColor color, float strength);

class TBoardHighlight : public tk::TGraphicControl {
 public:
  explicit TBoardHighlight(tk::TComponent* AOwner);
  ~TBoardHighlight() override;
  std::string ClassName() const override { return "TBoardHighlight"; }

  bool CreatePopup() const { return FCreatePopup; }
  void SetCreatePopup(bool v) { FCreatePopup = v; }
  THighlightType HighlightType() const { return FHighlightType; }
  void SetHighlightType(THighlightType v);
  TRadioPanel* RadioPanel() const;
  // The panel is not ours: the reference turns to none when the panel goes.
  void SetRadioPanel(TRadioPanel* v);
  const std::string& Title() const { return FTitle; }
  void SetTitle(const std::string& v);

  const std::string& PopupCaption() const { return FPopupCaption; }
  const std::string& MenuNameStem() const { return FMenuNameStem; }
  tk::TColor HighlightColor() const { return FHighlightColor; }
  float NormalStrength() const { return FNormalStrength; }
  float HotStrength() const { return FHotStrength; }
  float BrightStrength() const { return FBrightStrength; }
  tk::TMainMenu* BoardMenu() const;
  bool Initialized() const { return FInitialized; }
  bool Lit() const { return FLit; }
  bool PopupActive() const { return FPopupActive; }

  // Linked circles act as one (one popup, one menu item, one lit state). Every walk over a
  // circle's siblings decides with this test; a circle is linked to itself when it could be
  // linked at all.
  bool IsLinkedWith(const tk::TControl* other) const;

  // The active look follows the activation of the popup; with Relay the linked circles follow.
  void SetPopupActive(bool Active, bool Relay);
  // The pointer handling lights a circle when the pointer enters it, and a closing popup
  // unlights it.
  void Light();
  void Unlight();
  // Renders the three looks from what the parent has painted beneath the circle so far; only
  // meaningful while the circle paints.
  void RenderImages();

 protected:
  void Paint() override;

 private:
  bool ParentIsBoardImage() const;
  void Initialize();
  tk::TBitmap& CurrentImage();

  std::unique_ptr<tk::TBitmap> FNormalImage;
  std::unique_ptr<tk::TBitmap> FBrightImage;
  std::unique_ptr<tk::TBitmap> FHotImage;
  float FNormalStrength = 0.5f;
  float FBrightStrength = 1.0f;
  float FHotStrength = 0.75f;
  tk::TColor FHighlightColor = 0x0000FFFF;
  // Starts one kind off, so that the constructor's write of htSettings takes effect.
  THighlightType FHighlightType = htOptions;
  bool FLit = false;
  // Built by the popup handling on first use; the circle will own it. Not read yet.
  [[maybe_unused]] TPopupForm* FPopup = nullptr;
  std::string FTitle;
  std::string FPopupCaption;
  std::string FMenuNameStem;
  tk::TComponentReference<tk::TMainMenu> FBoardMenu{this};
  bool FInitialized = false;
  bool FCreatePopup = true;
  [[maybe_unused]] bool FPinned = false;  // set by the popup handling, not read yet
  tk::TComponentReference<TRadioPanel> FRadioPanel{this};
  bool FPopupActive = false;
};
