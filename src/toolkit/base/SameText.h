#pragma once
// ASCII case-insensitive comparison: identifiers of declared content compare this way, and so do
// the verbs of ShellExecuteA. Letters outside ASCII compare exactly.

#include <algorithm>
#include <string_view>

namespace tk {

inline bool SameText(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace tk
