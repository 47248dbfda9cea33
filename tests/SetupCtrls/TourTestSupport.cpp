#include "TourTestSupport.h"

#include "PaintedTestSupport.h"
#include "toolkit/controls/CheckBox.h"
#include "toolkit/windowing/Testing.h"

using namespace tk;

namespace {
TMenuItem* AddItem(TComponent* owner, TMenuItem* parent, const std::string& name, const std::string& caption) {
  auto* item = new TMenuItem(owner);
  item->SetName(name);
  item->SetCaption(caption);
  parent->Add(item);
  return item;
}
}  // namespace

TTourForm::TTourForm(bool withHelp) : Form(new TForm(nullptr)) {
  Form->SetName("TourForm");
  Form->SetPosition(poDesigned);
  Form->SetBounds(100, 100, 700, 500);
  Menu = new TMainMenu(Form);
  Menu->SetName("MainMenu1");
  AddItem(Form, Menu->Items(), "File1", "&File");
  if (withHelp) AddItem(Form, Menu->Items(), "Help1", "&Help");
  Board = new TBoardImage(Form);
  Board->SetName("BoardImage1");
  Board->SetAutoSize(false);
  // Automatic sizing and centring are switched off first, so the bounds set next stay at the
  // constants that tests calculate with.
  Board->SetCenterOnForm(false);
  Board->SetBounds(BoardLeft, BoardTop, BoardWidth, BoardHeight);
  Board->SetMenu(Menu);
  Board->SetParent(Form);
}

TTourForm::~TTourForm() { delete Form; }

TBoardHighlight* TTourForm::AddCircle(const std::string& name, const std::string& title, THighlightType kind,
                                      TRadioPanel* panel) {
  auto* circle = new TBoardHighlight(Form);
  circle->SetName(name);
  circle->SetTitle(title);
  circle->SetHighlightType(kind);
  circle->SetParent(Board);
  circle->SetRadioPanel(panel);
  return circle;
}

TRadioPanel* TTourForm::AddPanel(const std::string& name, const TRect& bounds, int memoHeight,
                                 const std::string& text) {
  auto* panel = new TRadioPanel(Form);
  panel->SetName(name);
  panel->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
  panel->SetMemoHeight(memoHeight);
  panel->Lines()->SetText(text);
  panel->SetParent(Form);
  auto* box = new TCheckBox(Form);
  // Derived from the panel's name to keep the two apart under their common owner: "Panel1" gives
  // "Panel1Check".
  box->SetName(name + "Check");
  box->SetCaption("Port 1");
  box->SetBounds(8, 8, 90, 17);
  box->SetParent(panel);
  return panel;
}

void TTourForm::PaintBoard() { Grab(Board); }

void TTourForm::Show() {
  Form->Show();
  // A placed window has a client origin other than (0, 0), since the form is at (100, 100). The
  // result is not checked, so after the timeout the board is painted anyway.
  tk::testing::RunUntil([&] { return Form->ClientOrigin().X != 0 || Form->ClientOrigin().Y != 0; }, 2000);
  PaintBoard();
}

std::vector<std::string> TTourForm::BarCaptions() const { return ItemCaptions(Menu->Items()); }

// Compares the whole caption, ampersand included, so "&Help" matches and "Help" does not. Returns
// null when there is no such item, as for "&Help" on a form made with withHelp false.
TMenuItem* TTourForm::TopLevel(const std::string& caption) const {
  for (int i = 0; i < Menu->Items()->Count(); ++i)
    if (Menu->Items()->Items(i)->Caption() == caption) return Menu->Items()->Items(i);
  return nullptr;
}

std::vector<std::string> ItemCaptions(const TMenuItem* parent) {
  std::vector<std::string> captions;
  // A null parent gives an empty list, so the result of TopLevel can be passed in unchecked.
  for (int i = 0; parent && i < parent->Count(); ++i) captions.push_back(parent->Items(i)->Caption());
  return captions;
}

std::vector<std::string> ItemNames(const TMenuItem* parent) {
  std::vector<std::string> names;
  for (int i = 0; parent && i < parent->Count(); ++i) names.push_back(parent->Items(i)->Name());
  return names;
}
