// The screen's monitors: which one holds a point, and the primary one's size.
#include <gtest/gtest.h>

#include <vector>

#include "toolkit/windowing/Screen.h"
#include "toolkit/windowing/Testing.h"

using namespace tk;

namespace {

class ScreenMonitors : public ::testing::Test {
 protected:
  // A primary monitor with a panel along its top, a second one right of it, and a third left of
  // the primary one, at negative coordinates, listed first.
  void SetUp() override {
    tk::testing::SetMonitors(
        std::vector<TMonitor>{{Left, Left, false}, {Primary, PrimaryWork, true}, {Right, Right, false}});
  }
  void TearDown() override { tk::testing::SetMonitors(std::nullopt); }

  static constexpr TRect Primary = Bounds(0, 0, 1280, 1024), PrimaryWork = Bounds(0, 32, 1280, 992);
  static constexpr TRect Right = Bounds(1280, 0, 1920, 1080), Left = Bounds(-1600, -200, 1600, 1200);
};

TEST_F(ScreenMonitors, APointGoesToTheMonitorThatHoldsItElseTheNearestOne) {
  const struct {
    const char* What;
    TPoint Point;
    TRect Expected;
  } cases[] = {
      {"inside the primary", {640, 500}, Primary},
      {"on the primary's last column", {1279, 0}, Primary},
      {"on the right monitor's first column", {1280, 0}, Right},
      {"left of the primary, at negative coordinates", {-1, -150}, Left},
      {"below the right monitor, off every monitor", {2000, 3000}, Right},
      {"far above the left monitor", {-800, -5000}, Left},
      {"in the gap below the primary", {100, 1030}, Primary},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    EXPECT_EQ(Screen->MonitorFromPoint(c.Point).BoundsRect, c.Expected);
  }
  EXPECT_EQ(Screen->MonitorFromPoint({640, 500}).WorkareaRect, PrimaryWork);
}

TEST_F(ScreenMonitors, TheScreenSizeIsThePrimaryMonitorsWhereverItIsListed) {
  EXPECT_EQ(Screen->Width(), 1280);
  EXPECT_EQ(Screen->Height(), 1024);
  ASSERT_EQ(Screen->MonitorCount(), 3);
  EXPECT_TRUE(Screen->Monitors(0).Primary);
  EXPECT_EQ(Screen->Monitors(0).BoundsRect, Primary);
}

TEST_F(ScreenMonitors, AScreenSizeStandsForOneMonitorOfThatSize) {
  tk::testing::SetScreenSize(TPoint{800, 600});
  ASSERT_EQ(Screen->MonitorCount(), 1);
  EXPECT_EQ(Screen->MonitorFromPoint({2000, 2000}).WorkareaRect, Bounds(0, 0, 800, 600));
}

}  // namespace
