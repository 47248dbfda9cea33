// The formats the reader gives runs and paragraph ends: fonts and colours from the document's
// tables, sizes, weight, and formatting restored at the end of a group.
#include <gtest/gtest.h>

#include <string>

#include "WellFormed.h"
#include "toolkit/richtext/RtfReader.h"

using namespace tk;

namespace {

// The format of the one run the document holds.
TRichFormat FormatOfOnlyRun(const std::string& rtf) {
  const TRichDocument document = ReadRtf(rtf);
  EXPECT_TRUE(IsWellFormed(document));
  if (document.Paragraphs().size() != 1 || document.Paragraphs()[0].Runs.size() != 1) {
    ADD_FAILURE() << "expected one run in " << rtf << ", got \"" << document.Text() << "\"";
    return {};
  }
  return document.Paragraphs()[0].Runs[0].Format;
}

TEST(RtfFormatting, GroupEndRestoresTheFormat) {
  const TRichDocument document =
      ReadRtf(R"({\rtf1{\fonttbl{\f0 Arial;}{\f1 Courier New;}}{\colortbl;\red255\green0\blue0;})"
              R"(\f0\fs20 a{\f1\fs40\cf1\b b}c})");
  ASSERT_TRUE(IsWellFormed(document));
  const auto& runs = document.Paragraphs().at(0).Runs;
  ASSERT_EQ(runs.size(), 3u);
  const TRichFormat outer{"Arial", 10, clWindowText, false};
  EXPECT_EQ(runs[0].Text, "a");
  EXPECT_EQ(runs[0].Format, outer);
  EXPECT_EQ(runs[1].Text, "b");
  EXPECT_EQ(runs[1].Format, (TRichFormat{"Courier New", 20, RGB(255, 0, 0), true}));
  EXPECT_EQ(runs[2].Text, "c");
  EXPECT_EQ(runs[2].Format, outer);
}

TEST(RtfFormatting, TextOfTheSameFormatFormsOneRun) {
  // Groups, repeated and resetting words that leave the format as it was do not split the text.
  const TRichDocument document = ReadRtf(R"({\rtf1 a{\b0 b}{c}\cf0 d\plain e\b{\b0 f}})");
  ASSERT_TRUE(IsWellFormed(document));
  const auto& runs = document.Paragraphs().at(0).Runs;
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].Text, "abcdef");
  EXPECT_EQ(runs[0].Format, TRichFormat{});
}

TEST(RtfFormatting, PlainResetsToTheDefaultFormat) {
  EXPECT_EQ(FormatOfOnlyRun(R"({\rtf1{\fonttbl{\f0 Arial;}{\f1 Tahoma;}}{\colortbl;\red1\green2\blue3;})"
                            R"(\deff1\f0\fs40\b\cf1{\plain b}})"),
            (TRichFormat{"Tahoma", 12, clWindowText, false}));
}

struct TFormatCase {
  const char* Name;
  std::string Rtf;
  TRichFormat Format;
};

class RtfFormat : public ::testing::TestWithParam<TFormatCase> {};

TEST_P(RtfFormat, GivesTheRunItsFormat) { EXPECT_EQ(FormatOfOnlyRun(GetParam().Rtf), GetParam().Format); }

std::string CaseName(const ::testing::TestParamInfo<TFormatCase>& info) { return info.param.Name; }

const std::string Colors = R"({\colortbl;\red1\green2\blue3;\red300\green-5;\green7;})";

