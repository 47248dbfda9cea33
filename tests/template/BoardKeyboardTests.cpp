// The main window by keyboard: the board takes the focus, the arrows and Tab walk its circles,
// Enter and Space open and pin a circle's popup, and the circle the keyboard is on is framed.
#include <gtest/gtest.h>

#include <memory>

#include "SetupCtrls/board/BoardHighlight.h"
#include "SetupCtrls/board/BoardImage.h"
#include "SetupCtrls/windows/PopupForm.h"
#include "support/Pixels.h"
#include "template/FocusedBoard.h"
#include "template/MainForm.h"
#include "toolkit/graphics/Bitmap.h"
#include "toolkit/windowing/Application.h"
#include "toolkit/windowing/Testing.h"

using namespace tk;

namespace {

class BoardKeyboard : public FocusedBoard {
 protected:
  TBoardHighlight* OnCircle() const { return form->BoardImage1->KeyboardCircle(); }
  // The circle's pixels as the board shows them now.
  std::vector<TRgb> PixelsOf(const TBoardHighlight* circle) {
    TBitmap shot;
    tk::testing::ProcessPendingEvents();
    tk::testing::GrabControl(form->BoardImage1, shot);
    std::vector<TRgb> pixels;
    for (int y = 0; y < circle->Height(); ++y)
      for (int x = 0; x < circle->Width(); ++x) pixels.push_back(PixelAt(shot, circle->Left() + x, circle->Top() + y));
    return pixels;
  }
};

TEST_F(BoardKeyboard, TheArrowsAndTabWalkTheCirclesInReadingOrder) {
  TBoardHighlight* const termination = form->IENHighlight;
  TBoardHighlight* const protocol = form->ProtocolHighlight;
  ASSERT_EQ(OnCircle(), termination) << "the focus comes to the circle at the top";
  struct TStep {
    unsigned Key;
    TShiftState Shift;
    TBoardHighlight* Then;
  };
  // The board is the window's only stop, so Tab goes round the circles too.
  for (const TStep& step : {TStep{VK_RIGHT, {}, protocol}, TStep{VK_DOWN, {}, termination},
                            TStep{VK_LEFT, {}, protocol}, TStep{VK_UP, {}, termination}, TStep{VK_TAB, {}, protocol},
                            TStep{VK_TAB, {}, termination}, TStep{VK_TAB, {ssShift}, protocol}}) {
    tk::testing::SendKey(form.get(), step.Key, step.Shift);
    EXPECT_EQ(OnCircle(), step.Then) << "after key " << step.Key;
    EXPECT_TRUE(form->BoardImage1->Focused());
  }
}

class BoardKeyboardOpens : public BoardKeyboard, public ::testing::WithParamInterface<unsigned> {};

TEST_P(BoardKeyboardOpens, TheKeyPinsTheCirclesPopupAndTheFocusGoesIntoIt) {
  tk::testing::SendKey(form.get(), VK_RIGHT);
  ASSERT_EQ(OnCircle(), form->ProtocolHighlight);
  tk::testing::SendKey(form.get(), GetParam());
  TPopupForm* popup = form->ProtocolHighlight->Popup();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->Visible());
  EXPECT_TRUE(form->ProtocolHighlight->PopupPinned());
  EXPECT_EQ(form->IENHighlight->Popup(), nullptr) << "only the circle the keyboard is on opens";
  EXPECT_TRUE(tk::testing::RunUntil([&] { return popup->Active(); }, 2000));
  ASSERT_NE(popup->ActiveControl(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Keys, BoardKeyboardOpens, ::testing::Values(VK_RETURN, VK_SPACE));

// The frame is drawn on the circle's outer pixels only, once a key has been used on the board,
// and goes with the keyboard: someone using only the mouse never sees it.
TEST_F(BoardKeyboard, TheCircleTheKeyboardIsOnIsFramedOnceTheKeyboardIsUsed) {
  TBoardHighlight* const circle = form->IENHighlight;
  const std::vector<TRgb> beforeAnyKey = PixelsOf(circle);
  tk::testing::SendKey(form.get(), VK_RIGHT);
  const std::vector<TRgb> plain = PixelsOf(circle);
  EXPECT_EQ(beforeAnyKey, plain);
  tk::testing::SendKey(form.get(), VK_LEFT);
  ASSERT_EQ(OnCircle(), circle);
  const std::vector<TRgb> framed = PixelsOf(circle);
  const int w = circle->Width(), h = circle->Height();
  int borderChanged = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const std::size_t i = std::size_t(y * w + x);
      const bool border = x == 0 || y == 0 || x == w - 1 || y == h - 1;
      if (!border) {
        ASSERT_EQ(framed[i], plain[i]) << "inside at " << x << "," << y;
        continue;
      }
      ASSERT_TRUE(framed[i] == (TRgb{0, 0, 0}) || framed[i] == (TRgb{255, 255, 255})) << "frame at " << x << "," << y;
      borderChanged += framed[i] != plain[i];
    }
  EXPECT_GT(borderChanged, w);
}

}  // namespace
