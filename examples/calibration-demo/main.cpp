/*
 * Starts the toolkit, creates the demo form, then runs the application.
 */
#include "DemoForm.h"
#include "toolkit/Application.h"

int main() {
  tk::TApplication application;
  tk::Application->Initialize();
  TDemoForm* form = nullptr;
  tk::Application->CreateForm(form);
  tk::Application->Run();
  return 0;
}
