// The DIP switch: its write rules and its picture, rendered through the real paint pipeline.
#include <gtest/gtest.h>

#include "PaintedTestSupport.h"
#include "SetupCtrls/board/DipSwitch.h"
#include "toolkit/base/SystemColors.h"

using namespace tk;

namespace {

constexpr TRgb Black{0, 0, 0}, White{255, 255, 255}, Grey{128, 128, 128};
// The stage's colour, which no part of a switch bank uses.
constexpr TRgb Backdrop{0, 128, 0};

class TCountingDipSwitch : public TDipSwitch {
 public:
  using TDipSwitch::TDipSwitch;
  void Invalidate() override {
    ++Invalidations;
    TDipSwitch::Invalidate();
  }
  int Invalidations = 0;
};

// A switch bank alone on a stage, at the stage's corner.
class DipSwitchOnStage : public ::testing::Test {
 protected:
  void SetUp() override {
    Stage = MakeStage(200, 80, Backdrop);
    Switch = new TCountingDipSwitch(nullptr);
    Switch->SetParent(Stage.get());
  }
  const TBitmap& Render() {
    Shot = Grab(Stage.get());
    return *Shot;
  }
  TRgb At(int x, int y) const { return PixelAt(*Shot, x, y); }
  // Pixels of the label's text: it is drawn smoothed, so its strokes are light rather than white.
  int LightPixels(int left, int top, int right, int bottom) const {
    int count = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) {
        const TRgb c = At(x, y);
        count += c.R > 96 && c.G > 96 && c.B > 96;
      }
    return count;
  }
  int CountOf(TRgb colour, int width, int height) const {
    int count = 0;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) count += At(x, y) == colour;
    return count;
  }

  std::unique_ptr<TCustomPanel> Stage;
  TCountingDipSwitch* Switch = nullptr;  // destroyed with the stage
  std::unique_ptr<TBitmap> Shot;
};

}  // namespace

TEST(DipSwitch, StartsAsAnUprightBankOfThreeSwitchesOff) {
  TDipSwitch bank(nullptr);
  EXPECT_EQ(bank.Width(), 53);
  EXPECT_EQ(bank.Height(), 43);
  EXPECT_TRUE(bank.ControlStyle().Contains(csReplicatable));
  EXPECT_EQ(bank.Orientation(), otUp);
  EXPECT_EQ(bank.NumSwitches(), 3);
  EXPECT_EQ(bank.Value(), 0u);
  EXPECT_EQ(bank.BinaryValueStr(), "000");
  EXPECT_EQ(bank.SwitchColor(), clWhite);
}

TEST(DipSwitch, KeepsTextAndValueInStep) {
  struct TStep {
    enum { Value, Text, Count } Write;
    std::uint32_t Number;
    const char* Chars;
  };
  struct TCase {
    const char* What;
    std::vector<TStep> Steps;
    std::uint32_t Value;
    const char* Text;
  };
  using S = TStep;
  const TCase cases[] = {
      {"value cut to the bank", {{S::Count, 4, ""}, {S::Value, 31, ""}}, 15, "1111"},
      {"value written", {{S::Count, 4, ""}, {S::Value, 9, ""}}, 9, "1001"},
      {"other characters dropped", {{S::Count, 4, ""}, {S::Text, 0, "1 0-1"}}, 5, "0101"},
      {"letters only ignored", {{S::Count, 4, ""}, {S::Value, 6, ""}, {S::Text, 0, "abc"}}, 6, "0110"},
      {"empty text ignored", {{S::Count, 4, ""}, {S::Value, 6, ""}, {S::Text, 0, ""}}, 6, "0110"},
      {"long text keeps its end", {{S::Count, 4, ""}, {S::Text, 0, "110011"}}, 3, "0011"},
      {"short text padded", {{S::Count, 4, ""}, {S::Text, 0, "1"}}, 1, "0001"},
      {"fewer switches keep the low bits", {{S::Count, 4, ""}, {S::Text, 0, "1101"}, {S::Count, 2, ""}}, 1, "01"},
      {"more switches gain zero high bits",
       {{S::Count, 4, ""}, {S::Text, 0, "1101"}, {S::Count, 2, ""}, {S::Count, 4, ""}},
       1,
       "0001"},
      {"a text of the same value keeps the stored text",
       {{S::Count, 4, ""}, {S::Value, 3, ""}, {S::Text, 0, "11"}},
       3,
       "0011"},
      {"32 switches take the whole value",
       {{S::Count, 32, ""}, {S::Value, 0x80000001u, ""}},
       0x80000001u,
       "10000000000000000000000000000001"},
      {"switches beyond the 32nd stay off",
       {{S::Count, 34, ""}, {S::Text, 0, "1111111111111111111111111111111111"}},
       0xFFFFFFFFu,
       "0011111111111111111111111111111111"},
      {"a value on a bank beyond 32",
       {{S::Count, 34, ""}, {S::Value, 0xFFFFFFFFu, ""}},
       0xFFFFFFFFu,
       "0011111111111111111111111111111111"},
  };
  for (const TCase& c : cases) {
    TDipSwitch bank(nullptr);
    for (const TStep& step : c.Steps) {
      switch (step.Write) {
        case TStep::Value:
          bank.SetValue(step.Number);
          break;
        case TStep::Text:
          bank.SetBinaryValueStr(step.Chars);
          break;
        case TStep::Count:
          bank.SetNumSwitches(static_cast<std::uint8_t>(step.Number));
          break;
      }
    }
    EXPECT_EQ(bank.Value(), c.Value) << c.What;
    EXPECT_EQ(bank.BinaryValueStr(), c.Text) << c.What;
  }
}

