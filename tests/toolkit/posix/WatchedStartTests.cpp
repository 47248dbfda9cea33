// A watched start hands the program's end to the message loop: its exit status, 128 + the
// signal's number when a signal ended it, once, on the loop's thread; a start that fails
// answers its error and reports no end.
#include "TestSupport.h"

#include "toolkit/services/SystemServices.h"
#include "toolkit/windowing/Testing.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int EndTimeoutMs = 10000;

class WatchedStart : public ::testing::Test {
 protected:
  // Starts a shell script with this body, recording each end reported.
  std::intptr_t Start(const std::string& body, unsigned mode = 0755) {
    const std::string program = Scratch / ("program" + std::to_string(++Programs));
    WriteFile(program, "#!/bin/sh\n" + body + "\n", mode);
    return tk::ShellExecuteWatched("open", program.c_str(), nullptr, Scratch.Path().c_str(), [this](int exitStatus) {
      Ends.push_back(exitStatus);
      OnLoopThread = OnLoopThread && std::this_thread::get_id() == LoopThread;
    });
  }

  bool WaitForEnds(size_t count) {
    return tk::testing::RunUntil([&] { return Ends.size() >= count; }, EndTimeoutMs);
  }

  ScratchFolder Scratch;
  int Programs = 0;
  std::vector<int> Ends;
  const std::thread::id LoopThread = std::this_thread::get_id();
  bool OnLoopThread = true;
};

TEST_F(WatchedStart, ReportsHowTheProgramEndedOnceFromTheLoop) {
  const struct {
    const char* what;
    const char* body;
    int exitStatus;
  } cases[] = {
      {"ends well", "exit 0", 0},
      {"ends with an error", "exit 5", 5},
      {"killed by a signal", "kill -KILL $$", 128 + 9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Ends.clear();

    EXPECT_GT(Start(c.body), 32);

    ASSERT_TRUE(WaitForEnds(1));
    tk::testing::ProcessPendingEvents();
    EXPECT_EQ(Ends, std::vector<int>{c.exitStatus});
  }
  EXPECT_TRUE(OnLoopThread);
}

// The program that ran after the refused one is the only end reported.
TEST_F(WatchedStart, FailedStartAnswersItsErrorAndReportsNoEnd) {
  EXPECT_EQ(Start("exit 0", 0644), tk::SE_ERR_ACCESSDENIED);
  EXPECT_GT(Start("exit 7"), 32);

  ASSERT_TRUE(WaitForEnds(1));
  tk::testing::ProcessPendingEvents();
  EXPECT_EQ(Ends, std::vector<int>{7});
}

}  // namespace
