#include "toolkit/content/ContentLexer.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "toolkit/content/ContentError.h"
#include "toolkit/richtext/TextEncoding.h"

namespace tk {

namespace {
// Integers of declared content are 32-bit values, signed or unsigned ($8000000F is a colour).
constexpr std::int64_t MinInteger = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t MaxInteger = std::numeric_limits<std::uint32_t>::max();
constexpr char32_t MaxCodePoint = 0x10FFFF;

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsNameChar(char c) { return IsLetter(c) || IsDigit(c); }

// The value of each character as a hexadecimal digit, -1 for a character that is none.
constexpr std::array<signed char, 256> HexDigitValues = [] {
  std::array<signed char, 256> values{};
  values.fill(-1);
  for (int d = 0; d < 10; ++d) values['0' + d] = static_cast<signed char>(d);
  for (int d = 0; d < 6; ++d) {
    values['a' + d] = static_cast<signed char>(10 + d);
    values['A' + d] = static_cast<signed char>(10 + d);
  }
  return values;
}();

int DigitValue(char c) { return HexDigitValues[static_cast<unsigned char>(c)]; }

std::string CharText(char c) {
  const auto code = static_cast<unsigned char>(c);
  if (code > 32 && code < 127) return std::string{'\'', c, '\''};
  // Appended, not "#" + text: GCC 12 at -O3 warns falsely (-Wrestrict) about that operator.
  std::string text = "#";
  text += std::to_string(code);
  return text;
}
}  // namespace

TContentLexer::TContentLexer(std::string_view text, const std::string& resourceName)
    : FText(text), FResourceName(resourceName) {
  Advance();
}

bool TContentLexer::IsSymbol(char symbol) const {
  return FCurrent.Kind == TContentTokenKind::Symbol && FCurrent.Text[0] == symbol;
}

std::string TContentLexer::Describe() const {
  switch (FCurrent.Kind) {
    case TContentTokenKind::Identifier:
      return "'" + FCurrent.Text + "'";
    case TContentTokenKind::Integer:
    case TContentTokenKind::Float:
      return "a number";
    case TContentTokenKind::String:
      return "a string";
    case TContentTokenKind::Binary:
      return "binary data";
    case TContentTokenKind::Symbol:
      return "'" + FCurrent.Text + "'";
    case TContentTokenKind::EndOfText:
      return "end of text";
  }
  return "a token";
}

void TContentLexer::Fail(int line, const std::string& detail) const {
  throw TContentError(FResourceName, line, detail);
}

void TContentLexer::Advance() {
  SkipSpace();
  FCurrent = TContentToken{};
  FCurrent.Line = FLine;
  if (AtEnd()) return;
  const char c = Peek();
  if (IsLetter(c)) {
    ReadIdentifier();
  } else if (IsDigit(c) || c == '$' || (c == '-' && (IsDigit(Peek(1)) || Peek(1) == '$'))) {
    ReadNumber();
  } else if (c == '\'' || c == '#') {
    ReadString();
  } else if (c == '{') {
    ReadBinary();
  } else if (std::string_view("=:[](),<>+").find(c) != std::string_view::npos) {
    FCurrent.Kind = TContentTokenKind::Symbol;
    FCurrent.Text = std::string(1, c);
    ++FPos;
  } else {
    Fail(FLine, "unexpected character " + CharText(c));
  }
}

char TContentLexer::Peek(std::size_t ahead) const { return FPos + ahead < FText.size() ? FText[FPos + ahead] : '\0'; }

void TContentLexer::SkipSpace() {
  while (!AtEnd()) {
    const char c = Peek();
    if (c == '\n' || c == '\r')
      NewLine();
    else if (c == ' ' || c == '\t')
      ++FPos;
    else
      return;
  }
}

// "\r\n", "\n" and a lone "\r" each end one line.
void TContentLexer::NewLine() {
  if (Peek() == '\r' && Peek(1) == '\n') ++FPos;
  ++FPos;
  ++FLine;
}

void TContentLexer::ReadIdentifier() {
  const std::size_t start = FPos;
  for (;;) {
    while (IsNameChar(Peek())) ++FPos;
    if (Peek() != '.' || !IsLetter(Peek(1))) break;
    ++FPos;
  }
  FCurrent.Kind = TContentTokenKind::Identifier;
  FCurrent.Text = std::string(FText.substr(start, FPos - start));
}

void TContentLexer::ReadNumber() {
  const std::size_t start = FPos;
  const bool negative = Peek() == '-';
  if (negative) ++FPos;
  std::int64_t value = 0;
  if (Peek() == '$') {
    ++FPos;
    value = ReadDigits(16);
  } else {
    value = ReadDigits(10);
    if ((Peek() == '.' && IsDigit(Peek(1))) || Peek() == 'e' || Peek() == 'E') {
      ReadFloat(start);
      return;
    }
  }
  if (IsNameChar(Peek()) || Peek() == '.') Fail(FLine, "malformed number");
  if (negative) value = -value;
  if (value < MinInteger || value > MaxInteger)
    Fail(FLine, "number " + std::string(FText.substr(start, FPos - start)) + " is out of the 32-bit range");
  FCurrent.Kind = TContentTokenKind::Integer;
  FCurrent.Integer = value;
}

// The integer part from start is read; the fraction and exponent follow.
void TContentLexer::ReadFloat(std::size_t start) {
  if (Peek() == '.') {
    ++FPos;
    while (IsDigit(Peek())) ++FPos;
  }
  if (Peek() == 'e' || Peek() == 'E') {
    ++FPos;
    if (Peek() == '+' || Peek() == '-') ++FPos;
    if (!IsDigit(Peek())) Fail(FLine, "malformed number");
    while (IsDigit(Peek())) ++FPos;
  }
  if (IsNameChar(Peek()) || Peek() == '.') Fail(FLine, "malformed number");
  const char* first = FText.data() + start;
  const char* last = FText.data() + FPos;
  double result = 0;
  const auto [end, error] = std::from_chars(first, last, result);
  if (error != std::errc() || end != last || !std::isfinite(result)) Fail(FLine, "number out of range");
  FCurrent.Kind = TContentTokenKind::Float;
  FCurrent.Float = result;
}

// Reads at least one digit; stops accumulating once past any 32-bit value, which the caller
// reports as out of range.
std::int64_t TContentLexer::ReadDigits(int base) {
  std::int64_t value = 0;
  bool any = false;
  for (int d; (d = DigitValue(Peek())) >= 0 && d < base; ++FPos) {
    any = true;
    if (value <= MaxInteger + 1) value = value * base + d;
  }
  if (!any) Fail(FLine, "malformed number");
  return value;
}

// Adjacent pieces ('a'#13'b') form one string.
void TContentLexer::ReadString() {
  FCurrent.Kind = TContentTokenKind::String;
  for (;;) {
    if (Peek() == '#') {
      ReadCharCode();
    } else if (Peek() == '\'') {
      const int startLine = FLine;
      ++FPos;
      for (;;) {
        if (AtEnd() || Peek() == '\n' || Peek() == '\r') Fail(startLine, "unterminated string");
        if (Peek() == '\'') {
          if (Peek(1) != '\'') break;
          ++FPos;
        }
        FCurrent.Text += Peek();
        ++FPos;
      }
      ++FPos;
    } else {
      return;
    }
  }
}

void TContentLexer::ReadCharCode() {
  ++FPos;
  int base = 10;
  if (Peek() == '$') {
    base = 16;
    ++FPos;
  }
  if (DigitValue(Peek()) < 0 || DigitValue(Peek()) >= base) Fail(FLine, "character code expected after '#'");
  const std::int64_t code = ReadDigits(base);
  if (code > MaxCodePoint || (code >= 0xD800 && code <= 0xDFFF))
    Fail(FLine, "character code #" + std::to_string(code) + " is not a Unicode character");
  AppendUtf8(FCurrent.Text, static_cast<char32_t>(code));
}

namespace {
// Digit pairs decoded a block at a time, in a loop of fixed length over plain bytes that the
// compiler turns into vector instructions; a block holding any other character is left to the
// character-by-character path.
constexpr std::size_t PairsPerBlock = 16;

// A hexadecimal digit's value from its code alone: the low four bits, plus nine for a letter.
constexpr std::uint8_t NibbleOf(std::uint8_t c) { return static_cast<std::uint8_t>((c & 0x0F) + 9 * (c >> 6)); }

// 1 for a hexadecimal digit, else 0; without a branch, so that it vectorises.
constexpr std::uint8_t HexDigitFlag(std::uint8_t c) {
  return static_cast<std::uint8_t>((static_cast<std::uint8_t>(c - '0') < 10) |
                                   (static_cast<std::uint8_t>((c | 0x20) - 'a') < 6));
}

// Decodes the 2 * PairsPerBlock characters at text into out, unless one of them is no digit.
bool DecodePairBlock(const char* text, std::uint8_t* out) {
  std::array<std::uint8_t, PairsPerBlock> block;
  std::uint8_t allDigits = 1;
  for (std::size_t i = 0; i < PairsPerBlock; ++i) {
    const auto high = static_cast<std::uint8_t>(text[2 * i]);
    const auto low = static_cast<std::uint8_t>(text[2 * i + 1]);
    block[i] = static_cast<std::uint8_t>(NibbleOf(high) << 4 | NibbleOf(low));
    allDigits &= HexDigitFlag(high) & HexDigitFlag(low);
  }
  if (!allDigits) return false;
  std::memcpy(out, block.data(), PairsPerBlock);
  return true;
}
}  // namespace

// A picture is stored as a block of tens of thousands of digit pairs, read at every start: the
// bytes are sized once for the most the block can hold, and whole pairs are taken without
// looking for the block's other characters (spaces, line ends, its end), which break a pair run.
void TContentLexer::ReadBinary() {
  const int startLine = FLine;
  ++FPos;
  FCurrent.Kind = TContentTokenKind::Binary;
  std::vector<std::uint8_t>& bytes = FCurrent.Bytes;
  const std::size_t close = FText.find('}', FPos);
  const std::size_t limit = close == std::string_view::npos ? FText.size() : close;
  bytes.resize((limit - FPos) / 2);
  std::uint8_t* const out = bytes.data();
  std::size_t count = 0;
  const char* const text = FText.data();
  int high = -1;
  for (;;) {
    if (high < 0 && DigitValue(Peek()) >= 0) {
      while (FPos + 2 * PairsPerBlock <= limit && DecodePairBlock(text + FPos, out + count)) {
        count += PairsPerBlock;
        FPos += 2 * PairsPerBlock;
      }
      while (FPos + 1 < FText.size()) {
        const int first = DigitValue(text[FPos]);
        const int second = DigitValue(text[FPos + 1]);
        if (first < 0 || second < 0) break;
        out[count++] = static_cast<std::uint8_t>(first * 16 + second);
        FPos += 2;
      }
    }
    if (AtEnd()) Fail(startLine, "unterminated binary data");
    const char c = Peek();
    if (c == '}') break;
    if (c == '\n' || c == '\r') {
      NewLine();
      continue;
    }
    ++FPos;
    if (c == ' ' || c == '\t') continue;
    const int d = DigitValue(c);
    if (d < 0) Fail(FLine, "invalid character " + CharText(c) + " in binary data");
    if (high < 0) {
      high = d;
    } else {
      out[count++] = static_cast<std::uint8_t>(high * 16 + d);
      high = -1;
    }
  }
  ++FPos;
  if (high >= 0) Fail(startLine, "binary data has an odd number of hex digits");
  bytes.resize(count);
}

}  // namespace tk
