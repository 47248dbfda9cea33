/*
 * Scans the arguments for the two options that answer with text instead of starting the program.
 */
#include "template/CommandLine.h"

#include <string_view>

namespace {

constexpr std::string_view Usage =
    "Usage: lumet-s4-setup [OPTION]\n"
    "Shows the Lumet-S4 serial communications card with the spots on it that are set up by hand,\n"
    "explains each of them and starts the protocol utility.\n"
    "\n"
    "  --help     show this text and exit\n"
    "  --version  show the version and exit\n"
    "\n"
    "The options of the Qt toolkit (-platform, -display, ...) are accepted as well.\n";

}  // namespace

std::optional<std::string> InformationalAnswer(int argc, const char* const* argv) {
  // Starts at 1 because argv[0] is the program's name; a null entry ends the scan even when argc
  // claims more.
  for (int i = 1; i < argc && argv[i] != nullptr; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--") break;
    if (argument == "--help") return std::string(Usage);
    // LUMET_VERSION must be a string literal to join its neighbours.
    if (argument == "--version") return "lumet-s4-setup " LUMET_VERSION "\n";
  }
  return std::nullopt;
}
