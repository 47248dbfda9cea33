/*
 * Checks that the tree of menu items on a form and the Qt menu bar built from it stay in step. The
 * fixture builds a File item with one checked entry, shows the form and finds its bar; the tests
 * then trigger the Qt actions as a user would, or change the items, and compare both sides. The
 * item tree changes at once, while the bar may follow only when events are processed, so such
 * checks wait.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>

#include "toolkit/Form.h"
#include "toolkit/Menus.h"
#include "toolkit/Testing.h"

using namespace tk;

namespace {

// Finds the window by its title, so the caption must be unique among the open windows. Gives null
// when no window with that title has a menu bar.
QMenuBar* MenuBarOf(TForm& form) {
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->windowTitle() == QString::fromStdString(form.Caption()))
      if (auto* bar = top->findChild<QMenuBar*>()) return bar;
  return nullptr;
}

// The object name of an action is the Name of its item. The search goes down through submenus too,
// and the bar must not be null.
QAction* ActionNamed(QMenuBar* bar, const char* name) {
  for (QAction* a : bar->findChildren<QAction*>())
    if (a->objectName() == name) return a;
  return nullptr;
}

class Menu : public ::testing::Test {
 protected:
  void SetUp() override {
    form.SetCaption("MenuTestForm");
    menu = new TMainMenu(&form);
    fileItem = new TMenuItem(&form);
    fileItem->SetName("File1");
    fileItem->SetCaption("&File");
    menu->Items()->Add(fileItem);
    check = new TMenuItem(&form);
    check->SetName("Check1");
    check->SetCaption("&Check me");
    check->SetChecked(true);
    check->OnClick = [this](TObject* sender) {
      ++clicks;
      EXPECT_EQ(sender, check);
      if (toggleInHandler) check->SetChecked(!check->Checked());
    };
    fileItem->Add(check);
    form.SetMenu(menu);
    form.Show();
    // Looked up after Show, when there is a window carrying the caption.
    bar = MenuBarOf(form);
  }

  TForm form{nullptr};
  TMainMenu* menu = nullptr;
  TMenuItem* fileItem = nullptr;
  TMenuItem* check = nullptr;
  QMenuBar* bar = nullptr;
  int clicks = 0;
  bool toggleInHandler = false;
};

TEST_F(Menu, TheMenuBarMirrorsTheItemTree) {
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(bar->actions().size(), 1);
  EXPECT_EQ(bar->actions()[0]->text(), "&File");
  QAction* action = ActionNamed(bar, "Check1");
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(action->text(), "&Check me");
  EXPECT_TRUE(action->isChecked());
}

TEST_F(Menu, ACheckMarkDoesNotToggleByItself) {
  QAction* action = ActionNamed(bar, "Check1");
  ASSERT_NE(action, nullptr);
  // Qt flips a checkable action by itself when it is triggered. The mark must be back in line with
  // the item by the time the call returns.
  action->trigger();
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(check->Checked());
  EXPECT_TRUE(action->isChecked());
}

TEST_F(Menu, ACheckMarkChangesWhenTheHandlerSetsIt) {
  toggleInHandler = true;
  ActionNamed(bar, "Check1")->trigger();
  EXPECT_FALSE(check->Checked());
  ASSERT_TRUE(tk::testing::RunUntil(
      [&] {
        // Looked up afresh on each pass, so it does not matter whether the old action is updated
        // or replaced.
        QAction* a = ActionNamed(bar, "Check1");
        return a && !a->isChecked();
      },
      2000));
}

TEST_F(Menu, ItemsAddedAtRunTimeAppearInTheBarInTreeOrder) {
  auto* settings = new TMenuItem(&form);
  settings->SetName("Settings1");
  settings->SetCaption("&Settings");
  auto* entry = new TMenuItem(&form);
  entry->SetName("Termination1");
  entry->SetCaption("&Termination");
  settings->Add(entry);
  menu->Items()->Insert(0, settings);
  ASSERT_TRUE(tk::testing::RunUntil([&] { return bar->actions().size() == 2; }, 2000));
  EXPECT_EQ(bar->actions()[0]->text(), "&Settings");
  EXPECT_EQ(bar->actions()[1]->text(), "&File");
  EXPECT_NE(ActionNamed(bar, "Termination1"), nullptr);
}

TEST_F(Menu, AnItemFreedFromItsOwnHandlerLeavesTheMenu) {
  check->OnClick = [this](TObject*) {
    // The handler goes on after freeing the item that holds it and writes through its captured
    // pointer, so whatever runs OnClick must keep the handler alive to its end.
    delete check;
    check = nullptr;
  };
  ActionNamed(bar, "Check1")->trigger();
  EXPECT_EQ(fileItem->Count(), 0);
  EXPECT_TRUE(tk::testing::RunUntil([&] { return ActionNamed(bar, "Check1") == nullptr; }, 2000));
}

TEST(MenuTree, ItemsKnowTheirPlace) {
  TComponent owner(nullptr);
  TMainMenu menu(&owner);
  auto* a = new TMenuItem(&owner);
  auto* b = new TMenuItem(&owner);
  menu.Items()->Add(a);
  menu.Items()->Insert(0, b);
  EXPECT_EQ(a->MenuIndex(), 1);
  EXPECT_EQ(b->MenuIndex(), 0);
  EXPECT_EQ(a->GetParentMenu(), &menu);
  // The item already has a place in a menu, and adding it again is an error, not a move.
  EXPECT_THROW(menu.Items()->Add(a), Exception);
  delete b;
  EXPECT_EQ(menu.Items()->Count(), 1);
  EXPECT_EQ(a->MenuIndex(), 0);
}

}  // namespace
