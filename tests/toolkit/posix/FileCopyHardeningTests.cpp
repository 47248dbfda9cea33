// CopyFileA against what may already stand at either end of the copy, or at the name it is
// written under first: a FIFO, a hard or symbolic link to somebody's file, a folder.
#include "TestSupport.h"

#include "toolkit/services/SystemServices.h"
#include "toolkit/services/SystemServicesTesting.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <optional>
#include <set>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class CopyFileHardening : public ::testing::Test {
 protected:
  // Copies on another thread. When the copy is still blocked after a generous bound, the FIFO's
  // other end is opened so it can finish, and the answer is nullopt.
  std::optional<bool> CopyUnlessItBlocks(const std::string& fifo, int otherEnd) {
    auto copy =
        std::async(std::launch::async, [this] { return tk::CopyFileA(Source.c_str(), Destination.c_str(), false); });
    if (copy.wait_for(std::chrono::seconds(2)) == std::future_status::ready) return copy.get();
    const int unblock = open(fifo.c_str(), otherEnd | O_NONBLOCK);
    copy.wait();
    if (unblock >= 0) close(unblock);
    return std::nullopt;
  }

  std::set<std::string> Entries() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(Scratch.Path())) names.insert(entry.path().filename().string());
    return names;
  }

  ScratchFolder Scratch;
  SeamGuard Seams;
  std::string Source = Scratch / "source";
  std::string Destination = Scratch / "destination";
};

TEST_F(CopyFileHardening, FifoAsTheSourceFailsAtOnceAndLeavesTheDestinationAlone) {
  ASSERT_EQ(mkfifo(Source.c_str(), 0600), 0);
  WriteFile(Destination, "earlier copy", 0700);

  const std::optional<bool> copied = CopyUnlessItBlocks(Source, O_WRONLY);

  ASSERT_TRUE(copied.has_value()) << "the copy waited for a writer on the FIFO";
  EXPECT_FALSE(*copied);
  EXPECT_EQ(ReadFile(Destination), "earlier copy");
}

TEST_F(CopyFileHardening, FifoAtTheDestinationIsReplacedWithoutWaitingForAReader) {
  WriteFile(Source, "copy", 0755);
  ASSERT_EQ(mkfifo(Destination.c_str(), 0600), 0);

  const std::optional<bool> copied = CopyUnlessItBlocks(Destination, O_RDONLY);

  ASSERT_TRUE(copied.has_value()) << "the copy waited for a reader on the FIFO";
  EXPECT_TRUE(*copied);
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(Destination)));
  EXPECT_EQ(ReadFile(Destination), "copy");
}

TEST_F(CopyFileHardening, HardLinkAtTheDestinationIsReplacedAndItsFileLeftAlone) {
  WriteFile(Source, "copy", 0755);
  const std::string victim = Scratch / "victim";
  WriteFile(victim, "left alone", 0644);
  fs::create_hard_link(victim, Destination);

  EXPECT_FALSE(tk::CopyFileA(Source.c_str(), Destination.c_str(), true));
  EXPECT_EQ(ReadFile(Destination), "left alone");

  ASSERT_TRUE(tk::CopyFileA(Source.c_str(), Destination.c_str(), false));
  EXPECT_EQ(ReadFile(Destination), "copy");
  EXPECT_EQ(ModeOf(Destination), 0700u);
  EXPECT_EQ(ReadFile(victim), "left alone");
  EXPECT_EQ(ModeOf(victim), 0644u);
  EXPECT_EQ(fs::hard_link_count(victim), 1u);
}

// The copy is written under a name of its own first; that name must never outlive the call.
TEST_F(CopyFileHardening, NoPartialFileIsLeftBehind) {
  WriteFile(Source, "copy", 0755);
  MakeFolder(Destination, 0700);
  WriteFile(Destination + "/inside", "", 0600);

  EXPECT_FALSE(tk::CopyFileA(Source.c_str(), Destination.c_str(), false)) << "a folder is not replaced";
  EXPECT_EQ(Entries(), (std::set<std::string>{"source", "destination"}));

  const std::string fresh = Scratch / "fresh";
  EXPECT_TRUE(tk::CopyFileA(Source.c_str(), fresh.c_str(), true));
  EXPECT_EQ(Entries(), (std::set<std::string>{"source", "destination", "fresh"}));
}

// Whoever guesses the name the copy is first written under may put something there beforehand:
// the copy neither writes through it nor takes it over, but moves on to a name nobody holds.
TEST_F(CopyFileHardening, NamesSomebodyHoldsAreNeitherWrittenThroughNorTakenOver) {
  WriteFile(Source, "copy", 0755);
  const std::string victim = Scratch / "victim";
  WriteFile(victim, "left alone", 0644);
  const std::string plantedLink = Scratch / ".destination.00000001";
  const std::string plantedFile = Scratch / ".destination.00000002";
  fs::create_symlink(victim, plantedLink);
  WriteFile(plantedFile, "somebody's", 0644);
  unsigned next = 1;
  tk::testing::SetCopyNameSource([&next] { return next++; });

  ASSERT_TRUE(tk::CopyFileA(Source.c_str(), Destination.c_str(), false));

  EXPECT_EQ(ReadFile(Destination), "copy");
  EXPECT_EQ(ModeOf(Destination), 0700u);
  EXPECT_EQ(ReadFile(victim), "left alone");
  EXPECT_EQ(ModeOf(victim), 0644u);
  EXPECT_TRUE(IsSymbolicLink(plantedLink));
  EXPECT_EQ(ReadFile(plantedFile), "somebody's");
  EXPECT_EQ(ModeOf(plantedFile), 0644u);
  EXPECT_EQ(Entries(), (std::set<std::string>{"source", "destination", "victim", ".destination.00000001",
                                              ".destination.00000002"}));
}

TEST_F(CopyFileHardening, CopyFailsAndWritesNothingWhenEveryNameItTriesIsTaken) {
  WriteFile(Source, "copy", 0755);
  WriteFile(Destination, "earlier copy", 0700);
  const std::string planted = Scratch / ".destination.0000abcd";
  WriteFile(planted, "somebody's", 0644);
  tk::testing::SetCopyNameSource([] { return 0xabcdu; });

  EXPECT_FALSE(tk::CopyFileA(Source.c_str(), Destination.c_str(), false));

  EXPECT_EQ(ReadFile(Destination), "earlier copy");
  EXPECT_EQ(ReadFile(planted), "somebody's");
  EXPECT_EQ(ModeOf(planted), 0644u);
  EXPECT_EQ(Entries(), (std::set<std::string>{"source", "destination", ".destination.0000abcd"}));
}

}  // namespace
