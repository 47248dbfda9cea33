#include <gtest/gtest.h>

#include "toolkit/Application.h"
#include "toolkit/Form.h"
#include "toolkit/Menus.h"
#include "toolkit/Screen.h"
#include "toolkit/Testing.h"

using namespace tk;

namespace {

TEST(Form, FormsAreListedOnTheScreenForTheirLifetime) {
  // Counted relative to what is there, since other forms may be alive. A new form goes to the end
  // of the list: with two forms before, it is found at index 2.
  int before = Screen->FormCount();
  auto* form = new TForm(nullptr);
  ASSERT_EQ(Screen->FormCount(), before + 1);
  EXPECT_EQ(Screen->Forms(before), form);
  delete form;
  EXPECT_EQ(Screen->FormCount(), before);
}

TEST(Form, ANewFormIsHiddenUntilShown) {
  TForm form(nullptr);
  EXPECT_FALSE(form.Visible());
  form.Show();
  EXPECT_TRUE(form.Visible());
}

TEST(Form, ClosingASecondaryFormHidesItAndRunsOnClose) {
  TForm form(nullptr);
  int closes = 0;
  form.OnClose = [&](TObject* sender, TCloseAction& action) {
    EXPECT_EQ(sender, &form);
    // The action comes in already set to what will happen. This handler leaves it alone, so the
    // form hides; as it is not the main form, the application keeps running.
    EXPECT_EQ(action, caHide);
    ++closes;
  };
  form.Show();
  form.Close();
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(form.Visible());
  EXPECT_FALSE(Application->Terminated());
}

TEST(Form, OnCloseCanRefuseTheClose) {
  TForm form(nullptr);
  // The action is passed by reference, and changing it is how a handler overrules the close.
  form.OnClose = [](TObject*, TCloseAction& action) { action = caNone; };
  form.Show();
  form.Close();
  EXPECT_TRUE(form.Visible());
}

TEST(Form, TheMenuBarLiesOutsideTheClientArea) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 400, 300);
  auto* menu = new TMainMenu(&form);
  auto* item = new TMenuItem(&form);
  item->SetCaption("&File");
  menu->Items()->Add(item);
  form.SetMenu(menu);
  form.Show();
  EXPECT_GT(form.ClientHeight(), 0);
  EXPECT_LT(form.ClientHeight(), form.Height());
  EXPECT_EQ(form.ClientWidth(), form.Width());
  TForm plain(nullptr);
  plain.SetBounds(0, 0, 400, 300);
  plain.Show();
  // Without a menu the client height equals the whole 300, so the loss seen in the first form
  // comes from its menu bar alone.
  EXPECT_EQ(plain.ClientHeight(), 300);
}

TEST(Form, AFreedMenuLeavesTheForm) {
  TForm form(nullptr);
  auto* menu = new TMainMenu(&form);
  form.SetMenu(menu);
  form.Show();
  delete menu;
  EXPECT_EQ(form.Menu(), nullptr);
}

struct TPlacementCase {
  const char* Name;
  TPosition Position;
  TRect Expected;  // on a 1280 x 1024 screen, for a 831 x 645 form designed at (311, 80)
};

class Placement : public ::testing::TestWithParam<TPlacementCase> {};

TEST_P(Placement, FirstShowPlacesTheWindow) {
  tk::testing::SetScreenSize(TPoint{1280, 1024});
  TForm form(nullptr);
  form.SetBounds(311, 80, 831, 645);
  form.SetPosition(GetParam().Position);
  // The form is not shown: InitialBounds works out the place from the position and the screen
  // size. Centred, that is (1280 - 831) / 2 = 224 and (1024 - 645) / 2 = 189.
  EXPECT_EQ(form.InitialBounds(), GetParam().Expected);
  tk::testing::SetScreenSize(std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Positions, Placement,
                         ::testing::Values(TPlacementCase{"Designed", poDesigned, Bounds(311, 80, 831, 645)},
                                           TPlacementCase{"ScreenCenter", poScreenCenter, Bounds(224, 189, 831, 645)},
                                           TPlacementCase{"DesktopCenter", poDesktopCenter,
                                                          Bounds(224, 189, 831, 645)}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(Form, ActivationRunsTheHandlersAndTracksTheActiveForm) {
  TForm form(nullptr);
  int activations = 0, deactivations = 0;
  form.OnActivate = [&](TObject*) { ++activations; };
  form.OnDeactivate = [&](TObject*) { ++deactivations; };
  // Sending the message straight to the form leaves out the window system, so the results can be
  // checked at once and the form need not be shown.
  form.Perform(CM_ACTIVATE, 0, 0);
  EXPECT_TRUE(form.Active());
  EXPECT_EQ(Screen->ActiveForm(), &form);
  form.Perform(CM_DEACTIVATE, 0, 0);
  EXPECT_FALSE(form.Active());
  EXPECT_EQ(Screen->ActiveForm(), nullptr);
  EXPECT_EQ(activations, 1);
  EXPECT_EQ(deactivations, 1);
}

}  // namespace