TEST(DipSwitch, RepaintsOnlyWhenAPropertyChanges) {
  TCountingDipSwitch bank(nullptr);
  bank.SetNumSwitches(4);
  bank.SetValue(15);
  bank.SetOrientation(otRight);
  bank.SetSwitchColor(clYellow);
  bank.Invalidations = 0;
  bank.SetNumSwitches(4);
  bank.SetValue(15);
  bank.SetBinaryValueStr("1111");
  bank.SetBinaryValueStr("x1111");
  bank.SetBinaryValueStr("none");
  bank.SetOrientation(otRight);
  bank.SetSwitchColor(clYellow);
  EXPECT_EQ(bank.Invalidations, 0);

  struct TChange {
    const char* What;
    std::function<void()> Write;
  };
  const TChange changes[] = {
      {"value", [&] { bank.SetValue(7); }},
      {"text", [&] { bank.SetBinaryValueStr("1000"); }},
      {"count", [&] { bank.SetNumSwitches(5); }},
      {"orientation", [&] { bank.SetOrientation(otLeft); }},
      {"colour", [&] { bank.SetSwitchColor(clRed); }},
  };
  for (const TChange& change : changes) {
    bank.Invalidations = 0;
    change.Write();
    EXPECT_GE(bank.Invalidations, 1) << change.What;
  }
}

// A bank painted once and then changed is painted as a fresh bank with the final properties is:
// a repaint draws the picture again for every change of what it shows or of its size.
TEST(DipSwitch, ARepaintAfterAChangeShowsTheNewProperties) {
  auto build = [](TCustomPanel& stage) {
    auto* bank = new TDipSwitch(nullptr);
    bank->SetParent(&stage);
    bank->SetBounds(0, 0, 53, 43);
    bank->SetNumSwitches(4);
    bank->SetValue(0b1010);
    return bank;
  };
  struct TChange {
    const char* What;
    std::function<void(TDipSwitch&)> Write;
  };
  const TChange changes[] = {
      {"value", [](TDipSwitch& b) { b.SetValue(0b0101); }},
      {"text", [](TDipSwitch& b) { b.SetBinaryValueStr("1100"); }},
      {"count", [](TDipSwitch& b) { b.SetNumSwitches(5); }},
      {"orientation within the pair", [](TDipSwitch& b) { b.SetOrientation(otDown); }},
      {"colour", [](TDipSwitch& b) { b.SetSwitchColor(clRed); }},
      {"size", [](TDipSwitch& b) { b.SetBounds(0, 0, 60, 50); }},
  };
  for (const TChange& change : changes) {
    auto changedStage = MakeStage(70, 60, Backdrop);
    TDipSwitch* changed = build(*changedStage);
    Grab(changedStage.get());
    change.Write(*changed);
    auto repainted = Grab(changedStage.get());

    auto freshStage = MakeStage(70, 60, Backdrop);
    change.Write(*build(*freshStage));
    auto fresh = Grab(freshStage.get());
    int mismatches = 0;
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 70; ++x) mismatches += PixelAt(*repainted, x, y) != PixelAt(*fresh, x, y);
    EXPECT_EQ(mismatches, 0) << change.What;
  }
}

