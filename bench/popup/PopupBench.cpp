// Times the pointer's arrival on the termination circle of the real main window until its popup
// is on screen: the first time, when the circle builds the popup (moving the panel in, making the
// buttons, the memo and the status bar), and again, when it shows the hidden popup. Two
// baselines, measured in the same rounds of the same run: a toolkit form of the popup's size with
// nothing in it, shown once, and a plain Qt tool window of the popup's size with plain Qt children
// like the popup's (a read-only text box, three buttons, a status line), shown, hidden and shown
// again, the fair baseline of the popup's showing again. "On screen" means shown and the event
// queue drained once, so the window has been painted.
//   popup_bench                                   offscreen
//   cmake --build build --target measure-popup    on Xvfb with openbox (QT_QPA_PLATFORM=xcb and
//                                                 scripts/virtual-display.sh), where the window
//                                                 manager's round trips count
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QWidget>
#include <QWindow>

#include "SetupCtrls/board/BoardHighlight.h"
#include "SetupCtrls/supporter/SetupSupporter.h"
#include "SetupCtrls/windows/HelpForm.h"
#include "template/MainForm.h"
#include "toolkit/windowing/Application.h"
#include "toolkit/windowing/Form.h"
#include "toolkit/windowing/Screen.h"
#include "toolkit/windowing/Testing.h"

using namespace tk;

namespace {

using Clock = std::chrono::steady_clock;

struct TCost {
  double Wall, Cpu;  // microseconds
};

// The process's CPU time (every thread), in microseconds.
double CpuMicroseconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

// Time and CPU of the work until the window it shows is exposed and its queued paint is done.
// The loop spins rather than waits, so the time is not rounded up to a wake-up period; the spin
// counts as CPU alike for the popup and the plain windows.
TCost Measure(const std::function<void()>& work, const std::function<bool()>& exposed) {
  const auto start = Clock::now();
  const double cpuStart = CpuMicroseconds();
  work();
  for (;;) {
    testing::ProcessPendingEvents();
    if (exposed()) break;
    if (Clock::now() - start > std::chrono::seconds(5)) std::fprintf(stderr, "no window came up\n"), std::exit(1);
  }
  testing::ProcessPendingEvents();
  return {std::chrono::duration<double, std::micro>(Clock::now() - start).count(), CpuMicroseconds() - cpuStart};
}

bool Exposed(const QWidget& window) { return window.windowHandle() && window.windowHandle()->isExposed(); }

// The popup's size and controls, laid out as the popup lays out its own, made of plain Qt widgets.
class TPlainToolWindow : public QWidget {
 public:
  TPlainToolWindow() : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint) {
    constexpr int width = 209, height = 198, buttonWidth = 58, buttonHeight = 25, margin = 6, statusHeight = 19;
    setWindowTitle("Plain tool window");
    resize(width, height);
    const int buttonTop = height - statusHeight - buttonHeight;
    auto* text = new QPlainTextEdit("Termination is off on every port.", this);
    text->setReadOnly(true);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text->setGeometry(margin, margin, width - 2 * margin, buttonTop - 2 * margin);
    const int lefts[] = {margin, (width - buttonWidth) / 2, width - buttonWidth - margin};
    const char* captions[] = {"Previous", "Next", "Done"};
    for (int i = 0; i < 3; ++i) {
      auto* button = new QPushButton(captions[i], this);
      button->setGeometry(lefts[i], buttonTop, buttonWidth, buttonHeight);
    }
    auto* status = new QStatusBar(this);
    status->setSizeGripEnabled(false);
    status->setGeometry(0, height - statusHeight, width, statusHeight);
  }
};

double Median(std::vector<double> times) {
  std::nth_element(times.begin(), times.begin() + static_cast<long>(times.size() / 2), times.end());
  return times[times.size() / 2];
}

TCustomForm* ShownPopup(const std::string& caption) {
  for (int i = 0; i < Screen->FormCount(); ++i)
    if (Screen->Forms(i)->Caption() == caption && Screen->Forms(i)->Visible()) return Screen->Forms(i);
  return nullptr;
}

TPoint CentreOnScreen(const TControl* control) {
  return control->ClientToScreen({control->Width() / 2, control->Height() / 2});
}

struct TRound {
  TCost Plain, First, Again, ToolFirst, ToolAgain;
};

