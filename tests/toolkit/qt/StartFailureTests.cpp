// The line a failed start of Qt's window system prints: "no display" only when the platforms Qt
// tried need a display and none of theirs answers; otherwise which platform failed and why.
#include <gtest/gtest.h>

#include <string>

#include "toolkit/qt/StartFailure.h"

namespace {

constexpr const char* NoDisplay =
    "lumet-s4-setup: no display to open a window on (run it in a desktop session, or set DISPLAY or WAYLAND_DISPLAY)";

TEST(StartFailure, NoDisplayOnlyWhenNoDisplayTheTriedPlatformsNeedAnswers) {
  const struct {
    const char* What;
    const char* Platforms;
    bool XAnswers;
    bool WaylandAnswers;
    std::string Expected;
  } cases[] = {
      {"Qt's default, no display", "", false, false, NoDisplay},
      {"X, no display", "xcb", false, false, NoDisplay},
      {"X with an option, no display", "xcb:nograb", false, false, NoDisplay},
      {"X or Wayland, neither answers", "xcb;wayland", false, false, NoDisplay},
      {"Wayland asked on an X display", "wayland-egl", true, false, NoDisplay},
      {"a missing plugin on a working display", "nosuch", true, true,
       "lumet-s4-setup: cannot start the \"nosuch\" window system: the reason"},
      {"a missing plugin without a display", "nosuch", false, false,
       "lumet-s4-setup: cannot start the \"nosuch\" window system: the reason"},
      {"a broken X plugin on a working X display", "xcb", true, false,
       "lumet-s4-setup: cannot start the \"xcb\" window system: the reason"},
      {"a broken Wayland plugin on a working Wayland display", "xcb;wayland", false, true,
       "lumet-s4-setup: cannot start the \"xcb;wayland\" window system: the reason"},
      {"Qt's default with a working display", "", true, false,
       "lumet-s4-setup: cannot start a window system: the reason"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    const tk::TDisplayProbes probes{[&c] { return c.XAnswers; }, [&c] { return c.WaylandAnswers; }};
    EXPECT_EQ(tk::StartFailureLine(c.Platforms, "the reason", probes), c.Expected);
  }
}

// Qt's fatal message runs over several lines; the report stays one.
TEST(StartFailure, ReasonIsCutToItsFirstLine) {
  const tk::TDisplayProbes probes{[] { return true; }, [] { return true; }};
  EXPECT_EQ(
      tk::StartFailureLine("nosuch", "no plugin could be started.\n\nAvailable platform plugins are: xcb.", probes),
      "lumet-s4-setup: cannot start the \"nosuch\" window system: no plugin could be started.");
}

}  // namespace
