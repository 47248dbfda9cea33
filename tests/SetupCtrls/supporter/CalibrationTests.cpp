// The calibration passes that the supporter's timer runs: the channels asked in order, the
// displays written, the two warnings and the end of a calibration.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "SupporterTestSupport.h"
#include "toolkit/controls/Button.h"
#include "toolkit/controls/Memo.h"
#include "toolkit/services/Dialogs.h"
#include "toolkit/windowing/Testing.h"

using namespace tk;
using Clock = std::chrono::steady_clock;

namespace {

long long MsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(to - from).count();
}

const char* const kFailureText =
    "Total A/D failure. The card may not be installed, or it may be installed at a different base address.";

// Where a test main window keeps one display's controls; the supporter holds these places.
struct TDisplayPlaces {
  TMemo* List = nullptr;
  TButton* Button = nullptr;
  TControl* Hide = nullptr;
};

class Calibration : public SupporterTest {
 protected:
  void SetUp() override {
    SupporterTest::SetUp();
    supporter->Calibration.OnStartButtonClick = [this](TObject*) { ++startClicks; };
    supporter->OnStopButtonClick = [this](TObject*) { ++stopClicks; };
    supporter->Calibration.SetOnBeginCalib([this](TObject* sender) {
      EXPECT_EQ(sender, supporter);
      passStarts.push_back(Clock::now());
    });
  }

  TMemo* NewList(int lines) {
    auto* list = new TMemo(main);
    list->SetParent(main);
    for (int i = 0; i < lines; ++i) list->Lines()->Add("old " + std::to_string(i));
    return list;
  }

  // A stop button, as whatever began the calibration would have made it.
  TButton* NewButton() {
    auto* button = new TButton(main);
    button->SetParent(main);
    button->SetCaption("Stop");
    button->OnClick = supporter->OnStopButtonClick;
    return button;
  }

  // Registers a display whose list holds the given number of lines.
  TDisplayPlaces& AddDisplay(int lines) {
    TDisplayPlaces& places = displays.emplace_back();
    places.List = NewList(lines);
    places.Button = NewButton();
    places.Hide = NewButton();
    supporter->Calibration.Displays.Add({&places.List, &places.Button, &places.Hide});
    return places;
  }

  // Answers "reading <n>" for every channel; the channels listed as good clear ItsAllBad.
  void AnswerReadings(std::vector<int> good) {
    supporter->Calibration.OnGetCalibString = [this, good](TObject* sender, std::uint8_t channel, bool& itsAllBad) {
      EXPECT_EQ(sender, supporter);
      asked.push_back(channel);
      for (int g : good)
        if (g == channel) itsAllBad = false;
      return "reading " + std::to_string(channel);
    };
  }

  bool RunUntilPasses(std::size_t count) {
    return tk::testing::RunUntil([&] { return passStarts.size() >= count; }, 5000);
  }

  static std::string Line(int channel) {
    return "Channel " + std::to_string(channel) + "\treading " + std::to_string(channel);
  }

  std::deque<TDisplayPlaces> displays;  // a deque keeps the places where they are
  std::vector<Clock::time_point> passStarts;
  std::vector<int> asked;
  int startClicks = 0;
  int stopClicks = 0;
};

