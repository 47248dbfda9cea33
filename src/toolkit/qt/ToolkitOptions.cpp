// The options Qt's documentation lists for every application, and the X11 platform's own.
#include <array>

#include "toolkit/ToolkitOptions.h"

namespace tk {

namespace {

constexpr std::array<std::string_view, 4> kFlags = {"reverse", "widgetcount", "nograb", "dograb"};

constexpr std::array<std::string_view, 17> kWithValue = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qmljsdebugger", "qwindowgeometry",
    "qwindowicon", "qwindowtitle", "session", "style", "stylesheet",
    // The X11 platform's.
    "display", "geometry", "title", "icon", "name", "visual"};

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
  const std::string_view name = argument.substr(0, equals);
  if (Lists(kWithValue, name)) return equals == std::string_view::npos ? TToolkitOption::TakesValue : TToolkitOption::Flag;
  if (equals == std::string_view::npos && Lists(kFlags, name)) return TToolkitOption::Flag;
  return TToolkitOption::None;
}

}  // namespace tk