// Upright, 53 x 43, switch 1 on: its knob covers x 3 to 12 over rows 13 to 23.
TEST(DipSwitch, KnobsInASystemColourFollowAChangeOfTheSystemColours) {
  auto stage = MakeStage(70, 60, Backdrop);
  auto* bank = new TDipSwitch(nullptr);
  bank->SetParent(stage.get());
  bank->SetBounds(0, 0, 53, 43);
  bank->SetNumSwitches(4);
  bank->SetValue(0b1000);
  bank->SetSwitchColor(clBtnFace);
  ASSERT_EQ(PixelAt(*Grab(stage.get()), 8, 18), (TRgb{240, 240, 240}));
  TSystemColorTable scheme = ClassicSystemColors();
  scheme[clBtnFace & 0xFF] = RGB(10, 20, 30);
  SetSystemColors(scheme);
  stage->Perform(CM_SYSCOLORCHANGE, 0, 0);
  const TRgb knob = PixelAt(*Grab(stage.get()), 8, 18);
  SetSystemColors(ClassicSystemColors());
  EXPECT_EQ(knob, (TRgb{10, 20, 30}));
}

// The main window's bank: 43 x 53, turned right, four switches all on. Upright it is 53 x 43 with
// slots of 10 at x = 3, 15, 27, 39 over rows 13 to 39 and knobs over rows 13 to 23; the quarter
// turn clockwise puts upright (x, y) at (42 - y, x).
TEST_F(DipSwitchOnStage, DrawsTheMainWindowsBankTurnedRight) {
  Switch->SetBounds(0, 0, 43, 53);
  Switch->SetOrientation(otRight);
  Switch->SetNumSwitches(4);
  Switch->SetBinaryValueStr("1111");
  Switch->SetValue(15);
  Render();
  EXPECT_EQ(Switch->Width(), 43) << "a declared size is already the turned size";
  EXPECT_EQ(Switch->Height(), 53);
  auto upright = [&](int x, int y) { return At(42 - y, x); };
  for (int slot : {3, 15, 27, 39}) {
    SCOPED_TRACE("slot at " + std::to_string(slot));
    EXPECT_EQ(upright(slot - 1, 30), Black);
    EXPECT_EQ(upright(slot, 30), Black) << "outline";
    EXPECT_EQ(upright(slot + 1, 30), Grey);
    EXPECT_EQ(upright(slot + 8, 38), Grey);
    EXPECT_EQ(upright(slot + 9, 30), Black) << "outline";
    EXPECT_EQ(upright(slot + 10, 30), Black);
    EXPECT_EQ(upright(slot + 5, 13), Black) << "knob outline at the top of the slot";
    EXPECT_EQ(upright(slot + 5, 14), White);
    EXPECT_EQ(upright(slot + 5, 22), White);
    EXPECT_EQ(upright(slot + 5, 23), Black) << "knob outline";
    EXPECT_EQ(upright(slot + 5, 24), Grey);
    EXPECT_EQ(upright(slot + 5, 39), Black) << "slot outline";
    EXPECT_EQ(upright(slot + 5, 40), Black) << "body";
  }
  EXPECT_EQ(At(43, 10), Backdrop) << "nothing beyond the control";
  EXPECT_EQ(At(10, 53), Backdrop);
  // The "ON" label sits over switch 1, which is at the top after the turn, at the right end.
  EXPECT_GT(LightPixels(30, 0, 43, 16), 5) << "no label where \"ON\" belongs";
  EXPECT_EQ(LightPixels(30, 37, 43, 53), 0) << "no label over switch 4";

  // Switch 4 is bit 0: clearing it moves its knob to the far end, rows 29 to 39.
  Switch->SetValue(14);
  Render();
  EXPECT_EQ(upright(44, 18), Grey);
  EXPECT_EQ(upright(44, 30), White);
  EXPECT_EQ(upright(44, 38), White);
  EXPECT_EQ(upright(44, 29), Black) << "knob outline";
  EXPECT_EQ(upright(44, 28), Grey);
  EXPECT_EQ(upright(8, 18), White) << "switch 1 stays on";
}

TEST_F(DipSwitchOnStage, DrawsANewControlUpright) {
  Render();
  for (int slot : {5, 21, 37}) {
    SCOPED_TRACE("slot at " + std::to_string(slot));
    EXPECT_EQ(At(slot - 1, 20), Black);
    EXPECT_EQ(At(slot + 1, 20), Grey);
    EXPECT_EQ(At(slot + 10, 20), Grey);
    EXPECT_EQ(At(slot + 11, 20), Black) << "slot of 12 ends in its outline";
    EXPECT_EQ(At(slot + 6, 28), Grey);
    EXPECT_EQ(At(slot + 6, 29), Black) << "knob outline at row 29";
    EXPECT_EQ(At(slot + 6, 30), White);
    EXPECT_EQ(At(slot + 6, 38), White);
    EXPECT_EQ(At(slot + 6, 39), Black);
  }
  EXPECT_EQ(At(53, 20), Backdrop);
  EXPECT_EQ(At(20, 43), Backdrop);
  EXPECT_GT(LightPixels(0, 0, 16, 13), 5) << "the \"ON\" label at the top left";
  EXPECT_EQ(LightPixels(37, 0, 53, 13), 0) << "no label over switch 3";
}

