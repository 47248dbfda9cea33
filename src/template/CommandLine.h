#pragma once
// The program's own command-line options. It takes only --help and --version, which answer on
// standard output and end the program; every other argument is left to the toolkit, which hands
// the windowing system its own options (-platform, -display, ...), and is otherwise ignored.

#include <optional>
#include <string>

// The text that --help or --version (whichever comes first, before any "--") asks for; none
// when the program is to start.
std::optional<std::string> InformationalAnswer(int argc, const char* const* argv);
