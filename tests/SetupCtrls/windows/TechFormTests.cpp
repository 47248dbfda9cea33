// The Technical Support window as the supporter builds it: its text, its fitted layout and its
// Close button.
#include <gtest/gtest.h>

#include <string>

#include "SetupCtrls/windows/TechForm.h"
#include "SupporterTestSupport.h"
#include "toolkit/controls/Button.h"
#include "toolkit/controls/Memo.h"
#include "toolkit/windowing/Testing.h"

using namespace tk;

namespace {

class TechWindow : public SupporterTest {
 protected:
  TTechForm* Built() {
    RunFirstIdle();
    return supporter->TechForm();
  }
};

TEST_F(TechWindow, IsAHiddenStayOnTopWindowPlacedByTheSystem) {
  TTechForm* tech = Built();
  ASSERT_NE(tech, nullptr);
  EXPECT_EQ(tech->Name(), "TechForm");
  EXPECT_EQ(tech->Caption(), "Technical Support");
  EXPECT_EQ(tech->FormStyle(), fsStayOnTop);
  EXPECT_EQ(tech->Position(), poDefaultPosOnly);
  EXPECT_FALSE(tech->Visible());
}

TEST_F(TechWindow, TellsHowToReachSupportInTwoParagraphs) {
  TMemo* memo = Built()->TechMemo;
  ASSERT_EQ(memo->Lines()->Count(), 3);
  EXPECT_EQ(memo->Lines()->Strings(0),
            "There are several ways to get technical support. First and fastest is to skim the relevant sections of "
            "the manual. However, some questions require personal assistance, and Quorlan stands ready to provide "
            "that help. You can call us between 8 am and 5 pm Pacific Time at (541) 555-0142 for any of your "
            "product questions.");
  EXPECT_EQ(memo->Lines()->Strings(1), "");
  EXPECT_EQ(memo->Lines()->Strings(2),
            "In order to provide the best and fastest support possible, we ask that you be at your computer when you "
            "call, and have the Quorlan product manual and Software Master CD at hand.");
}

TEST_F(TechWindow, AnEmptyCompanyNameLeavesTwoSpaces) {
  supporter->CompanyName = "";
  TMemo* memo = Built()->TechMemo;
  EXPECT_NE(memo->Text().find("personal assistance, and  stands ready"), std::string::npos) << memo->Text();
  EXPECT_NE(memo->Text().find("and have the  product manual"), std::string::npos) << memo->Text();
}

TEST_F(TechWindow, FitsItsClientAreaToTheControls) {
  TTechForm* tech = Built();
  TMemo* memo = tech->TechMemo;
  EXPECT_EQ(memo->Name(), "TechMemo");
  EXPECT_EQ(memo->Parent(), tech);
  EXPECT_EQ(memo->BoundsRect(), Bounds(0, 0, 305, 89));
  EXPECT_TRUE(memo->ReadOnly());
  EXPECT_EQ(memo->ScrollBars(), ssVertical);
  EXPECT_TRUE(memo->ParentFont());
  EXPECT_EQ(memo->Anchors(), (TAnchors{akLeft, akTop, akRight, akBottom}));

  TButton* close = tech->CloseButton;
  EXPECT_EQ(close->Name(), "CloseButton");
  EXPECT_EQ(close->Parent(), tech);
  EXPECT_EQ(close->Caption(), "Close");
  EXPECT_TRUE(close->Cancel());
  EXPECT_FALSE(close->Default());
  EXPECT_EQ(close->TabOrder(), 0);
  EXPECT_EQ(close->BoundsRect(), Bounds(116, 97, 73, 25));
  EXPECT_EQ(close->Anchors(), TAnchors{akBottom});

  EXPECT_EQ(tech->ClientWidth(), 305);
  EXPECT_EQ(tech->ClientHeight(), 122);
}

TEST_F(TechWindow, IsNotScaledForLargeScreens) {
  tk::testing::SetScreenSize(TPoint{1920, 1080});
  TTechForm* tech = Built();
  EXPECT_EQ(tech->ClientWidth(), 305);
  EXPECT_EQ(tech->ClientHeight(), 122);
}

enum class TCloseWay { Click, Escape, TitleBar };

struct TCloseCase {
  const char* Name;
  TCloseWay Way;
};

class TechWindowClose : public TechWindow, public ::testing::WithParamInterface<TCloseCase> {};

TEST_P(TechWindowClose, HidesTheWindowWhichComesBackAsItWasLeft) {
  TTechForm* tech = Built();
  tech->Show();
  ASSERT_TRUE(tk::testing::RunUntil([&] { return tech->Active(); }, 5000));
  tech->SetBounds(tech->Left() + 30, tech->Top() + 20, tech->Width() + 40, tech->Height() + 10);
  tk::testing::ProcessPendingEvents();
  const TRect left = tech->BoundsRect();
  const int memoWidth = tech->TechMemo->Width();

  switch (GetParam().Way) {
    case TCloseWay::Click:
      tk::testing::ClickWindow(tech->CloseButton);
      break;
    case TCloseWay::Escape:
      tk::testing::SendKey(tech, VK_ESCAPE);
      break;
    case TCloseWay::TitleBar:
      tech->Perform(WM_CLOSE, 0, 0);
      break;
  }
  EXPECT_FALSE(tech->Visible());
  EXPECT_TRUE(main->FindComponent("TechForm"));

  tech->SetVisible(true);
  tk::testing::ProcessPendingEvents();
  EXPECT_EQ(tech->BoundsRect(), left);
  EXPECT_EQ(tech->TechMemo->Width(), memoWidth);
  EXPECT_EQ(tech->TechMemo->Lines()->Count(), 3);
}

INSTANTIATE_TEST_SUITE_P(Ways, TechWindowClose,
                         ::testing::Values(TCloseCase{"Click", TCloseWay::Click},
                                           TCloseCase{"Escape", TCloseWay::Escape},
                                           TCloseCase{"TitleBar", TCloseWay::TitleBar}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
