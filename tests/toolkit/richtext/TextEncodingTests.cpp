#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "toolkit/richtext/TextEncoding.h"

using namespace tk;

namespace {

TEST(Cp1252, MapsTheWindowsRangeAndKeepsLatin1) {
  struct TCase {
    std::uint8_t Byte;
    char32_t Char;
  };
  const TCase cases[] = {{0x41, U'A'},   {0x80, 0x20AC}, {0x81, 0x0081}, {0x8A, 0x0160},
                         {0x93, 0x201C}, {0x94, 0x201D}, {0x96, 0x2013}, {0x97, 0x2014},
                         {0x9F, 0x0178}, {0xA0, 0x00A0}, {0xE9, 0x00E9}, {0xFF, 0x00FF}};
  for (const TCase& c : cases) EXPECT_EQ(Cp1252ToUnicode(c.Byte), c.Char) << "byte " << int(c.Byte);
}

TEST(Utf8, EncodesEveryLengthAndReplacesNonCharacters) {
  struct TCase {
    char32_t Char;
    std::string Utf8;
  };
  const TCase cases[] = {{U'A', "A"},
                         {0xE9, "\xC3\xA9"},
                         {0x2014, "\xE2\x80\x94"},
                         {0x1F60A, "\xF0\x9F\x98\x8A"},
                         {0xD800, "\xEF\xBF\xBD"},
                         {0x110000, "\xEF\xBF\xBD"}};
  for (const TCase& c : cases) {
    std::string out;
    AppendUtf8(out, c.Char);
    EXPECT_EQ(out, c.Utf8) << "U+" << std::hex << std::uint32_t(c.Char);
  }
}

TEST(Utf8, DecodingReplacesEachByteOfAMalformedSequence) {
  struct TCase {
    const char* Name;
    std::string Utf8;
    std::u32string Chars;
    bool Valid;
  };
  const TCase cases[] = {
      {"every length", "A\xC3\xA9\xE2\x80\x94\xF0\x9F\x98\x8A", U"A\u00E9\u2014\U0001F60A", true},
      {"overlong", "\xC0\xAF", U"\uFFFD\uFFFD", false},
      {"overlong three bytes", "\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD", false},
      {"surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD", false},
      {"beyond Unicode", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD", false},
      {"cut at the end", "a\xE2\x82", U"a\uFFFD\uFFFD", false},
      {"lone continuation byte", "\x80z", U"\uFFFDz", false},
      {"lead byte before ASCII", "\xC3(", U"\uFFFD(", false},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(DecodeUtf8(c.Utf8), c.Chars) << c.Name;
    EXPECT_EQ(IsValidUtf8(c.Utf8), c.Valid) << c.Name;
  }
}

}  // namespace
