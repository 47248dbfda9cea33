#pragma once
// The program's command line, read before the window system starts. The program's own options
// are --help (-h) and --version, which answer on standard output and end the program; the
// toolkit's options (-platform, -display, -reverse, -style, ...) are left to the toolkit. Any
// other option, or an argument that is no option, is an error: a message on standard error and
// status 2. After "--" nothing is read.

#include <optional>
#include <string>

struct TCommandLineAnswer {
  int Status = 0;
  // For standard output, or with a non-zero status for standard error.
  std::string Text;
};

// None when the program is to start.
std::optional<TCommandLineAnswer> CommandLineAnswer(int argc, const char* const* argv);
