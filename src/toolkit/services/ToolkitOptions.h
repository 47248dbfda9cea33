#pragma once
// The command-line options the toolkit takes for the window system (-platform, -display,
// -reverse, -style, ...), so that a program can tell them from options it does not know before
// the window system starts. Body in qt/ToolkitOptions.cpp.

#include <string_view>

namespace tk {

enum class TToolkitOption {
  None,        // not one of the toolkit's
  Flag,        // stands alone
  TakesValue,  // with its value as the next argument, or after "="
};

// Looks at one argument as written ("-style", "--style", "-style=fusion"). An option Qt takes
// with "=value" is whole so and counts as a flag.
TToolkitOption ToolkitOption(std::string_view argument);

}  // namespace tk
