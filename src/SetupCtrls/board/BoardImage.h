#pragma once
// The photograph of the card: a windowed control that draws its picture stretched, centred or
// at its corner, keeps itself centred on its window and carries the highlight circles.

#include <memory>
#include <vector>

#include "toolkit/component/ComponentReference.h"
#include "toolkit/controls/CustomPanel.h"
#include "toolkit/graphics/Picture.h"
#include "toolkit/windowing/Menus.h"

namespace tk {
class TCustomForm;
}
class TBoardHighlight;

// The board image's private message: open and pin the first circle's popup (its first
// parameter, RelayedNotification or not, does not matter).
constexpr unsigned WM_SHOWFIRSTHIGHLIGHT = tk::WM_USER + 162;

// Opens and pins the first circle of the form's first board image among its direct children (the
// Help window's Start); a form without one is left as it is.
void ShowFirstHighlightOn(const tk::TCustomForm& form);

class TBoardImage : public tk::TCustomPanel {
 public:
  explicit TBoardImage(tk::TComponent* AOwner);
  ~TBoardImage() override;
  std::string ClassName() const override { return "TBoardImage"; }

  tk::TPicture* Picture() const { return FPicture.get(); }
  void SetPicture(const tk::TPicture& picture);
  bool Stretch() const { return FStretch; }
  void SetStretch(bool v);
  bool Center() const { return FCenter; }
  void SetCenter(bool v);
  bool Scale() const { return FScale; }
  void SetScale(bool v);
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool v);
  // The menu and the first circle are references: they turn to none when their component goes.
  tk::TMainMenu* Menu() const { return FMenu.Get(); }
  void SetMenu(tk::TMainMenu* v) { FMenu.Set(v); }
  bool CenterOnForm() const { return FCenterOnForm; }
  void SetCenterOnForm(bool v) { FCenterOnForm = v; }
  TBoardHighlight* First() const;
  void SetFirst(TBoardHighlight* v);

  // Places the image in the middle of its form when it is to be centred there, as each paint
  // does first; the first call also records where the image was.
  void CentreOnForm();
  // How far the image stands from its place at the first paint (before it centred itself) once it
  // has centred itself as its next paint will: what a circle's popup adds to its panel's designed
  // place.
  tk::TPoint MovedSinceFirstPaint();
  double AspectRatio() const { return FAspectRatio; }
  // Where the picture is drawn, in client coordinates.
  tk::TRect PictureRect() const;
  bool CanAutoSize(int& newWidth, int& newHeight) override;
  std::uintptr_t GetPalette() const;
  // The circle the keyboard is on, none when the keyboard is on no circle or the circle went.
  // Setting it tells assistive technology that the focus moved to that circle.
  TBoardHighlight* KeyboardCircle() const;
  void SetKeyboardCircle(TBoardHighlight* circle);
  // Whether the circle holds the keyboard focus: it is the keyboard circle of a focused board.
  bool HasKeyboardFocus(const tk::TControl* circle) const;
  // Whether it shows it with a frame: only once the keyboard has been used on the board, so
  // that someone using only the mouse never sees one.
  bool ShowsKeyboardFocus(const tk::TControl* circle) const;
  // The keyboard reaches the circles through the board.
  bool TakesFocus() const override { return true; }
  // WM_SHOWFIRSTHIGHLIGHT opens and pins the first circle's popup; with the focus, the board
  // takes the keys that walk its circles and open their popups.
  void WndProc(tk::TMessage& message) override;

 protected:
  void Paint() override;
  // Centres the board before its window is painted, so it is painted once, in its place.
  void PreparePaint() override;

 private:
  void HandlePictureChange();
  bool UpdatePalette();
  // Keyboard (BoardImageKeyboard.cpp).
  std::vector<TBoardHighlight*> CirclesInReadingOrder() const;
  bool KeyDown(unsigned key, tk::TShiftState shift);
  bool StepKeyboardCircle(int step, bool wrap);
  void FocusChanged(bool gained);

  std::unique_ptr<tk::TPicture> FPicture;
  bool FStretch = false;
  bool FCenter = false;
  bool FTransparent = false;
  bool FPainting = false;
  double FAspectRatio = 1.0;
  bool FScale = true;
  tk::TComponentReference<tk::TMainMenu> FMenu{this};
  bool FCenterOnForm = true;
  bool FInitialSaved = false;
  tk::TComponentReference<TBoardHighlight> FFirst{this};
  tk::TControlRef FKeyboardCircle;
  bool FKeyboardUsed = false;
  int FInitialLeft = 0;
  int FInitialTop = 0;
};
