#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "template/CommandLine.h"
#include "template/MainForm.h"
#include "toolkit/base/Translation.h"
#include "toolkit/services/SystemServices.h"
#include "toolkit/windowing/Application.h"

extern const std::span<const std::uint8_t> kApplicationIcon[];
extern const std::size_t kApplicationIconCount;

namespace {

// The catalogues beside the program in the build tree, else in the installed tree's data folder,
// which lies at a fixed place from the program's folder so that the tree can be moved as a whole.
std::vector<std::string> TranslationFolders() {
  const std::string executable = tk::ExecutableFileName();
  const std::string programFolder = executable.substr(0, executable.rfind('/') + 1);
  if (programFolder.empty()) return {};
  return {programFolder + "translations", programFolder + LUMET_TRANSLATIONS_FROM_PROGRAM};
}

}  // namespace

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
  // Before the first form, whose declared content is translated as it is read.
  tk::LoadTranslations("lumet-s4-setup", TranslationFolders());
  tk::Application->SetIcon({kApplicationIcon, kApplicationIconCount});
  tk::Application->CreateForm(MainForm);
  tk::Application->Run();
  return 0;
}
