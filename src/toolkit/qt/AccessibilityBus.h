#pragma once
// When the program joins the desktop's accessibility bus.

namespace tk {

// Makes Qt join the accessibility bus whenever the desktop has one (now, or once it starts), as
// other desktop programs do, instead of only when a screen reader already runs as the program
// starts: Qt reads the bus's screen-reader status once and does not follow it, so a screen
// reader started later would find the program silent for good. A user who sets NO_AT_BRIDGE=1
// keeps the program off the bus; one who chose QT_LINUX_ACCESSIBILITY_ALWAYS_ON has it as set.
// The setting stays in the environment for the program's lifetime (Qt may read it when the bus
// appears), so the programs it starts inherit it. Call before the Qt application is made.
void JoinAccessibilityBusWhenPresent();

}  // namespace tk
