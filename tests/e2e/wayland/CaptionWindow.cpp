// A window as the program's popups are, a sizeable tool window, with the caption and client width
// given: caption-window <caption> <client width>. Its client area is plain lime, so that a
// screenshot shows where it is and where its title bar lies above it.
#include <cstdlib>
#include <string>

#include "toolkit/Application.h"
#include "toolkit/Form.h"

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  tk::TApplication application(argc, argv);
  tk::Application->Initialize();
  tk::TForm* form = nullptr;
  tk::Application->CreateForm(form);
  form->SetBorderStyle(tk::bsSizeToolWin);
  form->SetCaption(argv[1]);
  form->SetColor(tk::clLime);
  form->SetClientSize(std::atoi(argv[2]), 120);
  form->Show();
  tk::Application->Run();
  return 0;
}
