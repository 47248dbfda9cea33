#pragma once
// The launcher's scratch world: a program folder, temporary folders and fake utility builds that
// record how they were started, the system services' seams pointed at them, and message boxes
// answered and recorded.
#include "TestSupport.h"

#include "toolkit/services/Dialogs.h"
#include "toolkit/services/SystemServicesTesting.h"
#include "toolkit/windowing/Testing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

class ProtocolLauncher : public ::testing::Test {
 protected:
  void SetUp() override {
    MakeFolder(TempBase, 0755);
    SetVariable("XDG_RUNTIME_DIR", std::nullopt);
    SetVariable("TMPDIR", TempBase);
    UseProgramFolder(Scratch / "program");
    tk::testing::SetOperatingSystem64Bit(true);
    // An administrator: the build starts without pkexec.
    tk::testing::SetElevationProbe(tk::testing::ElevationProbe{true, Scratch / "no-pkexec"});
    tk::testing::SetSleep([this](unsigned milliseconds) { Pauses.push_back(Pause{milliseconds, fs::exists(Copy())}); });
    tk::testing::ClearMessageBoxRequests();
    tk::testing::SetMessageBoxResponder([](const tk::testing::TMessageBoxRequest&) { return tk::IDOK; });
  }

  // The texts of the message boxes shown so far.
  std::vector<std::string> Boxes() const {
    std::vector<std::string> texts;
    for (const auto& request : tk::testing::MessageBoxRequests()) texts.push_back(request.Text);
    return texts;
  }

  void UseProgramFolder(const std::string& folder) {
    ProgramFolder = folder;
    MakeFolder(ProgramFolder, 0755);
    tk::testing::SetExecutableFileName(ProgramFolder + "/lumet-s4-setup");
  }

  void InstallBuilds(const std::string& markerSuffix = "") {
    WriteFakeProgram(ProgramFolder + "/Protocol64.ex_", "64" + markerSuffix, Record);
    WriteFakeProgram(ProgramFolder + "/Protocol32.ex_", "32" + markerSuffix, Record);
  }

  std::string PrivateFolder() const { return TempBase + "/lumet-s4-setup-" + std::to_string(geteuid()); }
  std::string Copy() const { return PrivateFolder() + "/Protocol.exe"; }

  ScratchFolder Scratch;
  CurrentFolderGuard CurrentFolder{Scratch.Path()};
  EnvironmentGuard Environment;
  SeamGuard Seams;
  std::string TempBase = Scratch / "tmp";
  std::string Record = Scratch / "build.record";
  std::string ProgramFolder;

  struct Pause {
    unsigned milliseconds;
    bool copyInPlace;
  };
  std::vector<Pause> Pauses;
};
