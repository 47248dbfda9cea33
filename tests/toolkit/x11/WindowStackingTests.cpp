// Window stacking as a real window manager keeps it, on an X display (run through
// scripts/virtual-display.sh): the offscreen platform cannot raise a window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

#include "toolkit/qt/QtWidgetBackend.h"
#include "toolkit/services/Dialogs.h"
#include "toolkit/windowing/Application.h"
#include "toolkit/windowing/Form.h"
#include "toolkit/windowing/Testing.h"

using namespace tk;

namespace {

// The windows that a window property of the root window (none: of the window) lists.
std::vector<unsigned long> WindowsIn(const std::string& property, unsigned long window = 0) {
  std::vector<unsigned long> windows;
  const std::string command =
      "xprop " + (window ? "-id " + std::to_string(window) : std::string("-root")) + " " + property;
  const std::unique_ptr<FILE, int (*)(FILE*)> xprop(popen(command.c_str(), "r"), pclose);
  if (!xprop) return windows;
  std::string text;
  char chunk[256];
  while (std::fgets(chunk, sizeof chunk, xprop.get())) text += chunk;
  for (std::size_t at = text.find("0x"); at != std::string::npos; at = text.find("0x", at + 2))
    windows.push_back(std::stoul(text.substr(at), nullptr, 16));
  return windows;
}

// The client windows bottom to top, as the window manager lists them on the root window.
std::vector<unsigned long> StackingOrder() { return WindowsIn("_NET_CLIENT_LIST_STACKING"); }

// The window that a window is a transient of (WM_TRANSIENT_FOR), or 0.
unsigned long TransientFor(unsigned long window) {
  const std::vector<unsigned long> windows = WindowsIn("WM_TRANSIENT_FOR", window);
  return windows.empty() ? 0 : windows.front();
}

// The X window as it is now: a change of window type gives the window a new one.
unsigned long WindowOf(TCustomForm& form) { return QtBackendOf(&form)->Widget()->windowHandle()->winId(); }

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

// Every other window belongs to the main form's window, whose transient it is: window managers
// keep it above the main window and group it with it, also after its flags gave it a new
// native window. A message box belongs to the main window too.
TEST(WindowStacking, SecondaryWindowsAreTransientsOfTheMainForm) {
  TForm* main = nullptr;
  Application->CreateForm(main);
  ASSERT_EQ(Application->MainForm(), main);
  main->SetBounds(50, 50, 500, 400);
  // Shown before the main form has ever been.
  TForm second(nullptr);
  second.SetBounds(100, 100, 200, 150);
  second.Show();
  main->Show();
  ASSERT_TRUE(tk::testing::RunUntil([&] { return tk::testing::IsExposed(main); }, 5000));
  const auto belongsToMain = [&] { return TransientFor(WindowOf(second)) == WindowOf(*main); };
  EXPECT_TRUE(tk::testing::RunUntil(belongsToMain, 5000)) << "transient for " << TransientFor(WindowOf(second));
  EXPECT_EQ(TransientFor(WindowOf(*main)), 0u);

  second.SetBorderStyle(bsSizeToolWin);
  second.SetFormStyle(fsStayOnTop);
  EXPECT_TRUE(tk::testing::RunUntil(belongsToMain, 5000)) << "transient for " << TransientFor(WindowOf(second));

  // Read from inside the box's own loop, which closing the box ends.
  unsigned long boxOwner = 0;
  QTimer::singleShot(0, [&] {
    for (QWidget* box : QApplication::topLevelWidgets()) {
      if (!qobject_cast<QMessageBox*>(box)) continue;
      tk::testing::RunUntil([&] { return TransientFor(box->winId()) != 0; }, 5000);
      boxOwner = TransientFor(box->winId());
      box->close();
    }
  });
  MessageBox("Text", "Caption", MB_OK);
  EXPECT_EQ(boxOwner, WindowOf(*main));
  delete main;
}

}  // namespace
