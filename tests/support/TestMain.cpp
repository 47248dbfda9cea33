// Test entry for everything that needs the toolkit running: one application object for the
// whole test program, as in the real program.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

#include "toolkit/services/Dialogs.h"
#include "toolkit/windowing/Application.h"
#include "toolkit/windowing/Testing.h"

namespace {

// On the offscreen platform nobody can answer a message box, so a box that a test did not set
// out to answer would wait for ever: it fails the test instead. It is answered OK when OK is its
// only button, else Cancel, so that a calibration's Retry/Cancel box ends its loop. A test's own
// responder takes over until the test ends.
class TUnansweredMessageBoxes : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    tk::testing::SetMessageBoxResponder([](const tk::testing::TMessageBoxRequest& request) {
      ADD_FAILURE() << "a message box came up that the test does not answer: \"" << request.Caption << "\": \""
                    << request.Text << "\"";
      const unsigned buttons = request.Flags & 0xF;
      return buttons == tk::MB_OK ? tk::IDOK : tk::IDCANCEL;
    });
  }
};

}  // namespace

int main(int argc, char** argv) {
  // Listing the tests at build time happens without a display too.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  ::testing::InitGoogleTest(&argc, argv);
  tk::TApplication application;
  if (std::string_view(std::getenv("QT_QPA_PLATFORM")) == "offscreen")
    ::testing::UnitTest::GetInstance()->listeners().Append(new TUnansweredMessageBoxes);
  return RUN_ALL_TESTS();
}
