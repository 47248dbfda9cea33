#include "SetupCtrls/board/RadioPanel.h"

using namespace tk;

TRadioPanel::TRadioPanel(TComponent* AOwner) : TCustomPanel(AOwner), FLines(std::make_unique<TStringList>()) {
  SetAnchors({akLeft, akTop});
  // The panel shows no caption, not even its component name.
  FControlStyle.Exclude(csSetCaption);
  SetBevelOuter(bvNone);
  SetHeight(100);
  SetWidth(194);
  SetVisible(false);
}

TRadioPanel::~TRadioPanel() = default;

void TRadioPanel::SetFinalAnchors(TAnchors v) {
  if (FInPopup) SetAnchors(v);
  FFinalAnchors = v;
}

// In a form designer the panel hides itself at its first paint: it belongs in a popup, not over
// the photograph it is laid out on.
void TRadioPanel::Paint() {
  if (IsDesigning() && !FHiddenAtDesign) {
    SetVisible(false);
    FHiddenAtDesign = true;
  }
  TCustomPanel::Paint();
}
