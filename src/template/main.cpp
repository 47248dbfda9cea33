#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <span>

#include "template/CommandLine.h"
#include "template/MainForm.h"
#include "toolkit/Application.h"

extern const std::span<const std::uint8_t> kApplicationIcon[];
extern const std::size_t kApplicationIconCount;

int main(int argc, char** argv) {
  if (const auto answer = CommandLineAnswer(argc, argv)) {
    if (answer->Status != 0) {
      std::fputs(answer->Text.c_str(), stderr);
      return answer->Status;
    }
    // A full or closed standard output is a failure, as with any command that prints.
    if (std::fputs(answer->Text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0) return 0;
    std::fprintf(stderr, "lumet-s4-setup: cannot write to standard output: %s\n", std::strerror(errno));
    return 1;
  }
  tk::TApplication application(argc, argv);
  tk::Application->Initialize();
  tk::Application->SetIcon({kApplicationIcon, kApplicationIconCount});
  tk::Application->CreateForm(MainForm);
  tk::Application->Run();
  return 0;
}
