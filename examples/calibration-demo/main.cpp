#include "DemoForm.h"
#include "toolkit/base/Translation.h"
#include "toolkit/windowing/Application.h"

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
