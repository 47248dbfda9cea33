#include "SetupCtrls/SetupCtrlsClasses.h"

#include <utility>

#include "SetupCtrls/board/BoardHighlight.h"
#include "SetupCtrls/board/BoardImage.h"
#include "SetupCtrls/board/DipSwitch.h"
#include "SetupCtrls/board/RadioPanel.h"
#include "SetupCtrls/supporter/SetupSupporter.h"
#include "toolkit/content/ClassRegistry.h"
#include "toolkit/controls/ToolkitClasses.h"

using namespace tk;

namespace {

void RegisterBoardImage() {
  TClassInfo& info = RegisterClass("TBoardImage", "TCustomPanel", Factory<TBoardImage>());
  info.Reference<TBoardImage, TBoardHighlight>("First", &TBoardImage::SetFirst);
  info.Reference<TBoardImage, TMainMenu>("Menu", &TBoardImage::SetMenu);
  info.Boolean<TBoardImage>("CenterOnForm", &TBoardImage::SetCenterOnForm);
  info.Boolean<TBoardImage>("Scale", &TBoardImage::SetScale);
  info.Boolean<TBoardImage>("Center", &TBoardImage::SetCenter);
  info.Bytes<TBoardImage>("Picture.Data", [](TBoardImage* image, std::span<const std::uint8_t> block) {
    image->Picture()->LoadFromStoredData(block);
  });
  info.Boolean<TBoardImage>("Stretch", &TBoardImage::SetStretch);
  info.Boolean<TBoardImage>("Transparent", &TBoardImage::SetTransparent);
}

void RegisterBoardHighlight() {
  TClassInfo& info = RegisterClass("TBoardHighlight", "TControl", Factory<TBoardHighlight>());
  info.Boolean<TBoardHighlight>("CreatePopup", &TBoardHighlight::SetCreatePopup);
  info.Enum<TBoardHighlight, THighlightType>(
      "HighlightType", &TBoardHighlight::SetHighlightType,
      {{"htOptions", htOptions}, {"htSettings", htSettings}, {"htCalibration", htCalibration}});
  info.Reference<TBoardHighlight, TRadioPanel>("RadioPanel", &TBoardHighlight::SetRadioPanel);
  info.Text<TBoardHighlight>("Title", &TBoardHighlight::SetTitle);
}

// The panel's caption and its anchors on the main window are fixed; declared content that sets
// them is in error rather than silently changing the panel.
void RefuseProperty(TClassInfo& info, const std::string& name) {
  // The handler runs after this function has returned, so it holds its own copy of the name.
  info.Custom<TRadioPanel>(
      name, [name](TRadioPanel*, const TContentValue& v) { v.Fail("TRadioPanel has no property " + name); });
}

void RegisterRadioPanel() {
  TClassInfo& info = RegisterClass("TRadioPanel", "TCustomPanel", Factory<TRadioPanel>());
  info.Boolean<TRadioPanel>("RadioEnabled", &TRadioPanel::SetRadioEnabled);
  info.TextLines<TRadioPanel>("Lines.Strings", &TRadioPanel::SetLines);
  info.Integer<TRadioPanel>("MemoHeight", &TRadioPanel::SetMemoHeight);
  info.Set<TRadioPanel, TAnchorKind>(
      "FinalAnchors", &TRadioPanel::SetFinalAnchors,
      {{"akLeft", akLeft}, {"akTop", akTop}, {"akRight", akRight}, {"akBottom", akBottom}});
  info.Event<TRadioPanel, TRadioPanelChangeEvent>("OnRadioChange", &TRadioPanel::SetOnRadioChange);
  info.Event<TRadioPanel, TNotifyEvent>("OnActivate", &TRadioPanel::SetOnActivate);
  info.Event<TRadioPanel, TNotifyEvent>("OnDeactivate", &TRadioPanel::SetOnDeactivate);
  RefuseProperty(info, "Caption");
  RefuseProperty(info, "Anchors");
}

void RegisterDipSwitch() {
  TClassInfo& info = RegisterClass("TDipSwitch", "TControl", Factory<TDipSwitch>());
  info.Color<TDipSwitch>("SwitchColor", &TDipSwitch::SetSwitchColor);
  info.Enum<TDipSwitch, TOrientationType>(
      "Orientation", &TDipSwitch::SetOrientation,
      {{"otUp", otUp}, {"otDown", otDown}, {"otLeft", otLeft}, {"otRight", otRight}});
  info.Integer<TDipSwitch, std::uint8_t>("NumSwitches", &TDipSwitch::SetNumSwitches);
  info.String<TDipSwitch>("BinaryValueStr", &TDipSwitch::SetBinaryValueStr);
  info.Integer<TDipSwitch, std::uint32_t>("Value", &TDipSwitch::SetValue);
}

void RegisterSetupSupporter() {
  TClassInfo& info = RegisterClass("TSetupSupporter", "TComponent", Factory<TSetupSupporter>());
  info.String<TSetupSupporter>("CompanyName", &TSetupSupporter::CompanyName);
  info.String<TSetupSupporter>("CardNameA", &TSetupSupporter::CardNameA);
  info.String<TSetupSupporter>("CardNameB", &TSetupSupporter::CardNameB);
  info.Boolean<TSetupSupporter>("UseCardNameB", &TSetupSupporter::UseCardNameB);
  info.Text<TSetupSupporter>("CallHow", &TSetupSupporter::CallHow);
  info.Boolean<TSetupSupporter>("MultiPort", &TSetupSupporter::MultiPort);
  info.Integer<TSetupSupporter, std::uint8_t>("Channels",
                                              [](TSetupSupporter* s, std::uint8_t v) { s->Calibration.Channels = v; });
  info.Boolean<TSetupSupporter>("ChangeButtons", [](TSetupSupporter* s, bool v) { s->Calibration.ChangeButtons = v; });
  info.Boolean<TSetupSupporter>("bSeries", &TSetupSupporter::bSeries);
  info.Event<TSetupSupporter, TPCIEvent>("OnGetCardString", &TSetupSupporter::OnGetCardString);
  info.Event<TSetupSupporter, TCalibEvent>("OnGetCalibString", [](TSetupSupporter* s, TCalibEvent handler) {
    s->Calibration.OnGetCalibString = std::move(handler);
  });
  info.Event<TSetupSupporter, TNotifyEvent>("OnStopButtonClick", &TSetupSupporter::OnStopButtonClick);
  info.Event<TSetupSupporter, TNotifyEvent>("OnStartButtonClick", [](TSetupSupporter* s, TNotifyEvent handler) {
    s->Calibration.OnStartButtonClick = std::move(handler);
  });
  info.Event<TSetupSupporter, TNotifyEvent>("OnBeginCalib", [](TSetupSupporter* s, TNotifyEvent handler) {
    s->Calibration.SetOnBeginCalib(std::move(handler));
  });
}

}  // namespace

void RegisterSetupCtrlsClasses() {
  // The comma operator fixes the order, left to right: the toolkit comes first because the classes
  // here name its classes as parents. The static's initialiser runs on the first call only; if it
  // throws, the next call starts again from the beginning.
  static const bool registered = (RegisterToolkitClasses(), RegisterBoardImage(), RegisterBoardHighlight(),
                                  RegisterRadioPanel(), RegisterDipSwitch(), RegisterSetupSupporter(), true);
  (void)registered;
}
