#include <cstddef>
#include <cstdint>

#include "template/MainForm.h"
#include "toolkit/Application.h"

extern const std::uint8_t kApplicationIcon[];
extern const std::size_t kApplicationIconSize;

int main() {
  tk::TApplication application;
  tk::Application->Initialize();
  tk::Application->SetIcon(kApplicationIcon, kApplicationIconSize);
  tk::Application->CreateForm(MainForm);
  tk::Application->Run();
  return 0;
}
