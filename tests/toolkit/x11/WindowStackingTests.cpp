// Window stacking as a real window manager keeps it, on an X display (run through
// scripts/virtual-display.sh): the offscreen platform cannot raise a window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/Form.h"
#include "toolkit/Testing.h"
#include "toolkit/qt/QtWidgetBackend.h"

using namespace tk;

namespace {

// The client windows bottom to top, as the window manager lists them on the root window.
std::vector<unsigned long> StackingOrder() {
  std::vector<unsigned long> order;
  const std::unique_ptr<FILE, int (*)(FILE*)> xprop(popen("xprop -root _NET_CLIENT_LIST_STACKING", "r"), pclose);
  if (!xprop) return order;
  std::string text;
  char chunk[256];
  while (std::fgets(chunk, sizeof chunk, xprop.get())) text += chunk;
  for (std::size_t at = text.find("0x"); at != std::string::npos; at = text.find("0x", at + 2))
    order.push_back(std::stoul(text.substr(at), nullptr, 16));
  return order;
}

unsigned long WindowOf(TCustomForm& form) { return QtBackendOf(&form)->Widget()->winId(); }

bool Above(TCustomForm& upper, TCustomForm& lower) {
  const std::vector<unsigned long> order = StackingOrder();
  const auto up = std::find(order.begin(), order.end(), WindowOf(upper));
  const auto low = std::find(order.begin(), order.end(), WindowOf(lower));
  return up != order.end() && low != order.end() && up > low;
}

TEST(WindowStacking, ShowBringsAVisibleFormToTheFrontAndVisibleLeavesItWhereItIs) {
  TForm back(nullptr), front(nullptr);
  back.SetBounds(100, 100, 300, 200);
  front.SetBounds(150, 150, 300, 200);
  back.Show();
  ASSERT_TRUE(tk::testing::RunUntil([&] { return tk::testing::IsExposed(&back); }, 5000));
  front.Show();
  ASSERT_TRUE(tk::testing::RunUntil([&] { return tk::testing::IsExposed(&front) && Above(front, back); }, 5000));

  back.SetVisible(true);
  tk::testing::RunFor(300);
  EXPECT_TRUE(Above(front, back)) << "Visible on a visible form must not raise it";
  back.Show();
  EXPECT_TRUE(tk::testing::RunUntil([&] { return Above(back, front); }, 5000));
}

}  // namespace
