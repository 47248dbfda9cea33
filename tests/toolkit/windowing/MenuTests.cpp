#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "toolkit/qt/ShortCutKeys.h"
#include "toolkit/windowing/Form.h"
#include "toolkit/windowing/Menus.h"
#include "toolkit/windowing/Messages.h"
#include "toolkit/windowing/Testing.h"

using namespace tk;

namespace {

QMenuBar* MenuBarOf(TForm& form) {
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->windowTitle() == QString::fromStdString(form.Caption()))
      if (auto* bar = top->findChild<QMenuBar*>()) return bar;
  return nullptr;
}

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
    delete check;
    check = nullptr;
  };
  ActionNamed(bar, "Check1")->trigger();
  EXPECT_EQ(fileItem->Count(), 0);
  EXPECT_TRUE(tk::testing::RunUntil([&] { return ActionNamed(bar, "Check1") == nullptr; }, 2000));
}

TEST_F(Menu, AShortCutPicksTheItemFromTheWindowAndIsShownInTheMenu) {
  check->SetShortCut(ShortCut('Q', scCtrl));
  auto hasShortCut = [&] {
    QAction* a = ActionNamed(bar, "Check1");
    return a && a->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_Q);
  };
  ASSERT_TRUE(tk::testing::RunUntil(hasShortCut, 2000));
  // The menu draws the shortcut beside the caption from the action's own key sequence; a
  // keyboard press anywhere in the window reaches the item through Qt's shortcut map.
  QWidget* window = bar->window();
  window->activateWindow();
  ASSERT_TRUE(tk::testing::RunUntil([&] { return QApplication::activeWindow() == window; }, 2000));
  QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier);
  EXPECT_EQ(clicks, 1);
  QTest::keyClick(window, Qt::Key_Q);
  EXPECT_EQ(clicks, 1) << "Q without Ctrl picked the item";

  check->SetShortCut(scNone);
  ASSERT_TRUE(tk::testing::RunUntil([&] { return ActionNamed(bar, "Check1")->shortcut().isEmpty(); }, 2000));
  QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier);
  EXPECT_EQ(clicks, 1) << "a removed shortcut still picked the item";
}

TEST(ShortCutKeys, EachShortCutBecomesTheSameKeyForQt) {
  const struct {
    TShortCut ShortCut;
    QKeySequence Expected;
  } cases[] = {
      {ShortCut(VK_F1, scNone), QKeySequence(Qt::Key_F1)},
      {ShortCut(VK_F24, scNone), QKeySequence(Qt::Key_F24)},
      {ShortCut('Q', scCtrl), QKeySequence(Qt::CTRL | Qt::Key_Q)},
      {ShortCut('7', scAlt), QKeySequence(Qt::ALT | Qt::Key_7)},
      {ShortCut(VK_F12, scShift | scCtrl | scAlt), QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::ALT | Qt::Key_F12)},
      {ShortCut(VK_RETURN, scCtrl), QKeySequence(Qt::CTRL | Qt::Key_Return)},
      {ShortCut(VK_DOWN, scShift), QKeySequence(Qt::SHIFT | Qt::Key_Down)},
      {scNone, QKeySequence()},
      // A key Qt has no name for, with or without modifiers: no shortcut rather than another key.
      {ShortCut(0x07, scCtrl), QKeySequence()},
  };
  for (const auto& c : cases) EXPECT_EQ(KeySequenceOf(c.ShortCut), c.Expected) << "shortcut " << c.ShortCut;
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
  EXPECT_THROW(menu.Items()->Add(a), Exception);
  delete b;
  EXPECT_EQ(menu.Items()->Count(), 1);
  EXPECT_EQ(a->MenuIndex(), 0);
}

}  // namespace
