// A window as the program's popups are, a sizeable tool window, with the caption and client width
// given: caption-window <caption> <client width>. Its client area is plain lime, so that a
// screenshot shows where it is and where its title bar lies above it. Whenever its size changes
// it prints "outer <w>x<h> client <w>x<h>", for a compositor that takes no screenshots.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "toolkit/windowing/Application.h"
#include "toolkit/windowing/Form.h"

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
  std::string reported;
  tk::Application->OnIdle = [form, &reported](tk::TObject*, bool&) {
    const std::string size = "outer " + std::to_string(form->Width()) + "x" + std::to_string(form->Height()) +
                             " client " + std::to_string(form->ClientWidth()) + "x" +
                             std::to_string(form->ClientHeight());
    if (size == reported) return;
    reported = size;
    std::printf("%s\n", size.c_str());
    std::fflush(stdout);
  };
  tk::Application->Run();
  return 0;
}
