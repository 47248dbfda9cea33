#pragma once
// Turns the text of declared content into its object tree. Only syntax is checked here;
// class and property names get their meaning in the reader.

#include <string>
#include <string_view>

#include "toolkit/content/ContentLexer.h"
#include "toolkit/content/ContentObject.h"

namespace tk {

class TContentParser {
 public:
  // Objects and collections nest at most this deep; deeper content is an error, not a
  // stack overflow.
  static constexpr int MaxDepth = 64;

  TContentParser(std::string_view text, const std::string& resourceName);
  // Raises a TContentError on the first syntax error. Call once.
  TContentTree Parse();

 private:
  TContentObject& ParseObject(int depth);
  TContentProperty& ParseProperty(int depth);
  TContentValue ParseValue(int depth);
  TContentValue ParseScalar();
  TContentValue ParseSet();
  TContentValue ParseList();
  TContentValue ParseCollection(int depth);
  TContentValue Take(TContentValue value);
  std::size_t CountItems(char close) const;
  std::string_view ExpectName(const std::string& what);
  void ExpectSymbol(char symbol);
  bool IsKeyword(std::string_view keyword) const;
  bool IsAnyKeyword() const;
  void CheckDepth(int depth) const;
  [[noreturn]] void Unexpected(const std::string& expected) const;

  TContentLexer FLexer;
  TContentArena FArena;
};

}  // namespace tk
