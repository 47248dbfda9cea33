#include "toolkit/controls/ToolkitClasses.h"

#include "toolkit/content/ClassRegistry.h"
#include "toolkit/controls/FormClasses.h"
#include "toolkit/controls/StdCtrlsClasses.h"
#include "toolkit/windowing/Control.h"
#include "toolkit/windowing/WinControl.h"

namespace tk {

namespace {

void RegisterComponent() {
  TClassInfo& info = RegisterClass("TComponent", "");
  info.Integer<TComponent, std::intptr_t>("Tag", &TComponent::SetTag);
}

void RegisterControlFont(TClassInfo& info) {
  info.String<TControl>("Font.Name", [](TControl* c, const std::string& v) { c->Font()->SetName(v); });
  info.Integer<TControl>("Font.Height", [](TControl* c, int v) { c->Font()->SetHeight(v); });
  info.Integer<TControl>("Font.Size", [](TControl* c, int v) { c->Font()->SetSize(v); });
  info.Color<TControl>("Font.Color", [](TControl* c, TColor v) { c->Font()->SetColor(v); });
  info.Set<TControl, TFontStyle>(
      "Font.Style", [](TControl* c, TFontStyles v) { c->Font()->SetStyle(v); },
      {{"fsBold", fsBold}, {"fsItalic", fsItalic}, {"fsUnderline", fsUnderline}, {"fsStrikeOut", fsStrikeOut}});
  info.Integer<TControl>("Font.Charset", [](TControl* c, int v) { c->Font()->SetCharset(v); },
                         {{"ANSI_CHARSET", 0}, {"DEFAULT_CHARSET", 1}, {"SYMBOL_CHARSET", 2}});
}

void RegisterControlConstraints(TClassInfo& info) {
  info.Integer<TControl>("Constraints.MinWidth", [](TControl* c, int v) { c->Constraints()->SetMinWidth(v); });
  info.Integer<TControl>("Constraints.MinHeight", [](TControl* c, int v) { c->Constraints()->SetMinHeight(v); });
  info.Integer<TControl>("Constraints.MaxWidth", [](TControl* c, int v) { c->Constraints()->SetMaxWidth(v); });
  info.Integer<TControl>("Constraints.MaxHeight", [](TControl* c, int v) { c->Constraints()->SetMaxHeight(v); });
}

void RegisterControlEvents(TClassInfo& info) {
  info.Event<TControl, TNotifyEvent>("OnClick", &TControl::OnClick);
  info.Event<TControl, TNotifyEvent>("OnDblClick", &TControl::OnDblClick);
  info.Event<TControl, TMouseEvent>("OnMouseDown", &TControl::OnMouseDown);
  info.Event<TControl, TMouseMoveEvent>("OnMouseMove", &TControl::OnMouseMove);
  info.Event<TControl, TMouseEvent>("OnMouseUp", &TControl::OnMouseUp);
  info.Event<TControl, TNotifyEvent>("OnResize", &TControl::OnResize);
}

void RegisterControl() {
  TClassInfo& info = RegisterClass("TControl", "TComponent");
  info.Integer<TControl>("Left", &TControl::SetLeft);
  info.Integer<TControl>("Top", &TControl::SetTop);
  info.Integer<TControl>("Width", &TControl::SetWidth);
  info.Integer<TControl>("Height", &TControl::SetHeight);
  info.Enum<TControl, TAlign>("Align", &TControl::SetAlign, AlignNames());
  info.Set<TControl, TAnchorKind>("Anchors", &TControl::SetAnchors, AnchorNames());
  info.Boolean<TControl>("Visible", &TControl::SetVisible);
  info.Boolean<TControl>("Enabled", &TControl::SetEnabled);
  info.Text<TControl>("Caption", &TControl::SetCaption);
  info.Color<TControl>("Color", &TControl::SetColor);
  info.Boolean<TControl>("ParentColor", &TControl::SetParentColor);
  info.Boolean<TControl>("ParentFont", &TControl::SetParentFont);
  info.Boolean<TControl>("ShowHint", &TControl::SetShowHint);
  info.Boolean<TControl>("ParentShowHint", &TControl::SetParentShowHint);
  info.Text<TControl>("Hint", &TControl::SetHint);
  info.Boolean<TControl>("AutoSize", &TControl::SetAutoSize);
  RegisterControlFont(info);
  RegisterControlConstraints(info);
  RegisterControlEvents(info);
}

void RegisterWinControl() {
  TClassInfo& info = RegisterClass("TWinControl", "TControl");
  info.Integer<TWinControl>("TabOrder", &TWinControl::SetTabOrder);
  info.Boolean<TWinControl>("TabStop", &TWinControl::SetTabStop);
}

}  // namespace

const TIdentMap& AlignNames() {
  static const TIdentMap names{{"alNone", alNone},   {"alTop", alTop},       {"alBottom", alBottom}, {"alLeft", alLeft},
                               {"alRight", alRight}, {"alClient", alClient}, {"alCustom", alCustom}};
  return names;
}

const TIdentMap& AnchorNames() {
  static const TIdentMap names{{"akLeft", akLeft}, {"akTop", akTop}, {"akRight", akRight}, {"akBottom", akBottom}};
  return names;
}

const TIdentMap& AlignmentNames() {
  static const TIdentMap names{
      {"taLeftJustify", taLeftJustify}, {"taRightJustify", taRightJustify}, {"taCenter", taCenter}};
  return names;
}

void RegisterToolkitClasses() {
  static const bool registered = (RegisterComponent(), RegisterControl(), RegisterWinControl(), RegisterFormClasses(),
                                  RegisterStdCtrlsClasses(), true);
  (void)registered;
}

}  // namespace tk
