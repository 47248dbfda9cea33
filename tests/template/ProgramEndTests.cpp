// The program run as main() runs it, ended through File > Exit while the Help window is open: the
// application's loop ends, every form goes with the application, and nothing crashes on the way.
// The loop runs once a process, so these tests have a program of their own.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <cstdlib>
#include <vector>

#include "SetupCtrls/supporter/SetupSupporter.h"
#include "SetupCtrls/windows/HelpForm.h"
#include "template/MainForm.h"
#include "toolkit/component/WeakRef.h"
#include "toolkit/services/Dialogs.h"
#include "toolkit/windowing/Application.h"
#include "toolkit/windowing/Screen.h"
#include "toolkit/windowing/Testing.h"

using namespace tk;

namespace {

TEST(ProgramEnd, FileExitWhileTheHelpWindowIsOpenEndsTheLoopAndFreesEveryForm) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  std::vector<TWeakRef<TCustomForm>> forms;
  bool exitChosen = false, loopGaveUp = false;
  int helpCloses = 0;
  {
    TApplication application;
    // Whatever the machine's cards, a message box on the way is answered.
    tk::testing::SetMessageBoxResponder([](const tk::testing::TMessageBoxRequest&) { return IDOK; });
    Application->CreateForm(MainForm);
    {
      // As a user would: once the Help window has come up by itself over the main window, File > Exit.
      QTimer user;
      user.setInterval(10);
      QObject::connect(&user, &QTimer::timeout, [&] {
        THelpForm* help = MainForm->SetSup->HelpForm();
        if (!help || !help->Visible() || !tk::testing::IsExposed(MainForm) || !tk::testing::IsExposed(help)) return;
        user.stop();
        for (int i = 0; i < Screen->FormCount(); ++i) forms.emplace_back(Screen->Forms(i));
        help->OnClose = [&](TObject*, TCloseAction&) { ++helpCloses; };
        exitChosen = true;
        MainForm->Exit2->Click();
      });
      user.start();
      // A loop that does not end fails the test instead of hanging it.
      QTimer deadline;
      deadline.setSingleShot(true);
      QObject::connect(&deadline, &QTimer::timeout, [&] {
        loopGaveUp = true;
        QCoreApplication::exit(1);
      });
      deadline.start(10000);

      Application->Run();

      ASSERT_TRUE(exitChosen) << "the Help window never came up";
      EXPECT_FALSE(loopGaveUp) << "the loop went on after File > Exit";
      // Ending asks no other window to close: asked, the Help window refuses by hiding, and
      // whether the loop then ends depends on the order Qt happens to ask the windows in.
      EXPECT_EQ(helpCloses, 0);
      EXPECT_TRUE(Application->Terminated());
    }
    ASSERT_GE(forms.size(), 2u);
    tk::testing::SetMessageBoxResponder(nullptr);
  }
  for (const auto& form : forms) EXPECT_EQ(form.Get(), nullptr) << "a form outlived the application";
  EXPECT_EQ(Screen->FormCount(), 0);
  EXPECT_EQ(MainForm, nullptr);
}

}  // namespace
