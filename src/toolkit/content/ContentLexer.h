#pragma once
// Splits declared content into tokens. Strings arrive decoded (quotes, '' and #codes joined
// into UTF-8), binary blocks as bytes, dotted names ("Font.Name") as one identifier.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tk {

enum class TContentTokenKind { Identifier, Integer, Float, String, Binary, Symbol, EndOfText };

struct TContentToken {
  TContentTokenKind Kind = TContentTokenKind::EndOfText;
  int Line = 1;
  std::string Text;  // identifier, decoded string, or the symbol character
  std::int64_t Integer = 0;
  double Float = 0;
  std::vector<std::uint8_t> Bytes;
};

class TContentLexer {
 public:
  TContentLexer(std::string_view text, const std::string& resourceName);
  const TContentToken& Current() const { return FCurrent; }
  void Advance();
  // True when the current token is the given symbol character.
  bool IsSymbol(char symbol) const;
  // "'Caption'", "a string", "end of text": the current token for messages.
  std::string Describe() const;
  [[noreturn]] void Fail(int line, const std::string& detail) const;

 private:
  bool AtEnd() const { return FPos >= FText.size(); }
  char Peek(std::size_t ahead = 0) const;
  void SkipSpace();
  void NewLine();
  void ReadIdentifier();
  void ReadNumber();
  void ReadFloat(std::size_t start);
  void ReadString();
  void ReadCharCode();
  void ReadBinary();
  std::int64_t ReadDigits(int base);

  std::string_view FText;
  std::string FResourceName;
  std::size_t FPos = 0;
  int FLine = 1;
  TContentToken FCurrent;
};

}  // namespace tk