// One main window: a plain window shown, the popup built and shown, hidden, shown again.
TRound MeasureRound() {
  TRound round{};
  // Made as the program makes it, so it is the main window the set-up and the popups look for.
  TMainForm* created = nullptr;
  Application->CreateForm(created);
  const std::unique_ptr<TMainForm> form(created);
  form->SetWindowState(wsNormal);
  form->Show();
  // The circles take their looks and menu entries at their first paint.
  testing::RunUntil([&] { return form->IENHighlight->Initialized(); }, 5000);
  // The start-up brings up the Help window from a timer: it must not land in a measurement, nor
  // stay over the circle, as it would on a display.
  testing::RunUntil([&] { return form->SetSup->HelpForm() && !form->SetSup->HelpPending(); }, 5000);
  form->SetSup->HelpForm()->Hide();
  testing::RunUntil([&] { return !testing::IsExposed(form->SetSup->HelpForm()); }, 5000);
  const TPoint away = form->ClientToScreen({2, 2});
  testing::MovePointer(away);

  TForm plain(nullptr);
  plain.SetBorderStyle(bsSizeToolWin);
  plain.SetFormStyle(fsStayOnTop);
  plain.SetClientSize(209, 198);
  round.Plain = Measure([&] { plain.Show(); }, [&] { return testing::IsExposed(&plain); });
  plain.Hide();
  testing::RunUntil([&] { return !testing::IsExposed(&plain); }, 5000);

  const TPoint circle = CentreOnScreen(form->IENHighlight);
  auto popup = [] { return ShownPopup("Termination"); };
  auto popupExposed = [&] { return popup() && testing::IsExposed(popup()); };
  round.First = Measure([&] { testing::MovePointer(circle); }, popupExposed);
  TCustomForm* built = popup();
  const TPoint popupPlace{built->Left(), built->Top()};
  testing::MovePointer(away);
  testing::RunUntil([&] { return !testing::IsExposed(built); }, 5000);
  if (popup()) std::fprintf(stderr, "the popup did not close\n"), std::exit(1);
  round.Again = Measure([&] { testing::MovePointer(circle); }, popupExposed);
  testing::MovePointer(away);
  testing::RunUntil([&] { return !testing::IsExposed(built); }, 5000);

  // Where the popup came up, so that the window manager places both alike.
  TPlainToolWindow tool;
  tool.move(popupPlace.X, popupPlace.Y);
  round.ToolFirst = Measure([&] { tool.show(); }, [&] { return Exposed(tool); });
  tool.hide();
  testing::RunUntil([&] { return !Exposed(tool); }, 5000);
  round.ToolAgain = Measure([&] { tool.show(); }, [&] { return Exposed(tool); });
  return round;
}

}  // namespace

int main() {
  // Offscreen unless a display is chosen, like the tests.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  TApplication application;
  std::vector<TRound> rounds;
  MeasureRound();  // warms caches, fonts and Qt's lazily made objects
  for (int i = 0; i < 9; ++i) rounds.push_back(MeasureRound());
  auto median = [&](TCost TRound::*which, double TCost::*part) {
    std::vector<double> values;
    for (const TRound& round : rounds) values.push_back(round.*which.*part);
    return Median(values);
  };
  const double wall = median(&TRound::Plain, &TCost::Wall), cpu = median(&TRound::Plain, &TCost::Cpu);
  std::printf("%-40s %10s %7s %10s %7s\n", "median of 9 rounds", "time (us)", "ratio", "CPU (us)", "ratio");
  const struct {
    const char* Name;
    TCost TRound::*Which;
  } rows[] = {{"toolkit form of the popup's size", &TRound::Plain},
              {"popup, first time (built)", &TRound::First},
              {"popup, again (shown hidden)", &TRound::Again},
              {"plain Qt tool window, first time", &TRound::ToolFirst},
              {"plain Qt tool window, again", &TRound::ToolAgain}};
  for (const auto& row : rows) {
    const double w = median(row.Which, &TCost::Wall), c = median(row.Which, &TCost::Cpu);
    std::printf("%-40s %10.0f %7.2f %10.0f %7.2f\n", row.Name, w, w / wall, c, c / cpu);
  }
  // The paired ratio: each round's popup against that round's tool window.
  std::vector<double> wallRatios, cpuRatios;
  for (const TRound& round : rounds) {
    wallRatios.push_back(round.Again.Wall / round.ToolAgain.Wall);
    cpuRatios.push_back(round.Again.Cpu / round.ToolAgain.Cpu);
  }
  std::printf("popup again / plain Qt tool window again, median of the rounds' ratios: time %.2f, CPU %.2f\n",
              Median(wallRatios), Median(cpuRatios));
  std::printf("(ratio columns: against the toolkit form of the popup's size; platform %s)\n",
              getenv("QT_QPA_PLATFORM"));
  return 0;
}
