// Binary blocks as long as a picture's, read by the lexer on its own: runs of digit pairs are
// decoded many at a time, so every layout and every stray character must still come out as a
// character-by-character reading would have it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/content/ContentError.h"
#include "toolkit/content/ContentLexer.h"

using namespace tk;

namespace {

// Every byte value, twice, in a scrambled order.
std::vector<std::uint8_t> AllByteValues() {
  std::vector<std::uint8_t> bytes;
  for (int i = 0; i < 512; ++i) bytes.push_back(static_cast<std::uint8_t>(i * 167 + 13));
  return bytes;
}

struct TLayout {
  const char* Name;
  int DigitsPerLine;
  const char* Indent;
  const char* LineEnd;
  bool Lowercase;
};

std::string Spelled(const std::vector<std::uint8_t>& bytes, const TLayout& layout) {
  const char* digits = layout.Lowercase ? "0123456789abcdef" : "0123456789ABCDEF";
  std::string text = "{";
  text += layout.LineEnd;
  int onLine = 0;
  for (const std::uint8_t byte : bytes) {
    if (onLine == 0) text += layout.Indent;
    text += digits[byte >> 4];
    text += digits[byte & 15];
    onLine += 2;
    if (onLine >= layout.DigitsPerLine) {
      text += layout.LineEnd;
      onLine = 0;
    }
  }
  return text + "}";
}

TContentToken Lexed(const std::string& text) { return TContentLexer(text, "test").Current(); }

}  // namespace

TEST(BinaryBlock, DecodesEveryByteInEveryLayout) {
  const TLayout layouts[] = {
      {"stored picture", 64, "", "\n", false},         {"lowercase", 64, "", "\n", true},
      {"indented, CRLF", 64, "      ", "\r\n", false}, {"one pair a line", 2, "", "\n", false},
      {"just short of a run", 30, "", "\n", true},     {"one run a line", 32, " ", "\r", false},
      {"a run and a pair", 34, "", "\n", false},       {"one line", 1024, "", "", true},
  };
  const std::vector<std::uint8_t> bytes = AllByteValues();
  for (const TLayout& layout : layouts) {
    const TContentToken token = Lexed(Spelled(bytes, layout));
    EXPECT_EQ(token.Kind, TContentTokenKind::Binary) << layout.Name;
    EXPECT_EQ(token.Bytes, bytes) << layout.Name;
  }
}

// The characters next to the digits' ranges ('/', ':', '@', 'G', '`', 'g') and all the others,
// at the start, inside and at the end of a run of digit pairs on a block's second line.
TEST(BinaryBlock, RejectsEveryOtherCharacterAnywhereInARun) {
  const std::string digits = "0123456789ABCDEFabcdef";
  const std::string allowed = digits + " \t\r\n}";
  for (int code = 1; code < 256; ++code) {
    const char c = static_cast<char>(code);
    if (allowed.find(c) != std::string::npos) continue;
    for (const int at : {0, 1, 31, 32, 63}) {
      std::string line(64, 'A');
      line[static_cast<std::size_t>(at)] = c;
      try {
        Lexed("{\n" + line + "\n}");
        ADD_FAILURE() << "character " << code << " at " << at << " was taken";
      } catch (const TContentError& e) {
        EXPECT_EQ(e.Line(), 2) << "character " << code << " at " << at;
        EXPECT_NE(std::string(e.what()).find("in binary data"), std::string::npos) << e.what();
      }
    }
  }
}

TEST(BinaryBlock, CountsTheLinesOfALongBlock) {
  const std::vector<std::uint8_t> bytes = AllByteValues();
  const std::string text = Spelled(bytes, {"stored picture", 64, "", "\n", false}) + " x";
  TContentLexer lexer(text, "test");
  lexer.Advance();
  // 512 bytes at 32 a line: the opening line, 16 full lines and the closing brace's own line.
  EXPECT_EQ(lexer.Current().Text, "x");
  EXPECT_EQ(lexer.Current().Line, 18);
}
