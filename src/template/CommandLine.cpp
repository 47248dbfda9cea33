#include "template/CommandLine.h"

#include <string_view>

#include "template/ProgramFacts.h"
#include "toolkit/services/ToolkitOptions.h"

namespace {

constexpr std::string_view Usage =
    "Usage: lumet-s4-setup [OPTION]\n"
    "Shows the Lumet-S4 serial communications card with the spots on it that are set up by hand,\n"
    "explains each of them and starts the protocol utility.\n"
    "\n"
    "  -h, --help  show this text and exit\n"
    "  --version   show the version and exit\n"
    "\n"
    "The options of the Qt toolkit (-platform, -display, -reverse, -style, ...) are accepted as well.\n";

constexpr int kUsageError = 2;

TCommandLineAnswer UsageError(const std::string& what) {
  return {kUsageError, "lumet-s4-setup: " + what + "\nTry 'lumet-s4-setup --help' for more information.\n"};
}

}  // namespace

std::optional<TCommandLineAnswer> CommandLineAnswer(int argc, const char* const* argv) {
  // As with GNU programs, the first of --help, --version or an error decides.
  for (int i = 1; i < argc && argv[i] != nullptr; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--") break;
    if (argument == "--help" || argument == "-h") return TCommandLineAnswer{0, std::string(Usage)};
    if (argument == "--version")
      return TCommandLineAnswer{0, std::string("lumet-s4-setup ") + kProgramVersion + "\n" + kProgramCopyright + "\n" +
                                       kProgramLicence + "\n"};
    switch (tk::ToolkitOption(argument)) {
      case tk::TToolkitOption::Flag:
        continue;
      case tk::TToolkitOption::TakesValue:
        if (i + 1 >= argc) return UsageError("option '" + std::string(argument) + "' requires an argument");
        ++i;
        continue;
      case tk::TToolkitOption::None:
        break;
    }
    if (argument.starts_with("-") && argument != "-")
      return UsageError("unrecognized option '" + std::string(argument) + "'");
    return UsageError("unexpected argument '" + std::string(argument) + "'");
  }
  return std::nullopt;
}
