// Measures texts as the toolkit lays them out, for an AT-SPI client that read what a running
// program shows: each line of standard input is "role<TAB>width<TAB>height<TAB>font<TAB>name"
// (font: "" for the forms' font, else "family,points,bold"), each answer line the pixels the
// name lacks in a control of that role and size (0 when it fits). Run on the program's display,
// so that the style and the fonts are the program's.
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "toolkit/controls/Button.h"
#include "toolkit/controls/CheckBox.h"
#include "toolkit/controls/GroupBox.h"
#include "toolkit/controls/Label.h"
#include "toolkit/controls/StatusBar.h"
#include "toolkit/windowing/Application.h"
#include "toolkit/windowing/Form.h"

namespace {

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::stringstream stream(line);
  for (std::string field; std::getline(stream, field, '\t');) fields.push_back(field);
  return fields;
}

// The control of the role, its text the accessible name. A group box's name leaves out the
// spaces that pad its title on either side; its title is measured with them.
tk::TControl* Make(tk::TForm& form, const std::string& role, const std::string& name) {
  if (role == "check box") {
    auto* box = new tk::TCheckBox(&form);
    box->SetCaption(name);
    return box;
  }
  if (role == "push button") {
    auto* button = new tk::TButton(&form);
    button->SetCaption(name);
    return button;
  }
  if (role == "grouping" || role == "panel") {
    auto* group = new tk::TGroupBox(&form);
    group->SetCaption(" " + name + " ");
    return group;
  }
  if (role == "status bar") {
    auto* bar = new tk::TStatusBar(&form);
    bar->SetAlign(tk::alNone);
    bar->SetSimplePanel(true);
    bar->SetSimpleText(name);
    return bar;
  }
  auto* label = new tk::TLabel(&form);
  label->SetAutoSize(false);
  label->SetCaption(name);
  return label;
}

void SetFont(tk::TControl& control, const std::string& font) {
  std::stringstream spec(font);
  std::string family, points, bold;
  std::getline(spec, family, ',');
  std::getline(spec, points, ',');
  std::getline(spec, bold, ',');
  if (family.empty()) return;
  control.Font()->SetName(family);
  control.Font()->SetSize(std::stoi(points));
  if (bold == "bold") control.Font()->SetStyle({tk::fsBold});
}

}  // namespace

int main(int argc, char** argv) {
  tk::TApplication application(argc, argv);
  tk::Application->Initialize();
  tk::TForm form(nullptr);
  for (std::string line; std::getline(std::cin, line);) {
    const std::vector<std::string> fields = Fields(line);
    if (fields.size() != 5) {
      std::cerr << "text-fit-probe: expected 5 fields in: " << line << "\n";
      return 2;
    }
    tk::TControl* control = Make(form, fields[0], fields[4]);
    control->SetParent(&form);
    SetFont(*control, fields[3]);
    control->SetBounds(0, 0, std::stoi(fields[1]), std::stoi(fields[2]));
    std::cout << control->TextShortfall() << std::endl;
    delete control;
  }
  return 0;
}
