// The structure of a document stays bounded whatever it is read from: a few bytes of input per
// paragraph or per format change must not cost a paragraph or run object each without end.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "WellFormed.h"
#include "toolkit/richtext/RtfReader.h"

using namespace tk;

namespace {

std::string Repeated(std::string_view piece, std::size_t times) {
  std::string text;
  text.reserve(piece.size() * times);
  for (std::size_t i = 0; i < times; ++i) text += piece;
  return text;
}

std::size_t RunCount(const TRichDocument& document) {
  std::size_t runs = 0;
  for (const TRichParagraph& paragraph : document.Paragraphs()) runs += paragraph.Runs.size();
  return runs;
}

// Four times as many breaks as the document may hold paragraphs.
constexpr std::size_t Breaks = 4 * TRichDocument::MaxParagraphs;

struct TBreakCase {
  const char* Name;
  std::string Input;  // Breaks times "x" and a break
};

class ParagraphBound : public ::testing::TestWithParam<TBreakCase> {};

TEST_P(ParagraphBound, BreaksPastTheLimitBecomeLineBreaksInTheLastParagraph) {
  const TRichDocument document = ReadRtf(GetParam().Input);
  ASSERT_TRUE(IsWellFormed(document));
  EXPECT_EQ(document.Paragraphs().size(), TRichDocument::MaxParagraphs);
  constexpr std::size_t Kept = TRichDocument::MaxParagraphs - 1;
  EXPECT_TRUE(document.Text() == Repeated("x\n", Kept) + Repeated("x\u2028", Breaks - Kept))
      << "every character and every break is kept";
  EXPECT_LE(RunCount(document), TRichDocument::MaxParagraphs);
}

std::string CaseName(const ::testing::TestParamInfo<TBreakCase>& info) { return info.param.Name; }

INSTANTIATE_TEST_SUITE_P(Inputs, ParagraphBound,
                         ::testing::Values(TBreakCase{"PlainTextLines", Repeated("x\n", Breaks)},
                                           TBreakCase{"RtfPar", "{\\rtf1 " + Repeated("x\\par ", Breaks) + "}"},
                                           TBreakCase{"RtfBackslashLineEnd", "{\\rtf1 " + Repeated("x\\\n", Breaks)}),
                         CaseName);

TEST(RunBound, FormatChangesPastTheLimitKeepTheirTextInTheLastRun) {
  constexpr std::size_t Pairs = 2 * TRichDocument::MaxRuns;
  const std::string fontA(100, 'A');
  const std::string fontB(100, 'B');
  const std::string header = "{\\rtf1{\\fonttbl{\\f1 " + fontA + ";}{\\f2 " + fontB + ";}}";
  const TRichDocument document = ReadRtf(header + Repeated("\\f1 x\\f2 y", Pairs) + "}");
  ASSERT_TRUE(IsWellFormed(document));
  ASSERT_EQ(document.Paragraphs().size(), 1u);
  const auto& runs = document.Paragraphs()[0].Runs;
  ASSERT_EQ(runs.size(), TRichDocument::MaxRuns);
  EXPECT_TRUE(document.Text() == Repeated("xy", Pairs)) << "every character is kept";
  EXPECT_EQ(runs.front().Text, "x");
  EXPECT_EQ(runs.front().Format.FontName, fontA);
  EXPECT_EQ(runs[1].Text, "y");
  EXPECT_EQ(runs[1].Format.FontName, fontB);
  EXPECT_EQ(runs.back().Text.size(), 2 * Pairs - (TRichDocument::MaxRuns - 1));
}

TEST(RunBound, EachParagraphPastTheLimitStillGetsOneRun) {
  constexpr std::size_t Paragraphs = 16;
  const std::string formatted = Repeated("{\\b x}y", TRichDocument::MaxRuns);
  const TRichDocument document = ReadRtf("{\\rtf1 " + formatted + Repeated("\\par{\\b z}w", Paragraphs) + "}");
  ASSERT_TRUE(IsWellFormed(document));
  const auto& paragraphs = document.Paragraphs();
  ASSERT_EQ(paragraphs.size(), Paragraphs + 1);
  EXPECT_EQ(paragraphs[0].Runs.size(), TRichDocument::MaxRuns);
  for (std::size_t p = 1; p < paragraphs.size(); ++p) {
    ASSERT_EQ(paragraphs[p].Runs.size(), 1u) << p;
    EXPECT_EQ(paragraphs[p].Runs[0].Text, "zw") << p;
    EXPECT_TRUE(paragraphs[p].Runs[0].Format.Bold) << "the run keeps the format it started with";
  }
}

}  // namespace
