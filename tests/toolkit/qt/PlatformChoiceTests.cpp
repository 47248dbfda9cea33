// The window-system platform the program asks Qt for.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "toolkit/qt/PlatformChoice.h"

namespace {

using Environment = std::map<std::string, std::string>;

// A start of the program: its environment and command-line arguments, and the platform answer.
struct StartCase {
  const char* What;
  Environment Variables;
  std::vector<const char*> Arguments;
  std::string Expected;
};

using PlatformQuestion = std::string (*)(int, const char* const*, const tk::EnvironmentLookup&);

void ExpectAnswers(PlatformQuestion question, const std::vector<StartCase>& cases) {
  for (const StartCase& c : cases) {
    SCOPED_TRACE(c.What);
    std::vector<const char*> argv{"lumet-s4-setup"};
    argv.insert(argv.end(), c.Arguments.begin(), c.Arguments.end());
    argv.push_back(nullptr);
    const auto environment = [&c](const char* name) -> const char* {
      const auto found = c.Variables.find(name);
      return found == c.Variables.end() ? nullptr : found->second.c_str();
    };
    EXPECT_EQ(question(static_cast<int>(argv.size()) - 1, argv.data(), environment), c.Expected);
  }
}

TEST(PlatformChoice, XWhereverItIsReachableUnlessTheUserChose) {
  ExpectAnswers(
      tk::PreferredPlatform,
      {
          {"an X11 session", {{"DISPLAY", ":0"}}, {}, "xcb"},
          {"a Wayland session with XWayland", {{"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", "wayland-0"}}, {}, "xcb;wayland"},
          {"a Wayland session without XWayland", {{"WAYLAND_DISPLAY", "wayland-0"}}, {}, ""},
          {"an empty DISPLAY", {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", "wayland-0"}}, {}, ""},
          {"the user's QT_QPA_PLATFORM", {{"DISPLAY", ":0"}, {"QT_QPA_PLATFORM", "wayland"}}, {}, ""},
          {"an empty QT_QPA_PLATFORM", {{"DISPLAY", ":0"}, {"QT_QPA_PLATFORM", ""}}, {}, "xcb"},
          {"the user's -platform", {{"DISPLAY", ":0"}}, {"-platform", "wayland"}, ""},
          {"the user's --platform", {{"DISPLAY", ":0"}}, {"--platform", "offscreen"}, ""},
          {"other options", {{"DISPLAY", ":0"}}, {"-display", ":1", "--help"}, "xcb"},
      });
}

// What a failed start names as the platforms Qt tried.
TEST(PlatformChoice, QtTriesTheLastPlatformOptionElseTheVariable) {
  ExpectAnswers(tk::RequestedPlatforms,
                {
                    {"nothing chosen", {}, {}, ""},
                    {"the variable", {{"QT_QPA_PLATFORM", "xcb;wayland"}}, {}, "xcb;wayland"},
                    {"the option over the variable", {{"QT_QPA_PLATFORM", "xcb"}}, {"-platform", "nosuch"}, "nosuch"},
                    {"the last of two options", {}, {"--platform", "wayland", "-platform", "nosuch"}, "nosuch"},
                    {"an option without its value", {{"QT_QPA_PLATFORM", "xcb"}}, {"-platform"}, "xcb"},
                });
}

}  // namespace
