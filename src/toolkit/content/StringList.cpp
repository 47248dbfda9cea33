#include "toolkit/content/StringList.h"

#include "toolkit/component/Component.h"

namespace tk {

const std::string& TStringList::Strings(int index) const {
  CheckIndex(index, Count() - 1);
  return FStrings[static_cast<std::size_t>(index)];
}

void TStringList::SetStrings(int index, const std::string& value) {
  CheckIndex(index, Count() - 1);
  std::string& line = FStrings[static_cast<std::size_t>(index)];
  if (line == value) return;
  line = value;
  Changed();
}

int TStringList::Add(const std::string& value) {
  FStrings.push_back(value);
  Changed();
  return Count() - 1;
}

void TStringList::Insert(int index, const std::string& value) {
  CheckIndex(index, Count());
  FStrings.insert(FStrings.begin() + index, value);
  Changed();
}

void TStringList::Delete(int index) {
  CheckIndex(index, Count() - 1);
  FStrings.erase(FStrings.begin() + index);
  Changed();
}

void TStringList::Clear() { Replace({}); }

int TStringList::IndexOf(std::string_view value) const {
  for (int i = 0; i < Count(); ++i)
    if (SameText(FStrings[static_cast<std::size_t>(i)], value)) return i;
  return -1;
}

std::string TStringList::Text() const {
  std::string text;
  for (const std::string& line : FStrings) {
    text += line;
    text += '\n';
  }
  return text;
}

void TStringList::SetText(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\n' && text[i] != '\r') continue;
    lines.emplace_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.emplace_back(text.substr(start));
  Replace(std::move(lines));
}

void TStringList::Assign(const TStringList& other) {
  if (&other != this) Replace(other.FStrings);
}

void TStringList::CheckIndex(int index, int limit) const {
  if (index < 0 || index > limit) throw Exception("List index out of bounds (" + std::to_string(index) + ")");
}

// Whole-list changes notify only when the lines really differ.
void TStringList::Replace(std::vector<std::string> lines) {
  if (lines == FStrings) return;
  FStrings = std::move(lines);
  Changed();
}

void TStringList::Changed() {
  if (OnChange) OnChange(this);
}

}  // namespace tk
