// A form declared as content: circles of the three kinds over the board photograph and switch
// banks in the four orientations, read by the content reader and rendered offscreen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "PaintedTestSupport.h"
#include "SetupCtrls/SetupCtrlsClasses.h"
#include "SetupCtrls/board/BoardHighlight.h"
#include "SetupCtrls/board/BoardImage.h"
#include "SetupCtrls/board/DipSwitch.h"
#include "SetupCtrls/board/RadioPanel.h"
#include "toolkit/content/ClassRegistry.h"
#include "toolkit/content/ContentError.h"
#include "toolkit/content/ContentReader.h"
#include "toolkit/windowing/Form.h"
#include "toolkit/windowing/Menus.h"

using namespace tk;

namespace {

class TPaintedTestForm : public TForm {
 public:
  TPaintedTestForm() : TForm(nullptr) {
    RegisterMethod("PanelActivate", TNotifyEvent([this](TObject* sender) { ActivatedBy = sender; }));
    RegisterMethod("PanelDeactivate", TNotifyEvent([this](TObject* sender) { DeactivatedBy = sender; }));
    RegisterMethod("RadioChanged", TNotifyEvent([this](TObject* sender) { RadioChangedBy = sender; }));
  }
  std::string ClassName() const override { return "TPaintedTestForm"; }
  template <typename T>
  T* Find(const std::string& name) const {
    auto* found = dynamic_cast<T*>(FindComponent(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  TObject* ActivatedBy = nullptr;
  TObject* DeactivatedBy = nullptr;
  TObject* RadioChangedBy = nullptr;
};

void RegisterTestForm() {
  static const bool registered = (RegisterSetupCtrlsClasses(), RegisterClass("TPaintedTestForm", "TForm"), true);
  (void)registered;
}

std::string FormText() {
  return R"(object PaintedForm: TPaintedTestForm
  ClientWidth = 800
  ClientHeight = 357
  Color = clWhite
  object Board: TBoardImage
    Left = 0
    Top = 0
    Width = 600
    Height = 357
    Menu = Menu1
    AutoSize = False
    CenterOnForm = False
    Stretch = True
    Picture.Data = {
)" + BoardPictureHex() +
         R"(}
    object IENHighlight: TBoardHighlight
      Left = 424
      Top = 128
      Width = 97
      Height = 105
      RadioPanel = TermPanel
      Title = '&Termination'
    end
    object ProtocolHighlight: TBoardHighlight
      Left = 80
      Top = 136
      Width = 185
      Height = 185
      Title = '&Protocol'
    end
    object FeatureHighlight: TBoardHighlight
      Left = 300
      Top = 20
      Width = 65
      Height = 65
      CreatePopup = False
      HighlightType = htOptions
      Title = 'Fea&tures'
    end
    object CalibrationHighlight: TBoardHighlight
      Left = 290
      Top = 240
      Width = 90
      Height = 90
      HighlightType = htCalibration
      Title = '&Calibrate'
    end
  end
  object TermPanel: TRadioPanel
    Left = 610
    Top = 8
    Width = 180
    Height = 140
    Visible = True
    RadioEnabled = True
    Lines.Strings = (
      'A transmission line should be terminated at the receiving end.')
    MemoHeight = 40
    FinalAnchors = [akLeft, akTop, akRight]
    BevelOuter = bvNone
    Color = clSilver
    OnRadioChange = RadioChanged
    OnActivate = PanelActivate
    OnDeactivate = PanelDeactivate
    object UpSwitch: TDipSwitch
      Left = 10
      Top = 10
      Width = 53
      Height = 43
      SwitchColor = clYellow
      NumSwitches = 4
      BinaryValueStr = '1100'
      Value = 12
    end
    object DownSwitch: TDipSwitch
      Left = 10
      Top = 70
      Width = 53
      Height = 43
      SwitchColor = clYellow
      Orientation = otDown
      NumSwitches = 4
      BinaryValueStr = '1100'
      Value = 12
    end
    object LeftSwitch: TDipSwitch
      Left = 80
      Top = 10
      Width = 43
      Height = 53
      SwitchColor = clYellow
      Orientation = otLeft
      NumSwitches = 4
      BinaryValueStr = '1100'
      Value = 12
    end
    object TermDipSwitch: TDipSwitch
      Left = 80
      Top = 75
      Width = 43
      Height = 53
      Orientation = otRight
      NumSwitches = 4
      BinaryValueStr = '1111'
      Value = 15
    end
  end
  object Menu1: TMainMenu
    object Help1: TMenuItem
      Caption = '&Help'
    end
  end
end
)";
}

class DeclaredForm : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterTestForm();
    ReadContent(&Form, FormText(), "painted.dfm");
  }
  TPaintedTestForm Form;
};

// The looks a circle shows, computed from the bare photograph beneath it.
std::unique_ptr<TBitmap> ExpectedLook(const TBitmap& photo, const TBoardHighlight& circle, bool ring, float strength) {
  auto look = std::make_unique<TBitmap>();
  look->SetSize(circle.Width(), circle.Height());
  for (int y = 0; y < circle.Height(); ++y)
    for (int x = 0; x < circle.Width(); ++x) {
      const TRgb c = PixelAt(photo, circle.Left() + x, circle.Top() + y);
      std::uint8_t* p = look->ScanLine(y) + 4 * x;
      p[0] = static_cast<std::uint8_t>(c.B);
      p[1] = static_cast<std::uint8_t>(c.G);
      p[2] = static_cast<std::uint8_t>(c.R);
    }
  ApplyHighlightEffect(*look, circle.Width() - 1, circle.Height() - 1, ring, circle.HighlightColor(), strength);
  return look;
}

int Mismatches(const TBitmap& shot, const TBoardHighlight& circle, const TBitmap& expected) {
  int count = 0;
  for (int y = 0; y < circle.Height(); ++y)
    for (int x = 0; x < circle.Width(); ++x)
      count += PixelAt(shot, circle.Left() + x, circle.Top() + y) != PixelAt(expected, x, y);
  return count;
}

}  // namespace

