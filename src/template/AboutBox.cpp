#include "template/AboutBox.h"

#include "SetupCtrls/supporter/SupportTexts.h"
#include "template/ProgramFacts.h"
#include "toolkit/base/Translation.h"
#include "toolkit/services/Dialogs.h"

std::string AboutCaption() { return tk::Translate("AboutBox", "About Lumet-S4 Setup"); }

std::string AboutText(const TSupportTextSettings& product) {
  return std::string(kProgramTitle) + " " + kProgramVersion + "\n\n" + ProductTitle(product) + "\n" +
         tk::Translate("AboutBox", "Technical support:") + " " + product.CompanyName + ", " + product.CallHow + "\n\n" +
         kProgramCopyright + "\n" + tk::Translate("ProgramFacts", kProgramLicence);
}

void ShowAboutBox(const TSupportTextSettings& product) {
  // Above the Help window and the popups, which stay on top: below them the box would hold the
  // program modal out of sight.
  tk::MessageBox(AboutText(product), AboutCaption(),
                 tk::MB_OK | tk::MB_ICONINFORMATION | tk::MB_SETFOREGROUND | tk::MB_TOPMOST);
}
