#include "TestSupport.h"

#include "toolkit/services/SystemServices.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

class CopyFile : public ::testing::Test {
 protected:
  ScratchFolder Scratch;
  std::string Source = Scratch / "source";
  std::string Destination = Scratch / "destination";
};

struct ModeCase {
  const char* name;
  unsigned sourceMode;
  unsigned copyMode;
};

class CopyFileMode : public CopyFile, public ::testing::WithParamInterface<ModeCase> {};

// The copy is made to be started by the user: whatever the build was shipped with, never more.
TEST_P(CopyFileMode, CopyIsPrivateAndStartableWhateverTheSourceMode) {
  WriteFile(Source, "#!/bin/sh\n", GetParam().sourceMode);

  ASSERT_TRUE(tk::CopyFileA(Source.c_str(), Destination.c_str(), false));

  EXPECT_EQ(ReadFile(Destination), "#!/bin/sh\n");
  EXPECT_EQ(ModeOf(Destination), GetParam().copyMode);
}

INSTANTIATE_TEST_SUITE_P(Modes, CopyFileMode,
                         ::testing::Values(ModeCase{"Program0755", 0755, 0700}, ModeCase{"Private0700", 0700, 0700},
                                           ModeCase{"Data0644", 0644, 0700}, ModeCase{"ReadOnly0400", 0400, 0700},
                                           ModeCase{"SetUid4755", 04755, 0700}, ModeCase{"SetGid2750", 02750, 0700},
                                           ModeCase{"Open0777", 0777, 0700}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CopyFile, OverwritesAnExistingFileUnlessAskedNotTo) {
  WriteFile(Source, "new", 0755);
  WriteFile(Destination, "old content", 0600);

  EXPECT_FALSE(tk::CopyFileA(Source.c_str(), Destination.c_str(), true));
  EXPECT_EQ(ReadFile(Destination), "old content");

  EXPECT_TRUE(tk::CopyFileA(Source.c_str(), Destination.c_str(), false));
  EXPECT_EQ(ReadFile(Destination), "new");
  EXPECT_EQ(ModeOf(Destination), 0700u);
}

TEST_F(CopyFile, CopiesContentLargerThanOneBufferExactly) {
  std::string content;
  for (unsigned i = 0; i < 300000; ++i) content += static_cast<char>(i * 7919u % 251);
  WriteFile(Source, content, 0755);

  ASSERT_TRUE(tk::CopyFileA(Source.c_str(), Destination.c_str(), false));
  EXPECT_EQ(ReadFile(Destination), content);
}

TEST_F(CopyFile, UnusableSourceFailsAndLeavesTheDestinationAlone) {
  WriteFile(Destination, "earlier copy", 0755);
  const std::string folder = Scratch / "folder";
  MakeFolder(folder, 0755);

  EXPECT_FALSE(tk::CopyFileA((Scratch / "missing").c_str(), Destination.c_str(), false));
  EXPECT_FALSE(tk::CopyFileA(folder.c_str(), Destination.c_str(), false));
  EXPECT_EQ(ReadFile(Destination), "earlier copy");

  const std::string fresh = Scratch / "fresh";
  EXPECT_FALSE(tk::CopyFileA((Scratch / "missing").c_str(), fresh.c_str(), false));
  EXPECT_FALSE(fs::exists(fresh));
}

TEST_F(CopyFile, LinkAtTheDestinationIsReplacedAndItsTargetLeftAlone) {
  WriteFile(Source, "copy", 0755);
  const std::string victim = Scratch / "victim";
  WriteFile(victim, "left alone", 0644);
  fs::create_symlink(victim, Destination);

  EXPECT_FALSE(tk::CopyFileA(Source.c_str(), Destination.c_str(), true));
  EXPECT_TRUE(IsSymbolicLink(Destination));

  EXPECT_TRUE(tk::CopyFileA(Source.c_str(), Destination.c_str(), false));
  EXPECT_FALSE(IsSymbolicLink(Destination));
  EXPECT_EQ(ReadFile(Destination), "copy");
  EXPECT_EQ(ReadFile(victim), "left alone");
  EXPECT_EQ(ModeOf(victim), 0644u);
}

// The link is what stands at the destination, not the source it leads to: it is replaced by a
// copy, and the source stays as it was.
TEST_F(CopyFile, LinkToTheSourceAtTheDestinationIsReplacedByACopy) {
  WriteFile(Source, "build", 0755);
  fs::create_symlink(Source, Destination);

  ASSERT_TRUE(tk::CopyFileA(Source.c_str(), Destination.c_str(), false));

  EXPECT_FALSE(IsSymbolicLink(Destination));
  EXPECT_EQ(ReadFile(Destination), "build");
  EXPECT_EQ(ModeOf(Destination), 0700u);
  EXPECT_EQ(ReadFile(Source), "build");
  EXPECT_EQ(ModeOf(Source), 0755u);
}

TEST_F(CopyFile, CopyOntoItselfFailsWithoutLosingTheContent) {
  WriteFile(Source, "precious", 0755);
  fs::create_hard_link(Source, Destination);

  EXPECT_FALSE(tk::CopyFileA(Source.c_str(), Source.c_str(), false));
  EXPECT_FALSE(tk::CopyFileA(Source.c_str(), Destination.c_str(), false));
  EXPECT_EQ(ReadFile(Source), "precious");
}

}  // namespace
