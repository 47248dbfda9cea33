#pragma once
// A main-window-like form for the tour of the board: a menu bar "&File", "&Help", a board image
// that carries circles, and content panels laid out beside it, as declared content would make
// them (the form owns everything).

#include <memory>
#include <string>
#include <vector>

#include "SetupCtrls/board/BoardHighlight.h"
#include "SetupCtrls/board/BoardImage.h"
#include "SetupCtrls/board/RadioPanel.h"
#include "toolkit/windowing/Form.h"
#include "toolkit/windowing/Menus.h"

class TTourForm {
 public:
  // The board's place on the form's client area; it stays there (it does not centre itself).
  static constexpr int BoardLeft = 20, BoardTop = 10, BoardWidth = 300, BoardHeight = 200;

  explicit TTourForm(bool withHelp = true);
  ~TTourForm();
  TTourForm(const TTourForm&) = delete;
  TTourForm& operator=(const TTourForm&) = delete;

  TBoardHighlight* AddCircle(const std::string& name, const std::string& title, THighlightType kind = htSettings,
                             TRadioPanel* panel = nullptr);
  // A panel with one check box and the text for the popup's memo.
  TRadioPanel* AddPanel(const std::string& name, const tk::TRect& bounds, int memoHeight, const std::string& text);
  // Paints the board, which is the circles' first paint.
  void PaintBoard();
  // Shows the form at (100, 100), waits until the window is placed and paints the board.
  void Show();

  std::vector<std::string> BarCaptions() const;
  tk::TMenuItem* TopLevel(const std::string& caption) const;

  tk::TForm* Form;
  tk::TMainMenu* Menu;
  TBoardImage* Board;
};

std::vector<std::string> ItemCaptions(const tk::TMenuItem* parent);
std::vector<std::string> ItemNames(const tk::TMenuItem* parent);
