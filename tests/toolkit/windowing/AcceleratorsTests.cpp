// How a caption's accelerator marks are taken out of the text drawn.

#include <gtest/gtest.h>

#include "toolkit/windowing/Accelerators.h"

using namespace tk;

namespace {

TEST(Accelerators, SingleAmpersandsAreDroppedAndDoubleOnesStayAsOne) {
  struct {
    const char* Caption;
    const char* Drawn;
  } cases[] = {{"&Termination", "Termination"},
               {"On Port &A", "On Port A"},
               {"A&&B", "A&B"},
               {"&&&x", "&x"},
               {"end&", "end"},
               {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(StripAccelerators(c.Caption), c.Drawn) << c.Caption;
}

}  // namespace
