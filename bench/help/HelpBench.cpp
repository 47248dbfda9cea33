// Times the Help window's coming up by itself: from the first idle moment, when the setup
// supporter builds its windows and arms its 100 ms timer, until the Help window is shown and the
// window system shows it. One run per process, since a program has one main window; prints the
// milliseconds. bench/help/measure-help.sh runs it several times.
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "SetupCtrls/supporter/SetupSupporter.h"
#include "SetupCtrls/windows/HelpForm.h"
#include "template/MainForm.h"
#include "toolkit/windowing/Application.h"
#include "toolkit/windowing/Testing.h"

using namespace tk;
using Clock = std::chrono::steady_clock;

int main() {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  TApplication application;
  Application->Initialize();
  Application->CreateForm(MainForm);
  MainForm->Show();
  // The creation hook installed the supporter's idle routine; note when it first runs.
  Clock::time_point idle{};
  const TIdleEvent supporter = Application->OnIdle;
  Application->OnIdle = [&idle, supporter](TObject* sender, bool& done) {
    idle = Clock::now();
    const TIdleEvent handler = supporter;  // the routine removes this wrapper from the event
    handler(sender, done);
  };
  auto helpShown = [] {
    THelpForm* help = MainForm->SetSup->HelpForm();
    return help && help->Visible() && testing::IsExposed(help);
  };
  if (!testing::RunUntil(helpShown, 5000) || idle == Clock::time_point{}) {
    std::fprintf(stderr, "the Help window did not come up\n");
    return 1;
  }
  std::printf("%.1f\n", std::chrono::duration<double, std::milli>(Clock::now() - idle).count());
  return 0;
}
