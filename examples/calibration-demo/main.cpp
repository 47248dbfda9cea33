#include "DemoForm.h"
#include "toolkit/Application.h"
#include "toolkit/Translation.h"

int main() {
  tk::TApplication application;
  tk::Application->Initialize();
  // Never installed: the catalogues are the build tree's.
  tk::LoadTranslations("lumet-s4-setup", {LUMET_TRANSLATIONS_BUILD_FOLDER});
  TDemoForm* form = nullptr;
  tk::Application->CreateForm(form);
  tk::Application->Run();
  return 0;
}
