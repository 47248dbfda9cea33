// An elevated start runs a file by its path, looked up again when it starts: a file that another
// user could change, or swap through a folder or link on its path, is never started that way.
#include "TestSupport.h"

#include "toolkit/services/SystemServices.h"
#include "toolkit/services/SystemServicesTesting.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace fs = std::filesystem;

namespace {

struct ProgramPlaceCase {
  const char* name;
  // Writes the program somewhere below the scratch folder and answers its path; empty when
  // this user cannot set it up.
  std::function<std::string(const ScratchFolder& scratch, const std::string& record)> place;
  bool trusted;
};

class ElevatedStart : public ::testing::TestWithParam<ProgramPlaceCase> {
 protected:
  // As root the program is started directly: the decision under test comes before pkexec.
  void SetUp() override { tk::testing::SetElevationProbe(tk::testing::ElevationProbe{true, ""}); }

  ScratchFolder Scratch;
  SeamGuard Seams;
  std::string Record = Scratch / "program.record";
};

TEST_P(ElevatedStart, RunasStartsOnlyAProgramNoOtherUserCanSwap) {
  const std::string program = GetParam().place(Scratch, Record);
  if (program.empty()) GTEST_SKIP() << "only root can give a file or folder to another user";

  const std::intptr_t result =
      tk::ShellExecuteA(0, "runas", program.c_str(), nullptr, Scratch.Path().c_str(), tk::SW_SHOWNORMAL);

  if (GetParam().trusted) {
    EXPECT_GT(result, 32);
    const auto record = WaitForRecord(Record);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->marker, "program");
  } else {
    // Refused before anything is started, so nothing can show up later.
    EXPECT_EQ(result, tk::SE_ERR_ACCESSDENIED);
    EXPECT_FALSE(fs::exists(Record));
    EXPECT_GT(tk::ShellExecuteA(0, "open", program.c_str(), nullptr, nullptr, tk::SW_SHOWNORMAL), 32)
        << "a start with the user's own rights is the user's choice";
    EXPECT_TRUE(WaitForRecord(Record));
  }
}

std::string ProgramIn(const std::string& folder, unsigned folderMode, unsigned programMode, const std::string& record) {
  MakeFolder(folder, folderMode);
  WriteFakeProgram(folder + "/program", "program", record);
  fs::permissions(folder + "/program", static_cast<fs::perms>(programMode));
  return folder + "/program";
}

INSTANTIATE_TEST_SUITE_P(
    Places, ElevatedStart,
    ::testing::Values(
        ProgramPlaceCase{"PrivateFolder",
                         [](const ScratchFolder& s, const std::string& r) { return ProgramIn(s / "f", 0700, 0755, r); },
                         true},
        ProgramPlaceCase{
            "StickyFolder",
            [](const ScratchFolder& s, const std::string& r) { return ProgramIn(s / "f", 01777, 0755, r); }, true},
        ProgramPlaceCase{"FolderWritableByAll",
                         [](const ScratchFolder& s, const std::string& r) { return ProgramIn(s / "f", 0777, 0755, r); },
                         false},
        ProgramPlaceCase{"FolderAboveWritableByAll",
                         [](const ScratchFolder& s, const std::string& r) {
                           MakeFolder(s / "open", 0777);
                           return ProgramIn(s / "open/f", 0755, 0755, r);
                         },
                         false},
        ProgramPlaceCase{"ProgramWritableByGroup",
                         [](const ScratchFolder& s, const std::string& r) { return ProgramIn(s / "f", 0700, 0775, r); },
                         false},
        ProgramPlaceCase{"ProgramOfAnotherUser",
                         [](const ScratchFolder& s, const std::string& r) {
                           const std::string program = ProgramIn(s / "f", 0755, 0755, r);
                           return GiveToAnotherUser(program) ? program : std::string();
                         },
                         false},
        ProgramPlaceCase{"ReachedThroughALinkOfTheUser",
                         [](const ScratchFolder& s, const std::string& r) {
                           fs::create_symlink(ProgramIn(s / "f", 0700, 0755, r), s / "link");
                           return s / "link";
                         },
                         true},
        ProgramPlaceCase{"ReachedThroughAnotherUsersLinkInAStickyFolder",
                         [](const ScratchFolder& s, const std::string& r) {
                           const std::string program = ProgramIn(s / "f", 0700, 0755, r);
                           MakeFolder(s / "sticky", 01777);
                           fs::create_symlink(program, s / "sticky/link");
                           return GiveToAnotherUser(s / "sticky/link") ? s / "sticky/link" : std::string();
                         },
                         false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
