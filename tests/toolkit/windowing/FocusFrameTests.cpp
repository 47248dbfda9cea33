// Keyboard focus is visible: the control that Tab (or any focus move of the toolkit's) reaches
// draws a focus frame, told apart from a twin beside it that has no focus.
#include <gtest/gtest.h>

#include <string>

#include "support/Pixels.h"
#include "toolkit/controls/Button.h"
#include "toolkit/controls/CheckBox.h"
#include "toolkit/controls/Memo.h"
#include "toolkit/controls/RichEdit.h"
#include "toolkit/graphics/Bitmap.h"
#include "toolkit/windowing/Form.h"
#include "toolkit/windowing/Testing.h"

using namespace tk;

namespace {

template <typename T>
T* Make(TForm& form, const std::string& caption, int left, int top) {
  auto* control = new T(&form);
  control->SetParent(&form);
  control->SetCaption(caption);
  control->SetBounds(left, top, 97, 25);
  return control;
}

// Two check boxes and two buttons, each pair alike but for its place.
class FocusFrame : public ::testing::Test {
 protected:
  void SetUp() override {
    Form.SetBounds(100, 100, 300, 120);
    BoxA = Make<TCheckBox>(Form, "On Port A", 10, 10);
    BoxB = Make<TCheckBox>(Form, "On Port A", 150, 10);
    ButtonA = Make<TButton>(Form, "Next", 10, 60);
    ButtonB = Make<TButton>(Form, "Next", 150, 60);
    Form.Show();
    Form.SetFocus();
    ASSERT_TRUE(tk::testing::RunUntil([&] { return Form.Active(); }, 2000));
  }
  // Whether the two controls' windows show the same pixels.
  bool LookAlike(TWinControl* a, TWinControl* b) {
    TBitmap shot;
    tk::testing::ProcessPendingEvents();
    tk::testing::GrabControl(&Form, shot);
    for (int y = 0; y < a->Height(); ++y)
      for (int x = 0; x < a->Width(); ++x)
        if (PixelAt(shot, a->Left() + x, a->Top() + y) != PixelAt(shot, b->Left() + x, b->Top() + y)) return false;
    return true;
  }
  TForm Form{nullptr};
  TCheckBox* BoxA = nullptr;
  TCheckBox* BoxB = nullptr;
  TButton* ButtonA = nullptr;
  TButton* ButtonB = nullptr;
};

TEST_F(FocusFrame, TabShowsWhichCheckBoxAndWhichButtonHasTheFocus) {
  BoxB->SetFocus();
  tk::testing::SendKey(&Form, VK_TAB, {ssShift});
  ASSERT_EQ(Form.ActiveControl(), BoxA);
  EXPECT_FALSE(LookAlike(BoxA, BoxB)) << "the focused box looks like the other";
  EXPECT_TRUE(LookAlike(ButtonA, ButtonB));

  tk::testing::SendKey(&Form, VK_TAB);
  tk::testing::SendKey(&Form, VK_TAB);
  ASSERT_EQ(Form.ActiveControl(), ButtonA);
  EXPECT_TRUE(LookAlike(BoxA, BoxB)) << "the box keeps a focus frame it lost";
  EXPECT_FALSE(LookAlike(ButtonA, ButtonB)) << "the focused button looks like the other";
}

// Focus given by the program (a popup opening moves it to its first box) is shown too.
TEST_F(FocusFrame, FocusMovedByTheProgramIsShown) {
  BoxB->SetFocus();
  EXPECT_FALSE(LookAlike(BoxA, BoxB));
}

// A read-only text that Tab reaches shows a caret, which blinks: the focused text looks unlike
// its unfocused twin at some moment within a few blinks, and never once the focus has moved on.
template <typename Text>
class ReadOnlyTextFocus : public ::testing::Test {
 protected:
  void SetUp() override {
    Form.SetBounds(100, 100, 300, 160);
    for (int i = 0; i < 2; ++i) {
      Texts[i] = new Text(&Form);
      Texts[i]->SetParent(&Form);
      Texts[i]->SetBounds(10 + 140 * i, 10, 120, 80);
      Texts[i]->SetReadOnly(true);
      Texts[i]->SetScrollBars(ssVertical);
    }
    After = Make<TButton>(Form, "Close", 10, 100);
    Form.Show();
    Form.SetFocus();
    ASSERT_TRUE(tk::testing::RunUntil([&] { return Form.Active(); }, 2000));
  }
  bool LookAlike() {
    TBitmap shot;
    tk::testing::GrabControl(&Form, shot);
    const TWinControl* a = Texts[0];
    const TWinControl* b = Texts[1];
    for (int y = 0; y < a->Height(); ++y)
      for (int x = 0; x < a->Width(); ++x)
        if (PixelAt(shot, a->Left() + x, a->Top() + y) != PixelAt(shot, b->Left() + x, b->Top() + y)) return false;
    return true;
  }
  TForm Form{nullptr};
  Text* Texts[2] = {};
  TButton* After = nullptr;
};

using ReadOnlyTexts = ::testing::Types<TMemo, TRichEdit>;
TYPED_TEST_SUITE(ReadOnlyTextFocus, ReadOnlyTexts);

TYPED_TEST(ReadOnlyTextFocus, ShowsACaretWhenTabReachesIt) {
  this->After->SetFocus();
  tk::testing::SendKey(&this->Form, VK_TAB);
  ASSERT_EQ(this->Form.ActiveControl(), this->Texts[0]);
  EXPECT_TRUE(this->Texts[0]->ReadOnly());
  EXPECT_TRUE(tk::testing::RunUntil([&] { return !this->LookAlike(); }, 3000)) << "no caret and no focus frame";

  tk::testing::SendKey(&this->Form, VK_TAB);
  ASSERT_EQ(this->Form.ActiveControl(), this->Texts[1]);
  tk::testing::SendKey(&this->Form, VK_TAB);
  ASSERT_EQ(this->Form.ActiveControl(), this->After);
  // Sampled over more than one blink.
  for (int i = 0; i < 12; ++i) {
    tk::testing::RunFor(100);
    ASSERT_TRUE(this->LookAlike()) << "a text that lost the focus still shows a caret";
  }
}

}  // namespace
