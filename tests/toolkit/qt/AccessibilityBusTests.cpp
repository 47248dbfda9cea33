// The program joins the accessibility bus whenever there is one, unless the user said otherwise.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "toolkit/qt/AccessibilityBus.h"

namespace {

constexpr const char* AlwaysOn = "QT_LINUX_ACCESSIBILITY_ALWAYS_ON";

void SetOrUnset(const char* name, const char* value) {
  if (value)
    setenv(name, value, 1);
  else
    unsetenv(name);
}

std::optional<std::string> Get(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::optional<std::string>(value) : std::nullopt;
}

TEST(AccessibilityBus, JoinedUnlessTheUserChose) {
  const std::optional<std::string> savedAlwaysOn = Get(AlwaysOn), savedOptOut = Get("NO_AT_BRIDGE");
  struct TCase {
    const char* What;
    const char* AlwaysOnBefore;
    const char* OptOut;
    std::optional<std::string> AlwaysOnAfter;
  };
  const TCase cases[] = {
      {"nothing chosen", nullptr, nullptr, "1"},
      {"kept off the bus", nullptr, "1", std::nullopt},
      {"an opt-out of another value", nullptr, "0", "1"},
      {"the user's own setting", "0", nullptr, "0"},
  };
  for (const TCase& c : cases) {
    SetOrUnset(AlwaysOn, c.AlwaysOnBefore);
    SetOrUnset("NO_AT_BRIDGE", c.OptOut);
    tk::JoinAccessibilityBusWhenPresent();
    EXPECT_EQ(Get(AlwaysOn), c.AlwaysOnAfter) << c.What;
  }
  SetOrUnset(AlwaysOn, savedAlwaysOn ? savedAlwaysOn->c_str() : nullptr);
  SetOrUnset("NO_AT_BRIDGE", savedOptOut ? savedOptOut->c_str() : nullptr);
}

}  // namespace
