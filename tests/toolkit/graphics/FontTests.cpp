// How a font reports its changes to the control that uses it.

#include <gtest/gtest.h>

#include "toolkit/graphics/GraphicsObjects.h"

using namespace tk;

namespace {

TEST(Font, AnUpdateReportsOneChangeAtItsOutermostEndAndNoneWithoutAChange) {
  TFont font;
  int changes = 0;
  font.OnChange = [&](TObject*) { ++changes; };
  font.BeginUpdate();
  font.SetName(font.Name());
  font.EndUpdate();
  EXPECT_EQ(changes, 0);
  font.BeginUpdate();
  font.BeginUpdate();
  font.SetSize(18);
  font.SetColor(clBlack);
  font.EndUpdate();
  EXPECT_EQ(changes, 0);
  font.EndUpdate();
  EXPECT_EQ(changes, 1);
  font.SetSize(12);
  EXPECT_EQ(changes, 2);
}

}  // namespace
