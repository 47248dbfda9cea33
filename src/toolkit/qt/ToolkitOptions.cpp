// The options Qt's documentation lists for every application, and the X11 platform's own.
#include <array>

#include "toolkit/services/ToolkitOptions.h"

namespace tk {

namespace {

constexpr std::array<std::string_view, 4> kFlags = {"reverse", "widgetcount", "nograb", "dograb"};

// With the value as the next argument.
constexpr std::array<std::string_view, 15> kWithValue = {"platform", "platformpluginpath", "platformtheme", "plugin",
                                                         "qwindowgeometry", "qwindowicon", "qwindowtitle", "session",
                                                         "style", "stylesheet",
                                                         // The X11 platform's.
                                                         "display", "geometry", "title", "icon", "name"};

// With "=value"; the others Qt would not take so (it leaves "-platform=xcb" unread).
constexpr std::array<std::string_view, 3> kWithJoinedValue = {"style", "stylesheet", "qmljsdebugger"};

template <std::size_t N>
bool Lists(const std::array<std::string_view, N>& names, std::string_view name) {
  for (std::string_view listed : names)
    if (listed == name) return true;
  return false;
}

}  // namespace

TToolkitOption ToolkitOption(std::string_view argument) {
  // Qt takes its options with one dash or two.
  if (argument.starts_with("--"))
    argument.remove_prefix(2);
  else if (argument.starts_with("-"))
    argument.remove_prefix(1);
  else
    return TToolkitOption::None;
  const std::size_t equals = argument.find('=');
  if (equals != std::string_view::npos)
    return Lists(kWithJoinedValue, argument.substr(0, equals)) ? TToolkitOption::Flag : TToolkitOption::None;
  if (Lists(kWithValue, argument)) return TToolkitOption::TakesValue;
  if (Lists(kFlags, argument)) return TToolkitOption::Flag;
  return TToolkitOption::None;
}

}  // namespace tk
