#pragma once
// The program's main window shown and active, with the focus on its board image, without the
// supporter that would bring up the Help window.
#include <gtest/gtest.h>

#include <memory>

#include "SetupCtrls/board/BoardImage.h"
#include "template/MainForm.h"
#include "toolkit/windowing/Application.h"
#include "toolkit/windowing/Testing.h"

class FocusedBoard : public ::testing::Test {
 protected:
  void SetUp() override {
    TMainForm* created = nullptr;
    tk::Application->CreateForm(created);
    form.reset(created);
    delete form->FindComponent("SetSup");
    form->Show();
    form->SetFocus();
    ASSERT_TRUE(tk::testing::RunUntil([&] { return form->Active(); }, 2000));
    form->BoardImage1->SetFocus();
    ASSERT_TRUE(tk::testing::RunUntil([&] { return form->BoardImage1->Focused(); }, 2000));
  }
  std::unique_ptr<TMainForm> form;
};
