#include "toolkit/controls/FormClasses.h"

#include "toolkit/content/ClassRegistry.h"
#include "toolkit/controls/CustomPanel.h"
#include "toolkit/controls/ToolkitClasses.h"
#include "toolkit/windowing/Form.h"
#include "toolkit/windowing/Menus.h"

namespace tk {

namespace {

void RegisterForm() {
  TClassInfo& info = RegisterClass("TCustomForm", "TWinControl");
  info.Reference<TCustomForm, TMainMenu>("Menu", &TCustomForm::SetMenu);
  info.Reference<TCustomForm, TWinControl>("ActiveControl", &TCustomForm::SetActiveControl);
  info.Enum<TCustomForm, TPosition>("Position", &TCustomForm::SetPosition,
                                    {{"poDesigned", poDesigned},
                                     {"poDefault", poDefault},
                                     {"poDefaultPosOnly", poDefaultPosOnly},
                                     {"poDefaultSizeOnly", poDefaultSizeOnly},
                                     {"poScreenCenter", poScreenCenter},
                                     {"poDesktopCenter", poDesktopCenter},
                                     {"poMainFormCenter", poMainFormCenter},
                                     {"poOwnerFormCenter", poOwnerFormCenter}});
  info.Enum<TCustomForm, TWindowState>(
      "WindowState", &TCustomForm::SetWindowState,
      {{"wsNormal", wsNormal}, {"wsMinimized", wsMinimized}, {"wsMaximized", wsMaximized}});
  info.Enum<TCustomForm, TFormBorderStyle>("BorderStyle", &TCustomForm::SetBorderStyle,
                                           {{"bsNone", bsNone},
                                            {"bsSingle", bsSingle},
                                            {"bsSizeable", bsSizeable},
                                            {"bsDialog", bsDialog},
                                            {"bsToolWindow", bsToolWindow},
                                            {"bsSizeToolWin", bsSizeToolWin}});
  info.Enum<TCustomForm, TFormStyle>("FormStyle", &TCustomForm::SetFormStyle,
                                     {{"fsNormal", fsNormal}, {"fsStayOnTop", fsStayOnTop}});
  info.Integer<TCustomForm>("PixelsPerInch", &TCustomForm::SetPixelsPerInch);
  info.Integer<TCustomForm>("TextHeight", &TCustomForm::SetTextHeight);
  info.Integer<TCustomForm>("ClientWidth", &TCustomForm::SetClientWidth);
  info.Integer<TCustomForm>("ClientHeight", &TCustomForm::SetClientHeight);
  info.Event<TCustomForm, TNotifyEvent>("OnCreate", &TCustomForm::OnCreate);
  info.Event<TCustomForm, TNotifyEvent>("OnShow", &TCustomForm::OnShow);
  info.Event<TCustomForm, TNotifyEvent>("OnHide", &TCustomForm::OnHide);
  info.Event<TCustomForm, TNotifyEvent>("OnActivate", &TCustomForm::OnActivate);
  info.Event<TCustomForm, TNotifyEvent>("OnDeactivate", &TCustomForm::OnDeactivate);
  info.Event<TCustomForm, TCloseEvent>("OnClose", &TCustomForm::OnClose);
  info.Event<TCustomForm, TCloseQueryEvent>("OnCloseQuery", &TCustomForm::OnCloseQuery);
  RegisterClass("TForm", "TCustomForm", Factory<TForm>());
}

void RegisterMenus() {
  RegisterClass("TMenu", "TComponent");
  RegisterClass("TMainMenu", "TMenu", Factory<TMainMenu>());
  TClassInfo& item = RegisterClass("TMenuItem", "TComponent", Factory<TMenuItem>());
  item.Text<TMenuItem>("Caption", &TMenuItem::SetCaption);
  item.Boolean<TMenuItem>("Checked", &TMenuItem::SetChecked);
  item.Boolean<TMenuItem>("Enabled", &TMenuItem::SetEnabled);
  item.Boolean<TMenuItem>("Visible", &TMenuItem::SetVisible);
  item.Boolean<TMenuItem>("RadioItem", &TMenuItem::SetRadioItem);
  item.Integer<TMenuItem>("GroupIndex", &TMenuItem::SetGroupIndex);
  item.Integer<TMenuItem, TShortCut>("ShortCut", &TMenuItem::SetShortCut);
  item.Event<TMenuItem, TNotifyEvent>("OnClick", &TMenuItem::OnClick);
}

void RegisterPanel() {
  TClassInfo& info = RegisterClass("TCustomPanel", "TWinControl");
  const TIdentMap cuts{{"bvNone", bvNone}, {"bvLowered", bvLowered}, {"bvRaised", bvRaised}, {"bvSpace", bvSpace}};
  info.Enum<TCustomPanel, TBevelCut>("BevelInner", &TCustomPanel::SetBevelInner, cuts);
  info.Enum<TCustomPanel, TBevelCut>("BevelOuter", &TCustomPanel::SetBevelOuter, cuts);
  info.Integer<TCustomPanel>("BevelWidth", &TCustomPanel::SetBevelWidth);
  info.Integer<TCustomPanel>("BorderWidth", &TCustomPanel::SetBorderWidth);
  info.Enum<TCustomPanel, TFormBorderStyle>("BorderStyle", &TCustomPanel::SetBorderStyle,
                                            {{"bsNone", bsNone}, {"bsSingle", bsSingle}});
  info.Enum<TCustomPanel, TAlignment>("Alignment", &TCustomPanel::SetAlignment, AlignmentNames());
  info.Boolean<TCustomPanel>("FullRepaint", &TCustomPanel::SetFullRepaint);
}

}  // namespace

void RegisterFormClasses() {
  RegisterForm();
  RegisterMenus();
  RegisterPanel();
}

}  // namespace tk
