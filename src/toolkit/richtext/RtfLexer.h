#pragma once
// Splits RTF into its tokens: group braces, control words with their optional parameter,
// control symbols, \'hh bytes and stretches of plain text. Carriage returns and line feeds in
// the source are not text and never reach the reader.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tk {

enum class TRtfTokenKind { GroupStart, GroupEnd, ControlWord, ControlSymbol, HexByte, Text, End };

struct TRtfToken {
  TRtfTokenKind Kind = TRtfTokenKind::End;
  std::string_view Word;  // the control word's letters, or the plain text
  bool HasParameter = false;
  int Parameter = 0;  // clamped to the range of int
  char Symbol = 0;    // the character after the backslash of a control symbol
  std::uint8_t Byte = 0;
};

class TRtfLexer {
 public:
  explicit TRtfLexer(std::string_view text) : FText(text) {}
  TRtfToken Next();
  // Passes over raw data (\binN) without reading it as RTF; stops at the end of the text.
  void SkipBytes(std::size_t count);

 private:
  bool AtEnd() const { return FPos >= FText.size(); }
  TRtfToken ReadEscape();
  TRtfToken ReadControlWord();
  TRtfToken ReadHexByte();
  TRtfToken ReadText();

  std::string_view FText;
  std::size_t FPos = 0;
};

}  // namespace tk