TEST_F(DeclaredForm, ReadsTheDeclaredSettings) {
  auto* ien = Form.Find<TBoardHighlight>("IENHighlight");
  auto* feature = Form.Find<TBoardHighlight>("FeatureHighlight");
  auto* calibration = Form.Find<TBoardHighlight>("CalibrationHighlight");
  auto* panel = Form.Find<TRadioPanel>("TermPanel");
  auto* term = Form.Find<TDipSwitch>("TermDipSwitch");
  auto* left = Form.Find<TDipSwitch>("LeftSwitch");
  ASSERT_TRUE(ien && feature && calibration && panel && term && left);

  EXPECT_EQ(ien->RadioPanel(), panel) << "a reference to a panel declared later";
  EXPECT_EQ(ien->HighlightType(), htSettings);
  EXPECT_EQ(ien->PopupCaption(), "Termination");
  EXPECT_EQ(feature->HighlightType(), htOptions);
  EXPECT_FALSE(feature->CreatePopup());
  EXPECT_EQ(feature->MenuNameStem(), "Features");
  EXPECT_EQ(calibration->HighlightColor(), clRed);

  EXPECT_TRUE(panel->RadioEnabled());
  ASSERT_EQ(panel->Lines()->Count(), 1);
  EXPECT_EQ(panel->Lines()->Strings(0), "A transmission line should be terminated at the receiving end.");
  EXPECT_EQ(panel->MemoHeight(), 40);
  EXPECT_EQ(panel->FinalAnchors(), (TAnchors{akLeft, akTop, akRight}));
  EXPECT_EQ(panel->Anchors(), (TAnchors{akLeft, akTop}));
  ASSERT_TRUE(panel->OnActivate() && panel->OnDeactivate() && panel->OnRadioChange());
  panel->OnActivate()(panel);
  panel->OnDeactivate()(panel);
  panel->OnRadioChange()(panel);
  EXPECT_EQ(Form.ActivatedBy, panel);
  EXPECT_EQ(Form.DeactivatedBy, panel);
  EXPECT_EQ(Form.RadioChangedBy, panel);

  EXPECT_EQ(term->Orientation(), otRight);
  EXPECT_EQ(term->NumSwitches(), 4);
  EXPECT_EQ(term->Value(), 15u);
  EXPECT_EQ(term->BinaryValueStr(), "1111");
  EXPECT_EQ(term->SwitchColor(), clWhite);
  EXPECT_EQ(left->Value(), 12u);
  EXPECT_EQ(left->Width(), 43) << "the declared size is the turned size";
}

