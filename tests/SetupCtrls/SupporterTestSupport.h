#pragma once
// A main window for the setup supporter's tests: a plain form made the application's main form,
// carrying a supporter with the product settings of the real program. Message boxes are
// answered and recorded; every seam a test touches is put back afterwards.

#include <gtest/gtest.h>

#include "SetupCtrls/supporter/SetupSupporter.h"
#include "toolkit/windowing/Form.h"

class SupporterTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs the loop until the supporter's deferred set-up has happened (the first idle moment).
  void RunFirstIdle();
  bool TimerRuns() const;
  int ErrorReports() const;

  tk::TForm* main = nullptr;
  TSetupSupporter* supporter = nullptr;
};
