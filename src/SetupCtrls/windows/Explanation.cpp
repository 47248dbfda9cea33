#include "SetupCtrls/windows/Explanation.h"

std::string ExplanationText(const tk::TStringList& lines) {
  std::string text;
  for (int i = 0; i < lines.Count(); ++i) {
    if (!text.empty()) text += ' ';
    text += lines.Strings(i);
  }
  return text;
}