INSTANTIATE_TEST_SUITE_P(
    Colours, RtfFormat,
    ::testing::Values(TFormatCase{"NoTable", R"({\rtf1\cf1 x})", {"", 12, clWindowText, false}},
                      TFormatCase{"EmptyFirstEntryIsAutomatic", "{\\rtf1" + Colors + "\\cf0 x}", {}},
                      TFormatCase{"ImplicitFirstEntry", "{\\rtf1" + Colors + "x}", {}},
                      TFormatCase{"Entry", "{\\rtf1" + Colors + "\\cf1 x}", {"", 12, RGB(1, 2, 3), false}},
                      TFormatCase{"ComponentsClampedAndMissingOnesZero",
                                  "{\\rtf1" + Colors + "\\cf2 x}",
                                  {"", 12, RGB(255, 0, 0), false}},
                      TFormatCase{"LastEntry", "{\\rtf1" + Colors + "\\cf3 x}", {"", 12, RGB(0, 7, 0), false}},
                      TFormatCase{"PastTheEnd", "{\\rtf1" + Colors + "\\cf4 x}", {}},
                      TFormatCase{"Negative", "{\\rtf1" + Colors + "\\cf-1 x}", {}},
                      TFormatCase{"Huge", "{\\rtf1" + Colors + "\\cf99999999999999 x}", {}},
                      TFormatCase{"FirstEntryWithComponents",
                                  R"({\rtf1{\colortbl\red64\green64\blue64;}\cf0 x})",
                                  {"", 12, RGB(64, 64, 64), false}},
                      TFormatCase{"CfWithoutNumberIsTheFirstEntry",
                                  R"({\rtf1{\colortbl\red9\green9\blue9;\red1\green1\blue1;}\cf1\cf x})",
                                  {"", 12, RGB(9, 9, 9), false}}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    Fonts, RtfFormat,
    ::testing::Values(
        TFormatCase{"GroupedEntries",
                    R"({\rtf1{\fonttbl{\f0\fswiss\fprq2\fcharset0 Verdana;}{\f1\froman Times New Roman;}}\f1 x})",
                    {"Times New Roman", 12, clWindowText, false}},
        TFormatCase{"UngroupedEntries",
                    R"({\rtf1{\fonttbl\f0\fswiss Arial;\f1\fmodern Courier;}\f1 x})",
                    {"Courier", 12, clWindowText, false}},
        TFormatCase{
            "EntryEndedByItsGroup", R"({\rtf1{\fonttbl{\f2 Tahoma}}\f2 x})", {"Tahoma", 12, clWindowText, false}},
        TFormatCase{"NestedDestinationInAnEntry",
                    R"({\rtf1{\fonttbl{\f0{\*\panose 020b0604020202020204}Arial{\*\falt Helvetica};}}\f0 x})",
                    {"Arial", 12, clWindowText, false}},
        TFormatCase{
            "NameInCodePage1252", R"({\rtf1{\fonttbl{\f0 Caf\'e9;}}\f0 x})", {"Caf\u00E9", 12, clWindowText, false}},
        TFormatCase{"DefaultFontWhenNoneIsChosen",
                    R"({\rtf1\deff3{\fonttbl{\f0 Arial;}{\f3 Verdana;}}x})",
                    {"Verdana", 12, clWindowText, false}},
        TFormatCase{"WordsInTablesAndSkippedDestinationsAreNotText",
                    R"({\rtf1{\fonttbl{\f0\par\tab\b\fs80 Arial;}}{\colortbl\par\line;}{\*\x\par\emdash\)"
                    "\n"
                    R"(}{\info\par y}\f0 x})",
                    {"Arial", 12, clWindowText, false}},
        TFormatCase{"NumberMissingFromTheTable", R"({\rtf1{\fonttbl{\f0 Arial;}}\f7 x})", {}},
        TFormatCase{"LongNameIsCut",
                    "{\\rtf1{\\fonttbl{\\f0 " + std::string(500, 'n') + ";}}x}",
                    {std::string(127, 'n'), 12, clWindowText, false}}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    SizesAndWeight, RtfFormat,
    ::testing::Values(TFormatCase{"HalfPoints", R"({\rtf1\fs32 x})", {"", 16, clWindowText, false}},
                      TFormatCase{"OddHalfPoints", R"({\rtf1\fs23 x})", {"", 11.5, clWindowText, false}},
                      TFormatCase{"NoNumberIsTheDefault", R"({\rtf1\fs40\fs x})", {}},
                      TFormatCase{"ZeroIsTheDefault", R"({\rtf1\fs40\fs0 x})", {}},
                      TFormatCase{"NegativeIsTheDefault", R"({\rtf1\fs40\fs-4 x})", {}},
                      TFormatCase{"HugeIsClamped", R"({\rtf1\fs99999999999999 x})", {"", 1638, clWindowText, false}},
                      TFormatCase{"Bold", R"({\rtf1\b x})", {"", 12, clWindowText, true}},
                      TFormatCase{"BoldWithNonZeroNumber", R"({\rtf1\b2 x})", {"", 12, clWindowText, true}},
                      TFormatCase{"BoldOff", R"({\rtf1\b\b0 x})", {}}),
    CaseName);

TEST(RtfFormatting, ParagraphEndsCarryTheFormatAtTheirBreak) {
  const TRichDocument document = ReadRtf(R"({\rtf1\fs40 a\par\fs20\b\par b\b0})");
  ASSERT_TRUE(IsWellFormed(document));
  ASSERT_EQ(document.Paragraphs().size(), 3u);
  EXPECT_EQ(document.Paragraphs()[0].Mark, (TRichFormat{"", 20, clWindowText, false}));
  EXPECT_TRUE(document.Paragraphs()[1].Runs.empty());
  EXPECT_EQ(document.Paragraphs()[1].Mark, (TRichFormat{"", 10, clWindowText, true}));
  EXPECT_EQ(document.Paragraphs()[2].Mark, (TRichFormat{"", 10, clWindowText, false}));
}

}  // namespace
