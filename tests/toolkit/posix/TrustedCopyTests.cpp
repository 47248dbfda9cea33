// Copying a file that is to be started with administrator rights: only from a path that no
// other user can change, refused like a missing file otherwise.
#include "TestSupport.h"

#include "toolkit/services/SystemServices.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

struct SourcePlaceCase {
  const char* name;
  // Writes the source somewhere below the scratch folder and answers the name to copy it by;
  // empty when this user cannot set it up.
  std::function<std::string(const ScratchFolder& scratch)> place;
  bool trusted;
};

class TrustedCopy : public ::testing::TestWithParam<SourcePlaceCase> {
 protected:
  ScratchFolder Scratch;
  CurrentFolderGuard CurrentFolder{Scratch.Path()};
  std::string Destination = Scratch / "copy";
};

TEST_P(TrustedCopy, CopiesOnlyASourceNoOtherUserCanSwap) {
  const std::string source = GetParam().place(Scratch);
  if (source.empty()) GTEST_SKIP() << "this user cannot set the source up (giving a file away needs root)";
  WriteFile(Destination, "earlier copy", 0700);

  const bool copied = tk::CopyTrustedFile(source.c_str(), Destination.c_str(), false);

  EXPECT_EQ(copied, GetParam().trusted);
  EXPECT_EQ(ReadFile(Destination), GetParam().trusted ? "build" : "earlier copy");
  EXPECT_EQ(ModeOf(Destination), 0700u);
}

std::string SourceIn(const std::string& folder, unsigned folderMode, unsigned sourceMode) {
  MakeFolder(folder, folderMode);
  WriteFile(folder + "/build", "build", sourceMode);
  return folder + "/build";
}

INSTANTIATE_TEST_SUITE_P(
    Places, TrustedCopy,
    ::testing::Values(
        SourcePlaceCase{"PrivateFolder", [](const ScratchFolder& s) { return SourceIn(s / "f", 0700, 0644); }, true},
        SourcePlaceCase{"StickyFolder", [](const ScratchFolder& s) { return SourceIn(s / "f", 01777, 0644); }, true},
        SourcePlaceCase{"ReachedThroughALinkIntoAClosedFolder",
                        [](const ScratchFolder& s) {
                          fs::create_symlink(SourceIn(s / "f", 0755, 0644), s / "link");
                          return s / "link";
                        },
                        true},
        SourcePlaceCase{"ReachedThroughARelativeLink",
                        [](const ScratchFolder& s) {
                          SourceIn(s / "f", 0755, 0644);
                          fs::create_symlink("f/build", s / "link");
                          return s / "link";
                        },
                        true},
        // The link's target is longer than a first guess at its length would hold.
        SourcePlaceCase{"ReachedThroughALinkWithALongTarget",
                        [](const ScratchFolder& s) {
                          fs::create_symlink(SourceIn(s / std::string(250, 'f'), 0755, 0644), s / "link");
                          return s / "link";
                        },
                        true},
        SourcePlaceCase{"FolderWritableByAll", [](const ScratchFolder& s) { return SourceIn(s / "f", 0777, 0644); },
                        false},
        SourcePlaceCase{"ReachedThroughALinkIntoAFolderWritableByAll",
                        [](const ScratchFolder& s) {
                          fs::create_symlink(SourceIn(s / "open", 0777, 0644), s / "link");
                          return s / "link";
                        },
                        false},
        SourcePlaceCase{"SourceWritableByGroup", [](const ScratchFolder& s) { return SourceIn(s / "f", 0700, 0664); },
                        false},
        // Only a folder's sticky bit keeps others from swapping its entries; on a file it means nothing.
        SourcePlaceCase{"SourceWritableByAllWithTheStickyBit",
                        [](const ScratchFolder& s) { return SourceIn(s / "f", 0700, 01666); }, false},
        SourcePlaceCase{"SourceOfAnotherUser",
                        [](const ScratchFolder& s) {
                          const std::string source = SourceIn(s / "f", 0755, 0644);
                          return GiveToAnotherUser(source) ? source : std::string();
                        },
                        false},
        // A relative name is looked up from wherever the current folder is.
        SourcePlaceCase{"RelativeName",
                        [](const ScratchFolder& s) {
                          SourceIn(s / "f", 0700, 0644);
                          return std::string("f/build");
                        },
                        false},
        // Even one that leads through enough ".." to the very source a trusted absolute name reaches.
        SourcePlaceCase{"RelativeNameOfATrustedSource",
                        [](const ScratchFolder& s) {
                          const std::string source = SourceIn(s / "f", 0700, 0644);
                          std::string upToRoot;
                          for (char c : s.Path())
                            if (c == '/') upToRoot += "../";
                          const std::string name = upToRoot + source.substr(1);
                          EXPECT_TRUE(fs::equivalent(name, source)) << "the name does not lead to the source";
                          return name;
                        },
                        false},
        // Refused without waiting for a writer.
        SourcePlaceCase{"FifoInAPrivateFolder",
                        [](const ScratchFolder& s) {
                          MakeFolder(s / "f", 0700);
                          return mkfifo((s / "f/build").c_str(), 0600) == 0 ? s / "f/build" : std::string();
                        },
                        false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