// Each circle, at its first paint, tints exactly the photograph beneath it, in the look its state
// selects: resting, hot (popup active) and bright (lit with the popup active).
TEST_F(DeclaredForm, RendersCirclesOverThePhotographAndBanksInFourOrientations) {
  auto* board = Form.Find<TBoardImage>("Board");
  auto* ien = Form.Find<TBoardHighlight>("IENHighlight");
  auto* protocol = Form.Find<TBoardHighlight>("ProtocolHighlight");
  auto* feature = Form.Find<TBoardHighlight>("FeatureHighlight");
  auto* calibration = Form.Find<TBoardHighlight>("CalibrationHighlight");
  ASSERT_TRUE(board && ien && protocol && feature && calibration);
  ASSERT_EQ(board->Picture()->Width(), 600);

  for (TBoardHighlight* circle : {ien, protocol, feature, calibration}) circle->Hide();
  auto photo = Grab(&Form);
  for (TBoardHighlight* circle : {ien, protocol, feature, calibration}) circle->Show();
  feature->SetPopupActive(true, false);
  calibration->Light();
  calibration->SetPopupActive(true, false);
  auto shot = Grab(&Form);
  if (const char* dir = std::getenv("LUMET_PAINTED_RENDER_DIR"))
    WritePpm(*shot, std::string(dir) + "/painted-form.ppm");

  EXPECT_EQ(ien->BoardMenu(), Form.Find<TMainMenu>("Menu1"));
  EXPECT_EQ(Mismatches(*shot, *ien, *ExpectedLook(*photo, *ien, false, 0.5f)), 0) << "resting settings circle";
  EXPECT_EQ(Mismatches(*shot, *protocol, *ExpectedLook(*photo, *protocol, false, 0.5f)), 0)
      << "resting settings circle";
  EXPECT_EQ(Mismatches(*shot, *feature, *ExpectedLook(*photo, *feature, false, 0.5f)), 0) << "hot options circle";
  EXPECT_EQ(Mismatches(*shot, *calibration, *ExpectedLook(*photo, *calibration, true, 1.0f)), 0)
      << "bright calibration circle";
  // The photograph shows between the circles and is tinted inside them.
  EXPECT_EQ(PixelAt(*shot, 10, 10), PixelAt(*photo, 10, 10));
  EXPECT_NE(PixelAt(*shot, ien->Left() + 48, ien->Top() + 52), PixelAt(*photo, ien->Left() + 48, ien->Top() + 52));

  // Switch 1 of each bank is on: its knob lies at the "ON" end wherever the bank is turned.
  // Upright, the inside of that knob is at (8, 18) of a 53 x 43 drawing.
  struct TKnob {
    const char* Name;
    int X, Y;
    TRgb Colour;
  };
  const TKnob knobs[] = {{"UpSwitch", 8, 18, {255, 255, 0}},
                         {"DownSwitch", 52 - 8, 42 - 18, {255, 255, 0}},
                         {"LeftSwitch", 18, 52 - 8, {255, 255, 0}},
                         {"TermDipSwitch", 42 - 18, 8, {255, 255, 255}}};
  auto* panel = Form.Find<TRadioPanel>("TermPanel");
  for (const TKnob& knob : knobs) {
    auto* bank = Form.Find<TDipSwitch>(knob.Name);
    ASSERT_TRUE(bank && panel);
    const int x = panel->Left() + bank->Left() + knob.X, y = panel->Top() + bank->Top() + knob.Y;
    EXPECT_EQ(PixelAt(*shot, x, y), knob.Colour) << knob.Name;
  }
}

TEST(DeclaredRadioPanel, RefusesACaptionOrAnchorsOfItsOwn) {
  RegisterTestForm();
  for (const char* property : {"Caption = 'Panel'", "Anchors = [akLeft]"}) {
    TPaintedTestForm form;
    const std::string text =
        std::string("object PaintedForm: TPaintedTestForm\n  object TermPanel: TRadioPanel\n    ") + property +
        "\n  end\nend\n";
    EXPECT_THROW(ReadContent(&form, text, "painted.dfm"), TContentError) << property;
  }
}