TEST_F(Calibration, APassAsksEveryChannelInOrderAndWritesItsLineBeforeTheNextIsAsked) {
  TDisplayPlaces& first = AddDisplay(8);
  TDisplayPlaces& second = AddDisplay(10);
  std::vector<bool> flagOnEntry;
  std::vector<std::string> previousLine;
  supporter->Calibration.OnGetCalibString = [&](TObject*, std::uint8_t channel, bool& itsAllBad) {
    asked.push_back(channel);
    flagOnEntry.push_back(itsAllBad);
    if (channel > 0) previousLine.push_back(second.List->Lines()->Strings(channel - 1));
    if (channel == 5) itsAllBad = false;
    return "reading " + std::to_string(channel);
  };
  supporter->Calibration.SetRunning(true);
  ASSERT_TRUE(tk::testing::RunUntil([&] { return asked.size() >= 8; }, 5000));
  supporter->Calibration.SetRunning(false);

  EXPECT_EQ(asked, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  // One flag for the pass, set before the first channel and never set back by the supporter.
  EXPECT_EQ(flagOnEntry, (std::vector<bool>{true, true, true, true, true, true, false, false}));
  for (int channel = 0; channel < 7; ++channel) EXPECT_EQ(previousLine.at(channel), Line(channel));
  for (int channel = 0; channel < 8; ++channel) {
    EXPECT_EQ(first.List->Lines()->Strings(channel), Line(channel));
    EXPECT_EQ(second.List->Lines()->Strings(channel), Line(channel));
  }
  EXPECT_EQ(second.List->Lines()->Count(), 10);
  EXPECT_EQ(second.List->Lines()->Strings(8), "old 8");
  EXPECT_FALSE(first.Hide->Visible());
  EXPECT_FALSE(second.Hide->Visible());
  EXPECT_EQ(first.Button->Caption(), "Stop");
  EXPECT_EQ(ErrorReports(), 0);
}

TEST_F(Calibration, AUsableReadingKeepsThePassesComingEvery100Ms) {
  TDisplayPlaces& display = AddDisplay(8);
  AnswerReadings({3});
  supporter->Calibration.SetRunning(true);
  EXPECT_EQ(tk::testing::TimerPeriod(supporter->WindowHandle(), 1), 100u);
  ASSERT_TRUE(RunUntilPasses(1));
  // The supporter hides, and never shows again: the next pass hides once more.
  display.Hide->Show();
  ASSERT_TRUE(RunUntilPasses(3));
  supporter->Calibration.SetRunning(false);
  EXPECT_FALSE(display.Hide->Visible());
  EXPECT_GE(MsBetween(passStarts[0], passStarts[1]), 90);
  EXPECT_GE(MsBetween(passStarts[1], passStarts[2]), 90);
  EXPECT_EQ(ErrorReports(), 0);
}

TEST_F(Calibration, AnAllBadPassAsksWithTheTimerStoppedSoNoPassRunsWhileTheBoxIsOpen) {
  AddDisplay(8);
  AnswerReadings({});
  std::vector<bool> calibratingAtBox;
  std::vector<bool> timerAtBox;
  std::size_t passesWhileOpen = 0;
  int answers = 0;
  tk::testing::SetMessageBoxResponder([&](const tk::testing::TMessageBoxRequest&) {
    calibratingAtBox.push_back(supporter->Calibration.Running());
    timerAtBox.push_back(TimerRuns());
    const std::size_t before = passStarts.size();
    tk::testing::RunFor(250);
    passesWhileOpen += passStarts.size() - before;
    return ++answers == 1 ? IDRETRY : IDCANCEL;
  });
  supporter->Calibration.SetRunning(true);
  ASSERT_TRUE(tk::testing::RunUntil([&] { return answers == 2; }, 5000));

  ASSERT_EQ(passStarts.size(), 2u);
  EXPECT_EQ(passesWhileOpen, 0u);
  EXPECT_EQ(calibratingAtBox, (std::vector<bool>{false, false}));
  EXPECT_EQ(timerAtBox, (std::vector<bool>{false, false}));
  for (const auto& box : tk::testing::MessageBoxRequests()) {
    EXPECT_EQ(box.Text, kFailureText);
    EXPECT_EQ(box.Caption, "Total A/D failure");
    EXPECT_EQ(box.Flags, 0x50135u);
  }
  EXPECT_EQ(asked.size(), 16u);

  // Cancelled: the calibration is over.
  EXPECT_FALSE(supporter->Calibration.Running());
  EXPECT_FALSE(TimerRuns());
  tk::testing::RunFor(300);
  EXPECT_EQ(passStarts.size(), 2u);
}

TEST_F(Calibration, RetryBringsTheNextPassNoSoonerThan100MsAfterTheBoxCloses) {
  AddDisplay(8);
  AnswerReadings({});
  Clock::time_point closed;
  tk::testing::SetMessageBoxResponder([&](const tk::testing::TMessageBoxRequest&) {
    tk::testing::RunFor(150);
    if (passStarts.size() > 1) return IDCANCEL;
    closed = Clock::now();
    return IDRETRY;
  });
  supporter->Calibration.SetRunning(true);
  ASSERT_TRUE(RunUntilPasses(2));
  EXPECT_GE(MsBetween(closed, passStarts[1]), 90);
}

struct TEndCase {
  const char* Name;
  std::optional<bool> ChangeButtons;  // none: as the supporter was made
  const char* Caption;
  int StartClicks;
  int StopClicks;
};

class CalibrationEnd : public Calibration, public ::testing::WithParamInterface<TEndCase> {};

TEST_P(CalibrationEnd, CancelGivesEveryButtonTheStartRoleOnlyWhenChangeButtonsIsSet) {
  if (GetParam().ChangeButtons) supporter->Calibration.ChangeButtons = *GetParam().ChangeButtons;
  TDisplayPlaces& first = AddDisplay(8);
  TDisplayPlaces& second = AddDisplay(8);
  AnswerReadings({});
  tk::testing::SetMessageBoxResponder([](const tk::testing::TMessageBoxRequest&) { return IDCANCEL; });
  supporter->Calibration.SetRunning(true);
  ASSERT_TRUE(tk::testing::RunUntil([&] { return ErrorReports() == 1; }, 5000));
  EXPECT_FALSE(supporter->Calibration.Running());
  for (TDisplayPlaces* display : {&first, &second}) {
    EXPECT_EQ(display->Button->Caption(), GetParam().Caption);
    display->Button->Click();
  }
  EXPECT_EQ(startClicks, GetParam().StartClicks);
  EXPECT_EQ(stopClicks, GetParam().StopClicks);
}

INSTANTIATE_TEST_SUITE_P(Settings, CalibrationEnd,
                         ::testing::Values(TEndCase{"ChangeButtons", true, "Start", 2, 0},
                                           TEndCase{"KeepButtons", false, "Stop", 0, 2},
                                           TEndCase{"AsMade", std::nullopt, "Start", 2, 0}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(Calibration, WithoutAReadingHandlerThePassWarnsOnceAndEndsTheCalibration) {
  TDisplayPlaces& display = AddDisplay(8);
  std::vector<bool> calibratingAtBox;
  tk::testing::SetMessageBoxResponder([&](const tk::testing::TMessageBoxRequest&) {
    calibratingAtBox.push_back(supporter->Calibration.Running());
    return IDOK;
  });
  supporter->Calibration.SetRunning(true);
  ASSERT_TRUE(tk::testing::RunUntil([&] { return ErrorReports() == 1; }, 5000));
  tk::testing::RunFor(300);

  EXPECT_EQ(passStarts.size(), 1u);
  ASSERT_EQ(ErrorReports(), 1);
  const auto& box = tk::testing::MessageBoxRequests()[0];
  EXPECT_EQ(box.Text, "Error: calibration begun, but OnGetCalibString isn't assigned.");
  EXPECT_EQ(box.Caption, "OnGetCalibString Not Assigned");
  EXPECT_EQ(box.Flags, 0x50030u);
  EXPECT_EQ(calibratingAtBox, std::vector<bool>{false});
  EXPECT_FALSE(supporter->Calibration.Running());
  EXPECT_FALSE(TimerRuns());
  EXPECT_EQ(display.Button->Caption(), "Start");
  EXPECT_TRUE(display.Hide->Visible());
  EXPECT_EQ(display.List->Lines()->Strings(0), "old 0");
}

TEST_F(Calibration, WithoutDisplaysThePassesStillAskAndCanFail) {
  supporter->Calibration.Channels = 3;
  AnswerReadings({});
  tk::testing::SetMessageBoxResponder([](const tk::testing::TMessageBoxRequest&) { return IDCANCEL; });
  supporter->Calibration.SetRunning(true);
  ASSERT_TRUE(tk::testing::RunUntil([&] { return ErrorReports() == 1; }, 5000));
  EXPECT_EQ(asked, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(tk::testing::MessageBoxRequests()[0].Caption, "Total A/D failure");
  EXPECT_FALSE(supporter->Calibration.Running());
}

TEST_F(Calibration, ControlsAreReadFromTheirPlacesAtEveryUse) {
  TDisplayPlaces& display = AddDisplay(8);
  TDisplayPlaces& empty = displays.emplace_back();
  supporter->Calibration.Displays.Add({&empty.List, &empty.Button, &empty.Hide});
  supporter->Calibration.Displays.Add({});
  // Replaced after registration; the old controls are gone.
  delete display.List;
  delete display.Button;
  display.List = NewList(8);
  display.Button = NewButton();
  AnswerReadings({});
  tk::testing::SetMessageBoxResponder([](const tk::testing::TMessageBoxRequest&) { return IDCANCEL; });
  supporter->Calibration.SetRunning(true);
  ASSERT_TRUE(tk::testing::RunUntil([&] { return ErrorReports() == 1; }, 5000));
  EXPECT_EQ(display.List->Lines()->Strings(7), Line(7));
  EXPECT_EQ(display.Button->Caption(), "Start");
  EXPECT_EQ(tk::testing::MessageBoxRequests()[0].Caption, "Total A/D failure");
}

struct TPassErrorCase {
  const char* Name;
  int Lines;
  bool HandlerFailsAt5;
  const char* Report;
};

class CalibrationPassError : public Calibration, public ::testing::WithParamInterface<TPassErrorCase> {};

TEST_P(CalibrationPassError, IsReportedOncePerPassWhileLaterPassesWaitForTheReport) {
  TDisplayPlaces& display = AddDisplay(GetParam().Lines);
  AnswerReadings({0});
  if (GetParam().HandlerFailsAt5) {
    TCalibEvent readings = supporter->Calibration.OnGetCalibString;
    supporter->Calibration.OnGetCalibString = [readings](TObject* sender, std::uint8_t channel, bool& itsAllBad) {
      std::string text = readings(sender, channel, itsAllBad);
      if (channel == 5) throw std::runtime_error("channel 5 does not answer");
      return text;
    };
  }
  std::size_t passesWhileOpen = 0;
  tk::testing::SetMessageBoxResponder([&](const tk::testing::TMessageBoxRequest&) {
    const std::size_t before = passStarts.size();
    tk::testing::RunFor(350);
    passesWhileOpen += passStarts.size() - before;
    return IDOK;
  });
  supporter->Calibration.SetRunning(true);
  ASSERT_TRUE(RunUntilPasses(2));
  supporter->Calibration.SetRunning(false);

  const auto& reports = tk::testing::MessageBoxRequests();
  ASSERT_GE(reports.size(), 1u);
  EXPECT_EQ(reports[0].Text, GetParam().Report);
  EXPECT_EQ(passesWhileOpen, 0u);
  // The rest of the failed pass is abandoned; the lines written before the error stay.
  EXPECT_EQ(std::vector<int>(asked.begin(), asked.begin() + 6), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(asked.at(6), 0);
  EXPECT_EQ(display.List->Lines()->Strings(4), Line(4));
  EXPECT_EQ(display.List->Lines()->Count(), GetParam().Lines);
}

INSTANTIATE_TEST_SUITE_P(Errors, CalibrationPassError,
                         ::testing::Values(TPassErrorCase{"DisplayWithTooFewLines", 5, false,
                                                          "Calibration display 0 has 5 lines, none for channel 5"},
                                           TPassErrorCase{"HandlerError", 8, true, "channel 5 does not answer"}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(Calibration, HoldsAtMost256Displays) {
  for (int i = 0; i < TCalibDisplays::MaxCount; ++i) supporter->Calibration.Displays.Add({});
  EXPECT_THROW(supporter->Calibration.Displays.Add({}), tk::Exception);
  EXPECT_EQ(supporter->Calibration.Displays.Count(), 256);
}

TEST_F(Calibration, OnlyRegisteredDisplaysCanBeAskedFor) {
  TCalibDisplays& list = supporter->Calibration.Displays;
  EXPECT_THROW(list.Items(0), tk::Exception) << "an empty list";
  TMemo* first = nullptr;
  TMemo* second = nullptr;
  list.Add({&first});
  list.Add({&second});
  EXPECT_EQ(list.Items(0).ListControl, &first);
  EXPECT_EQ(list.Items(1).ListControl, &second);
  for (int index : {-1, 2, 3}) EXPECT_THROW(list.Items(index), tk::Exception) << index;
}

}  // namespace

namespace {

enum class TBoxKind { Failure, NoHandler, ErrorReport };

struct TClosedUnderBoxCase {
  const char* Name;
  TBoxKind Kind;
};

class CalibrationClosedUnderBox : public Calibration, public ::testing::WithParamInterface<TClosedUnderBoxCase> {};

// The main window, and with it the supporter, goes while a box of a pass is open.
TEST_P(CalibrationClosedUnderBox, LeavesNothingBehindThatTicksOrTouchesTheSupporter) {
  AddDisplay(8);
  if (GetParam().Kind == TBoxKind::Failure) AnswerReadings({});
  if (GetParam().Kind == TBoxKind::ErrorReport) {
    supporter->Calibration.OnGetCalibString = [](TObject*, std::uint8_t, bool&) -> std::string {
      throw std::runtime_error("no reading");
    };
  }
  int boxes = 0;
  tk::testing::SetMessageBoxResponder([&](const tk::testing::TMessageBoxRequest&) {
    ++boxes;
    delete main;
    main = nullptr;
    return IDRETRY;
  });
  supporter->Calibration.SetRunning(true);
  ASSERT_TRUE(tk::testing::RunUntil([&] { return boxes == 1; }, 5000));
  tk::testing::RunFor(250);
  EXPECT_EQ(boxes, 1);
  EXPECT_EQ(tk::testing::ActiveTimerCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Boxes, CalibrationClosedUnderBox,
                         ::testing::Values(TClosedUnderBoxCase{"Failure", TBoxKind::Failure},
                                           TClosedUnderBoxCase{"NoHandler", TBoxKind::NoHandler},
                                           TClosedUnderBoxCase{"ErrorReport", TBoxKind::ErrorReport}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
