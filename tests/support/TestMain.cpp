// Test entry for everything that needs the toolkit running: one application object for the
// whole test program, as in the real program.
#include <gtest/gtest.h>

#include <cstdlib>

#include "toolkit/Application.h"

int main(int argc, char** argv) {
  // Listing the tests at build time happens without a display too.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  ::testing::InitGoogleTest(&argc, argv);
  tk::TApplication application;
  return RUN_ALL_TESTS();
}
