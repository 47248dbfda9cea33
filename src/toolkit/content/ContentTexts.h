#pragma once
// The texts of declared content that its reader translates as it reads them (the properties
// registered as texts: captions, hints, lines), for the translation catalogues: the build lists
// them for lupdate, which cannot read declared content itself.

#include <string>
#include <string_view>
#include <vector>

namespace tk {

struct TContentText {
  std::string Context;  // the root's class, as the reader translates them
  std::string Text;
  bool operator==(const TContentText&) const = default;
};

// In reading order, each pair once. The classes must be registered; an unknown class or
// property raises a TContentError, as reading the content would.
std::vector<TContentText> ContentTexts(std::string_view text, const std::string& resourceName);

// TK_TRANSLATE_NOOP lines of the texts, as C++ source that lupdate reads.
std::string ContentTextsSource(const std::vector<TContentText>& texts);

}  // namespace tk
