// A button's click and what its window shows.

#include <gtest/gtest.h>

#include <QPushButton>

#include "controls/ControlsTestSupport.h"
#include "toolkit/controls/Button.h"
#include "toolkit/windowing/Form.h"

using namespace tk;
using namespace controls_test;

namespace {

TEST(Button, ClickRunsOnClickAndTheWindowShowsCaptionAndDefault) {
  TForm form(nullptr);
  auto* button = new TButton(&form);
  button->SetParent(&form);
  button->SetCaption("&Done");
  button->SetDefault(true);
  int clicks = 0;
  button->OnClick = [&](TObject* sender) {
    EXPECT_EQ(sender, button);
    ++clicks;
  };
  button->Click();
  EXPECT_EQ(clicks, 1);
  auto* widget = QtWidgetOf<QPushButton>(button);
  EXPECT_EQ(widget->text().toStdString(), "&Done");
  EXPECT_TRUE(widget->isDefault());
  button->SetDefault(false);
  EXPECT_FALSE(widget->isDefault());
  EXPECT_EQ(button->Width(), 75);
  EXPECT_TRUE(button->TabStop());
}

}  // namespace
