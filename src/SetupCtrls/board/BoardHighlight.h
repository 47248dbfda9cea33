#pragma once
// A highlight circle: a windowless control on the board image that tints the photograph inside
// the ellipse inscribed in its bounds. Its three looks are rendered once, at the first paint
// that shows the whole circle, from what the parent has painted beneath it; later paints only
// copy one of them (the tint itself is in HighlightEffect.cpp). The pointer shows the circle's
// popup and every circle lists itself in the board image's menu. The class is spread over files
// that each call only those before them: BoardHighlight.cpp (properties, linking, the lit and
// active looks, the menu item and the pinned state), BoardHighlightPopup.cpp (building, showing
// and placing the popup), BoardHighlightPointer.cpp (the pointer), BoardHighlightMenu.cpp (the
// menu entries and their clicks), BoardHighlightPaint.cpp (the looks and the first paint) and
// BoardHighlightAccessible.cpp (what assistive technology sees).

#include <memory>
#include <string>
#include <vector>

#include "SetupCtrls/board/HighlightEffect.h"
#include "toolkit/component/ComponentReference.h"
#include "toolkit/graphics/Bitmap.h"
#include "toolkit/windowing/Form.h"
#include "toolkit/windowing/GraphicControl.h"

namespace tk {
class TMainMenu;
class TMenuItem;
}  // namespace tk
class TPopupForm;
class TRadioPanel;

// The title without any "&" (a doubled "&&" goes too): the popup's caption.
std::string RemoveAmpersands(std::string text);
// The title reduced to an identifier (letters, digits, "_", not starting with a digit); may be
// empty. The stem of the circle's menu item name.
std::string MakeIdentifier(std::string text);
// The menu-bar entry under which circles of the kind are listed ("&Settings", ...), in the
// user's language.
std::string MenuGroupCaption(THighlightType kind);

// The first parameter of a circle's CM_MOUSEENTER and CM_MOUSELEAVE: the toolkit sends 0, a
// circle passing the notification on to its linked circles sends this, and such a notification
// goes no further.
constexpr tk::WPARAM RelayedNotification = 1;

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
  // The panel is not ours: the reference turns to none when the panel goes. Circles that are
  // not linked may not share a panel: a panel that another such circle already has is dropped.
  void SetRadioPanel(TRadioPanel* v);
  // Stores the panel without the check.
  void SetRadioPanelDirect(TRadioPanel* v);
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
  // The circle's own popup, built on first use and owned by the circle; none for a circle whose
  // linked circle carries the shared popup.
  TPopupForm* Popup() const;
  bool Pinned() const { return FPinned; }

  // Linked circles act as one (one popup, one menu item, one lit state). Every walk over a
  // circle's siblings decides with this test; a circle is linked to itself when it could be
  // linked at all.
  bool IsLinkedWith(const tk::TControl* other) const;

  // The active look follows the activation of the popup (bound to it when the popup is built); with
  // Relay the linked circles follow.
  void SetPopupActive(bool Active, bool Relay);
  // The pointer handling lights a circle when the pointer enters it, and a closing popup
  // unlights it.
  void Light();
  void Unlight();
  // Renders the three looks from what the parent has painted beneath the circle so far; only
  // meaningful while the circle paints.
  void RenderImages();

  // Pointer handling. The toolkit's CM_MOUSEENTER and CM_MOUSELEAVE arrive here through WndProc;
  // the board image hands its first-highlight message to them directly. A message whose first
  // parameter is RelayedNotification is not passed on to the linked circles.
  void WndProc(tk::TMessage& message) override;
  void MouseEnter(tk::TMessage& message);
  void MouseLeave(tk::TMessage& message);
  // Runs the OnClick handler, then pins the popup; a popup that closed while the pointer stayed
  // on the circle opens again first.
  void Click() override;
  // What a click on the circle with the pointer does, without the pointer: lights the circle,
  // opens its popup and pins it (the Help window's Start and assistive technology use it).
  void OpenAndPin();
  // Whether the popup this circle shows (its own or a linked circle's) is open and pinned.
  bool PopupPinned() const;
  // A pinned popup stays open when the pointer leaves the circle.
  void PinPopup();
  void PinAndFocus();
  // Shows the popup, building it the first time.
  void ShowPopup();
  // The popup's close handler: unchecks the menu item and unlights the linked circles.
  void PopupClosed(tk::TObject* Sender, tk::TCloseAction& Action);
  // The popup's buttons, bound to it when it is built: step through the circles of the menu group,
  // or close.
  void PreviousClick(tk::TObject* Sender);
  void NextClick(tk::TObject* Sender);
  void DoneClick(tk::TObject* Sender);

  // Menu entries: the circle's item under the group entry of its kind.
  void RegisterInMenu();
  void SetMenuCheck(bool Value);
  // Opens and pins the popup, or closes it when the item is checked.
  void MenuItemClick(tk::TObject* Sender);

 protected:
  void Paint() override;
  // A push button named by the title, described by the popup's text, pressed while the popup
  // is pinned; its action is OpenAndPin (BoardHighlightAccessible.cpp).
  std::unique_ptr<tk::TAccessibleObject> CreateAccessibleObject() const override;

 private:
  // Tells assistive technology that the pinned state of the linked circles changed.
  void PinnedStateChanged() const;
  bool ParentIsBoardImage() const;
  // The same title and kind: what linking asks of two circles besides their parent and class,
  // and all that the panel rule asks.
  bool SharesTitleAndKind(const TBoardHighlight& other) const;
  void DrawFocusFrame();
  void Initialize();
  // Whether this paint shows every pixel of the circle that its parent can show.
  bool PaintCoversCircle();
  tk::TBitmap& CurrentImage();
  // The linked circles in child order, this one included; none when the parent is not exactly a
  // board image. Held by reference: a handler run on one of them may free another.
  std::vector<tk::TControlRef> LinkedCircles() const;
  void SendToLinked(unsigned msg);
  void ClosePopup();
  // The item in the board menu that the circle or, failing that, a linked circle registered; none
  // when there is no menu, the circle has no title, or someone else freed the item.
  tk::TMenuItem* MenuItem() const;
  tk::TMenuItem* CreateMenuItem(const std::string& caption, const std::string& stem) const;
  // Clicks the item at the given distance from the circle's own in its group, wrapping around.
  void StepInMenu(int step);
  void BuildPopup();
  void FocusPopupContent();
  tk::TPoint PopupPlace(int panelLeft, int panelTop) const;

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
  // Owned by the circle (destroyed with it); the reference guards against any earlier end.
  tk::TComponentReference<TPopupForm> FPopup{this};
  std::string FTitle;
  std::string FPopupCaption;
  std::string FMenuNameStem;
  tk::TComponentReference<tk::TMainMenu> FBoardMenu{this};
  // Owned by the menu's owner; linked circles hold the same item.
  tk::TComponentReference<tk::TMenuItem> FMenuItem{this};
  bool FInitialized = false;
  // The looks hold what lay beneath the circle, the board's face where the photograph leaves
  // it uncovered: after a change of the system colours they are made again.
  bool FLooksStale = false;
  bool FCreatePopup = true;
  bool FPinned = false;
  tk::TComponentReference<TRadioPanel> FRadioPanel{this};
  bool FPopupActive = false;
};