// Every orientation is the upright drawing turned: compare each pixel with the upright render.
TEST(DipSwitch, TurnsTheUprightDrawingIntoEachOrientation) {
  auto render = [](TOrientationType orientation, int width, int height) {
    auto stage = MakeStage(60, 60, Backdrop);
    auto* bank = new TDipSwitch(nullptr);
    bank->SetParent(stage.get());
    bank->SetBounds(0, 0, width, height);
    bank->SetOrientation(orientation);
    bank->SetNumSwitches(5);
    bank->SetValue(0b10110);
    bank->SetSwitchColor(clYellow);
    return Grab(stage.get());
  };
  const int w = 53, h = 43;
  auto upright = render(otUp, w, h);
  struct TCase {
    TOrientationType Orientation;
    int Width, Height;
    // Where upright (x, y) lands.
    std::function<std::pair<int, int>(int, int)> Map;
  };
  const TCase cases[] = {
      {otDown, w, h,
       [&](int x, int y) {
         return std::pair{w - 1 - x, h - 1 - y};
       }},
      {otLeft, h, w,
       [&](int x, int y) {
         return std::pair{y, w - 1 - x};
       }},
      {otRight, h, w,
       [&](int x, int y) {
         return std::pair{h - 1 - y, x};
       }},
  };
  for (const TCase& c : cases) {
    auto turned = render(c.Orientation, c.Width, c.Height);
    int mismatches = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const auto [tx, ty] = c.Map(x, y);
        mismatches += PixelAt(*turned, tx, ty) != PixelAt(*upright, x, y);
      }
    EXPECT_EQ(mismatches, 0) << "orientation " << int(c.Orientation);
  }
}

TEST_F(DipSwitchOnStage, TurnsItsOutlineOnlyAfterTheFirstPaint) {
  Switch->SetOrientation(otRight);
  Render();
  EXPECT_EQ(Switch->Width(), 53) << "before the first paint the declared size stands";
  EXPECT_EQ(Switch->Height(), 43);

  Switch->SetOrientation(otLeft);
  Render();
  EXPECT_EQ(Switch->Width(), 53) << "within a pair the size stays";

  Switch->SetOrientation(otUp);
  EXPECT_EQ(Switch->Width(), 53) << "the size changes at the next paint, not at the write";
  Render();
  EXPECT_EQ(Switch->Width(), 43);
  EXPECT_EQ(Switch->Height(), 53);
  // The paint that turned the outline asked for one more; it draws the bank at its new size.
  Render();
  EXPECT_EQ(At(43, 10), Backdrop);
  EXPECT_EQ(At(6, 30), Grey) << "slot of a 43 wide upright bank";

  // Two changes of pair before a paint cancel out.
  Switch->SetOrientation(otRight);
  Switch->SetOrientation(otDown);
  Render();
  EXPECT_EQ(Switch->Width(), 43);
  EXPECT_EQ(Switch->Height(), 53);
}

// Banks the program does not use still draw: without room for slots only the black body and
// the label remain.
TEST_F(DipSwitchOnStage, DrawsDegenerateBanksWithoutFailing) {
  struct TCase {
    const char* What;
    int Switches, Width, Height;
    bool Slots;
  };
  const TCase cases[] = {
      {"no switches", 0, 53, 43, false},
      {"too low for slots", 3, 53, 15, false},
      {"just high enough for a slot's inside", 3, 53, 19, true},
      {"too narrow for slots", 3, 5, 43, false},
      {"255 switches", 255, 53, 43, false},
      {"40 switches", 40, 170, 43, true},
  };
  for (const TCase& c : cases) {
    Switch->SetBounds(0, 0, c.Width, c.Height);
    Switch->SetNumSwitches(static_cast<std::uint8_t>(c.Switches));
    Switch->SetValue(0xFFFFFFFFu);
    Render();
    EXPECT_EQ(CountOf(Grey, c.Width, c.Height) > 0, c.Slots) << c.What;
    EXPECT_EQ(At(c.Width - 1, c.Height - 1), Black) << c.What;
  }
}
