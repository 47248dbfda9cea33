#include "SetupCtrls/windows/HelpForm.h"

#include <algorithm>
#include <cmath>

#include "SetupCtrls/windows/ClientFit.h"
#include "toolkit/base/Translation.h"
#include "toolkit/controls/Button.h"
#include "toolkit/controls/Label.h"
#include "toolkit/controls/RichEdit.h"
#include "toolkit/controls/TextFit.h"
#include "toolkit/windowing/Screen.h"

namespace {

// To the nearest pixel, halves to even (the default rounding mode).
int RoundToPixel(double v) { return static_cast<int>(std::nearbyint(v)); }

}  // namespace

THelpForm::THelpForm(tk::TComponent* AOwner, std::string_view helpRtf) : tk::TForm(AOwner) {
  SetName("HelpForm");
  SetCaption(tk::Translate("THelpForm", "Instructions for Settings utility"));
  SetFormStyle(tk::fsStayOnTop);
  SetPosition(tk::poMainFormCenter);
  AddHelpLabel();
  AddHelpRich(helpRtf);
  AddStartButton();
  FitToControls();
  ScaleForScreen();
}

void THelpForm::AddHelpLabel() {
  HelpLabel = new tk::TLabel(this);
  HelpLabel->SetName("HelpLabel");
  HelpLabel->SetParent(this);
  HelpLabel->SetAlign(tk::alTop);
  HelpLabel->SetAlignment(tk::taCenter);
  HelpLabel->SetCaption(tk::Translate("THelpForm", "How to use this program"));
  tk::TFont* font = HelpLabel->Font();
  font->BeginUpdate();
  font->SetName("Verdana");
  font->SetSize(12);
  font->SetStyle({tk::fsBold});
  font->EndUpdate();
  HelpLabel->AccessibleObject()->SetRole(tk::TAccessibleRole::Heading);
}

void THelpForm::AddHelpRich(std::string_view helpRtf) {
  HelpRich = new tk::TRichEdit(this);
  HelpRich->SetName("HelpRich");
  HelpRich->SetParent(this);
  HelpRich->SetBounds(0, 24, 305, 72);
  HelpRich->SetReadOnly(true);
  HelpRich->SetScrollBars(tk::ssVertical);
  HelpRich->SetColor(tk::RGB(221, 221, 221));
  HelpRich->SetRichText(helpRtf);
}

void THelpForm::AddStartButton() {
  StartButton = new tk::TButton(this);
  StartButton->SetName("StartButton");
  StartButton->SetParent(this);
  StartButton->SetDefault(true);
  StartButton->SetCancel(true);
  StartButton->SetBounds(StartButton->Left(), HelpLabel->Height() + HelpRich->Height() + 16, 172, 24);
  StartButton->SetCaption(tk::Translate("THelpForm", "Start"));
  StartButton->SetTabOrder(0);
  StartButton->OnClick = [this](tk::TObject* sender) { StartButtonClick(sender); };
}

// The text view sets the width; the button sits 8 pixels above the bottom, centred, and keeps
// its distance from the bottom while the view takes any room the window gains.
void THelpForm::FitToControls() {
  SetClientWidth(HelpRich->Width());
  FitClientToControls(*this);
  SetClientHeight(StartButton->Top() + StartButton->Height() + 8);
  HelpRich->SetAnchors({tk::akLeft, tk::akTop, tk::akRight, tk::akBottom});
  StartButton->SetLeft((ClientWidth() - StartButton->Width()) / 2);
  StartButton->SetAnchors({tk::akBottom});
  // A heading or caption longer than the view widens the window; the view takes the room.
  tk::GrowToFitTexts(*this);
}

// Large screens get a larger window in proportion (its fonts stay as they are). The screen is
// measured in pixels at 96 dpi, as the layout is: at a larger font DPI the window grows with its
// text and shows as much of it, within the work area.
void THelpForm::ScaleForScreen() {
  const double pixelsAt96 = tk::Screen->PixelsPerInch() / 96.0;
  const double factor =
      std::max(1.0, std::min(tk::Screen->Height() * pixelsAt96 / 450.0, tk::Screen->Width() * pixelsAt96 / 800.0));
  const tk::TRect area = tk::Screen->Monitors(0).WorkareaRect;
  SetClientWidth(std::min(area.Width(), RoundToPixel(ClientWidth() * factor)));
  SetClientHeight(std::min(area.Height(), RoundToPixel(ClientHeight() * factor)));
}

void THelpForm::StartButtonClick(tk::TObject*) {
  Hide();
  if (OnStart) OnStart(this);
}
