// The window-system platform the program asks Qt for.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "toolkit/qt/PlatformChoice.h"

namespace {

// Only a DISPLAY with text in it leads to xcb, with wayland as second choice when WAYLAND_DISPLAY
// is set too. An empty variable counts like a missing one, and the user's own choice, by variable
// or by either spelling of the option, wins.
TEST(PlatformChoice, XWhereverItIsReachableUnlessTheUserChose) {
  const struct {
    const char* What;
    std::map<std::string, std::string> Environment;
    std::vector<const char*> Arguments;
    std::string Expected;
  } cases[] = {
      {"an X11 session", {{"DISPLAY", ":0"}}, {}, "xcb"},
      {"a Wayland session with XWayland", {{"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", "wayland-0"}}, {}, "xcb;wayland"},
      {"a Wayland session without XWayland", {{"WAYLAND_DISPLAY", "wayland-0"}}, {}, ""},
      {"an empty DISPLAY", {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", "wayland-0"}}, {}, ""},
      {"the user's QT_QPA_PLATFORM", {{"DISPLAY", ":0"}, {"QT_QPA_PLATFORM", "wayland"}}, {}, ""},
      {"an empty QT_QPA_PLATFORM", {{"DISPLAY", ":0"}, {"QT_QPA_PLATFORM", ""}}, {}, "xcb"},
      {"the user's -platform", {{"DISPLAY", ":0"}}, {"-platform", "wayland"}, ""},
      {"the user's --platform", {{"DISPLAY", ":0"}}, {"--platform", "offscreen"}, ""},
      {"other options", {{"DISPLAY", ":0"}}, {"-display", ":1", "--help"}, "xcb"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    std::vector<const char*> argv{"lumet-s4-setup"};
    argv.insert(argv.end(), c.Arguments.begin(), c.Arguments.end());
    // Ends the list as main's argv ends; the count passed below leaves it out. With "-platform
    // wayland" the vector holds 4 entries and the count is 3.
    argv.push_back(nullptr);
    // Answers null for an unset name, as getenv does, so unset and empty stay distinct.
    const auto environment = [&c](const char* name) -> const char* {
      const auto found = c.Environment.find(name);
      return found == c.Environment.end() ? nullptr : found->second.c_str();
    };
    EXPECT_EQ(tk::PreferredPlatform(static_cast<int>(argv.size()) - 1, argv.data(), environment), c.Expected);
  }
}

}  // namespace
