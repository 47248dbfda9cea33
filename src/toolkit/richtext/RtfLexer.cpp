#include "toolkit/richtext/RtfLexer.h"

#include <algorithm>
#include <limits>

namespace tk {

namespace {
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

TRtfToken Token(TRtfTokenKind kind) {
  TRtfToken token;
  token.Kind = kind;
  return token;
}

TRtfToken Symbol(char c) {
  TRtfToken token = Token(TRtfTokenKind::ControlSymbol);
  token.Symbol = c;
  return token;
}

int HexValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

TRtfToken TRtfLexer::Next() {
  while (!AtEnd() && IsLineEnd(FText[FPos])) ++FPos;
  if (AtEnd()) return {};
  switch (FText[FPos]) {
    case '{':
      ++FPos;
      return Token(TRtfTokenKind::GroupStart);
    case '}':
      ++FPos;
      return Token(TRtfTokenKind::GroupEnd);
    case '\\':
      ++FPos;
      return ReadEscape();
    default:
      return ReadText();
  }
}

void TRtfLexer::SkipBytes(std::size_t count) { FPos += std::min(count, FText.size() - FPos); }

TRtfToken TRtfLexer::ReadEscape() {
  // A backslash at the very end escapes nothing.
  if (AtEnd()) return {};
  const char c = FText[FPos];
  if (IsLetter(c)) return ReadControlWord();
  ++FPos;
  if (c == '\'') return ReadHexByte();
  return Symbol(c);
}

TRtfToken TRtfLexer::ReadControlWord() {
  TRtfToken token = Token(TRtfTokenKind::ControlWord);
  const std::size_t start = FPos;
  while (!AtEnd() && IsLetter(FText[FPos])) ++FPos;
  token.Word = FText.substr(start, FPos - start);
  // A minus sign belongs to the parameter only when a digit follows it.
  const bool negative = FPos + 1 < FText.size() && FText[FPos] == '-' && IsDigit(FText[FPos + 1]);
  if (negative) ++FPos;
  if (!AtEnd() && IsDigit(FText[FPos])) {
    token.HasParameter = true;
    // Every digit is read, but the value saturates instead of overflowing.
    constexpr int Max = std::numeric_limits<int>::max();
    int value = 0;
    for (; !AtEnd() && IsDigit(FText[FPos]); ++FPos) {
      const int digit = FText[FPos] - '0';
      value = value > (Max - digit) / 10 ? Max : value * 10 + digit;
    }
    token.Parameter = negative ? -value : value;
  }
  // One space ends the word and is not text.
  if (!AtEnd() && FText[FPos] == ' ') ++FPos;
  return token;
}

TRtfToken TRtfLexer::ReadHexByte() {
  // A cut or malformed \'hh, with its one good digit if any, is a control symbol that means
  // nothing.
  const TRtfToken malformed = Symbol('\'');
  const int high = AtEnd() ? -1 : HexValue(FText[FPos]);
  if (high < 0) return malformed;
  ++FPos;
  const int low = AtEnd() ? -1 : HexValue(FText[FPos]);
  if (low < 0) return malformed;
  ++FPos;
  TRtfToken token = Token(TRtfTokenKind::HexByte);
  token.Byte = static_cast<std::uint8_t>(high * 16 + low);
  return token;
}

TRtfToken TRtfLexer::ReadText() {
  const std::size_t start = FPos;
  while (!AtEnd() && FText[FPos] != '{' && FText[FPos] != '}' && FText[FPos] != '\\' && !IsLineEnd(FText[FPos])) ++FPos;
  TRtfToken token = Token(TRtfTokenKind::Text);
  token.Word = FText.substr(start, FPos - start);
  return token;
}

}  // namespace tk
