// The characters the reader makes of RTF text, escapes and control words, and what it makes of
// malformed or foreign input.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "WellFormed.h"
#include "toolkit/richtext/RtfReader.h"

using namespace tk;

namespace {

struct TTextCase {
  const char* Name;
  std::string Rtf;
  std::string Text;  // paragraphs joined by line feeds
};

class RtfText : public ::testing::TestWithParam<TTextCase> {};

TEST_P(RtfText, ReadsTheExpectedCharacters) {
  const TTextCase& c = GetParam();
  const TRichDocument document = ReadRtf(c.Rtf);
  EXPECT_TRUE(IsWellFormed(document));
  EXPECT_EQ(document.Text(), c.Text);
}

std::string CaseName(const ::testing::TestParamInfo<TTextCase>& info) { return info.param.Name; }

INSTANTIATE_TEST_SUITE_P(
    Characters, RtfText,
    ::testing::Values(
        TTextCase{"EscapedBackslashAndBraces", R"({\rtf1 \\\{\}})", "\\{}"},
        TTextCase{"NoBreakSpaceOptionalAndNoBreakHyphen", R"({\rtf1 a\~b\-c\_d})", "a\u00A0b\u00ADc\u2011d"},
        TTextCase{"QuoteDashAndBulletWords", R"({\rtf1\lquote a\rquote\ldblquote b\rdblquote\endash\emdash\bullet})",
                  "\u2018a\u2019\u201Cb\u201D\u2013\u2014\u2022"},
        TTextCase{"HexBytesInCodePage1252", R"({\rtf1 \'93q\'94 \'e9\'80\'9F\'41})",
                  "\u201Cq\u201D \u00E9\u20AC\u0178A"},
        TTextCase{"EightBitTextInCodePage1252", "{\\rtf1 caf\xE9 \x93}", "caf\u00E9 \u201C"},
        TTextCase{"OneSpaceEndsAControlWord", R"({\rtf1\b  x\b0 y\fs-4 z})", " xyz"},
        TTextCase{"LineEndsInTheSourceAreNotText", "{\\rtf1 a\r\nb\rc\nd}", "abcd"},
        TTextCase{"BackslashBeforeALineEndBreaksTheParagraph", "{\\rtf1 a\\\r\nb\\\nc}", "a\nb\nc"},
        TTextCase{"ParagraphBreaks", R"({\rtf1 a\par\par b\sect c\page d\par})", "a\n\nb\nc\nd\n"},
        TTextCase{"LineBreakAndTab", R"({\rtf1 a\line b\tab c})", "a\u2028b\tc"},
        TTextCase{"ControlCharactersAreNotText",
                  "{\\rtf1 a\x01\x7F"
                  "b\tc}",
                  "ab\tc"},
        TTextCase{"UnknownControlWordsAreSkipped", R"({\rtf1 a\foo b\foo12 c\xyz-3 d\Par e})", "abcde"},
        TTextCase{"UnknownControlSymbolsAreSkipped", R"({\rtf1 a\%b\|c\:d})", "abcd"},
        TTextCase{"StarredDestinationsAreSkipped", R"({\rtf1 a{\*\generator Riched20 10.0;}b{\*\unknown {x}y}c})",
                  "abc"},
        TTextCase{"KnownNonTextDestinationsAreSkipped",
                  R"({\rtf1{\info{\title T}{\author A}}a{\stylesheet{\s0 Normal;}}b{\pict\wmetafile8 0102}c})", "abc"},
        TTextCase{"FontAndColourTablesAreNotText", R"({\rtf1{\fonttbl{\f0 Arial;}}{\colortbl;\red1\green2\blue3;}x})",
                  "x"},
        TTextCase{"BinaryDataIsPassedOver", "{\\rtf1 a{\\pict\\bin4 }}{\\}b}", "ab"},
        TTextCase{"UnicodeWithItsFallbackSkipped", R"({\rtf1\u8212?x})", "\u2014x"},
        TTextCase{"FallbackLengthFromUc", R"({\rtf1\uc2\u8212ab c})", "\u2014 c"},
        TTextCase{"NoFallbackAfterUc0", R"({\rtf1\uc0\u8212 x})", "\u2014x"},
        TTextCase{"HexByteIsOneFallbackCharacter", R"({\rtf1\u8220\'93x})", "\u201Cx"},
        TTextCase{"ControlWordIsOneFallbackCharacter", R"({\rtf1\uc2\u8220\emdash\'93x})", "\u201Cx"},
        // Raw data cannot be read as braces, even where it is the fallback that is skipped.
        TTextCase{"BinaryDataIsOneFallbackCharacter", R"({\rtf1 A\u66\bin3 }}}C})", "ABC"},
        TTextCase{"BinaryDataIsOneOfSeveralFallbackCharacters", R"({\rtf1\uc2 A\u66\bin2 {}xC})", "ABC"},
        TTextCase{"FallbackEndsAtAGroup", R"({\rtf1\uc3\u8212{a}b})", "\u2014ab"},
        TTextCase{"FallbackEndsWithItsGroup", R"({\rtf1{\uc3\u8212}ab})", "\u2014ab"},
        TTextCase{"UcHoldsForItsGroupOnly", R"({\rtf1{\uc2 a}\u8212?b})", "a\u2014b"},
        TTextCase{"NegativeUnicodeIsUnsigned16Bit", R"({\rtf1\u-24?})", "\uFFE8"},
        TTextCase{"SurrogatePairIsJoined", R"({\rtf1\u-10179?\u-8694?})", "\U0001F60A"},
        TTextCase{"LoneSurrogatesAreReplaced", R"({\rtf1\u-10179?x\u-8694?y\u-10179?\u-10179?})",
                  "\uFFFDx\uFFFDy\uFFFD\uFFFD"},
        TTextCase{"UnicodeBeyondTheRangeIsReplaced", R"({\rtf1\u99999999999?x\u-99999?y})", "\uFFFDx\uFFFDy"},
        TTextCase{"UnicodeWithoutDigitsMeansNothing", R"({\rtf1 a\u b\u-c})", "ab-c"}),
    CaseName);

// Each malformed input gives a defined document; the sanitizer builds check that none of them
// reads out of bounds or overflows on the way.
INSTANTIATE_TEST_SUITE_P(
    Malformed, RtfText,
    ::testing::Values(TTextCase{"EmptyText", "", ""}, TTextCase{"SignatureOnly", "{\\rtf", ""},
                      TTextCase{"MissingClosingBraces", R"({\rtf1 {\b a{b)", "ab"},
                      TTextCase{"ExtraClosingBraceEndsTheDocument", R"({\rtf1 a}} b})", "a"},
                      TTextCase{"EarlyClosingBraceEndsTheDocument", R"({\rtf1 {a}} b})", "a"},
                      TTextCase{"HexEscapeCutAtTheEnd", R"({\rtf1 a\'4)", "a"},
                      TTextCase{"HexEscapeWithANonHexDigit", R"({\rtf1 a\'4xb\'g1})", "axbg1"},
                      TTextCase{"HexEscapeWithoutDigits", R"({\rtf1 a\'})", "a"},
                      TTextCase{"BackslashAtTheEnd", "{\\rtf1 a\\", "a"},
                      TTextCase{"ControlWordAtTheEnd", "{\\rtf1 a\\b", "a"},
                      TTextCase{"MinusWithoutDigitsIsText", "{\\rtf1 a\\fs-", "a-"},
                      TTextCase{"BinaryDataPastTheEnd", R"({\rtf1 a\bin99999999999 bcd})", "a"},
                      TTextCase{"NegativeBinaryLength", R"({\rtf1 a\bin-5 b})", "ab"},
                      TTextCase{"HugeFallbackLength", R"({\rtf1\uc99999999999\u65 rest)", "A"},
                      TTextCase{"StarOutsideADestination", R"({\rtf1 a{\* b}c})", "ac"},
                      TTextCase{"GroupsOpenAtTheEndAfterFlatOnes", "{\\rtf1" + std::string(300, '{') + "x", "x"},
                      TTextCase{"PlainTextLines", "Hello\r\nworld\nthird\rfourth\r\n", "Hello\nworld\nthird\nfourth\n"},
                      TTextCase{"PlainTextWithRtfInside", "see {\\rtf1 \\b x}", "see {\\rtf1 \\b x}"},
                      TTextCase{"PlainTextKeepsUtf8", "Gr\u00FC\u00DFe \u2014 \U0001F60A",
                                "Gr\u00FC\u00DFe \u2014 \U0001F60A"},
                      TTextCase{"PlainTextInvalidUtf8IsReplaced", "caf\xE9! \xC0\xAF", "caf\uFFFD! \uFFFD\uFFFD"},
                      TTextCase{"PlainTextControlCharactersAreNotText", std::string("a\0b\tc", 5), "ab\tc"}),
    CaseName);

TEST(RtfNesting, DeepNestingFinishesAndKeepsTheText) {
  constexpr std::size_t Depth = 1'000'000;
  const TRichDocument document = ReadRtf("{\\rtf1" + std::string(Depth, '{') + "a" + std::string(Depth, '}') + "b}");
  EXPECT_TRUE(IsWellFormed(document));
  EXPECT_EQ(document.Text(), "ab");
}

TEST(RtfNesting, FormattingOfFlatGroupsLastsUntilTheDeepestRealGroupEnds) {
  // Groups past 256 open ones share the state of the 256th: the bold of {\b x} outlives its group
  // and ends only when the 256th group does.
  const TRichDocument document = ReadRtf("{\\rtf1" + std::string(300, '{') + "{\\b x}y" + std::string(300, '}') + "w}");
  ASSERT_TRUE(IsWellFormed(document));
  const auto& runs = document.Paragraphs().at(0).Runs;
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].Text, "xy");
  EXPECT_TRUE(runs[0].Format.Bold);
  EXPECT_EQ(runs[1].Text, "w");
  EXPECT_FALSE(runs[1].Format.Bold);
}

TEST(RtfNesting, TheTwoHundredFiftySixthOpenGroupIsTheLastToKeepItsOwnState) {
  // Counting the document's group, {\b x} is the 256th open group after 254 inner ones, and the
  // first flat one after 255: only then does its bold reach the "y" after it.
  struct TCase {
    std::size_t InnerGroups;
    std::vector<std::pair<std::string, bool>> Runs;  // text and bold
  };
  const TCase cases[] = {
      {254, {{"x", true}, {"yw", false}}},
      {255, {{"xy", true}, {"w", false}}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.InnerGroups);
    const TRichDocument document =
        ReadRtf("{\\rtf1" + std::string(c.InnerGroups, '{') + "{\\b x}y" + std::string(c.InnerGroups, '}') + "w}");
    ASSERT_TRUE(IsWellFormed(document));
    const auto& runs = document.Paragraphs().at(0).Runs;
    ASSERT_EQ(runs.size(), c.Runs.size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
      EXPECT_EQ(runs[i].Text, c.Runs[i].first) << i;
      EXPECT_EQ(runs[i].Format.Bold, c.Runs[i].second) << i;
    }
  }
}

}  // namespace
