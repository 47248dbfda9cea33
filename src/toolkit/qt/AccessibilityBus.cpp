#include "toolkit/qt/AccessibilityBus.h"

#include <cstdlib>
#include <string_view>

namespace tk {

void JoinAccessibilityBusWhenPresent() {
  const char* optOut = std::getenv("NO_AT_BRIDGE");
  if (optOut && std::string_view(optOut) == "1") return;
  // Not overwritten: the user's own choice stands.
  setenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1", 0);
}

}  // namespace tk
