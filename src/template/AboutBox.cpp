#include "template/AboutBox.h"

#include "SetupCtrls/SupportTexts.h"
#include "template/ProgramFacts.h"
#include "toolkit/Dialogs.h"

std::string AboutCaption() { return std::string("About ") + kProgramTitle; }

std::string AboutText(const TSupportTextSettings& product) {
  return std::string(kProgramTitle) + " " + kProgramVersion + "\n\n" + ProductTitle(product) + "\n" +
         product.CompanyName + " technical support: call " + product.CallHow + ".\n\n" + kProgramCopyright + "\n" +
         kProgramLicence;
}

void ShowAboutBox(const TSupportTextSettings& product) {
  tk::MessageBox(AboutText(product), AboutCaption(), tk::MB_OK | tk::MB_ICONINFORMATION);
}
