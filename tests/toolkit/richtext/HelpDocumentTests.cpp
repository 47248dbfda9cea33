// The help text the setup supporter composes, read as the Help window's rich-text view reads it.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "WellFormed.h"
#include "toolkit/richtext/RtfReader.h"

using namespace tk;

namespace {

struct THelpSettings {
  std::string CompanyName;
  std::string CardName;
  bool Series = false;
  bool MultiPort = false;
};

const std::string HelpHeader =
    R"({\rtf1\ansi\ansicpg1252\deff0\deflang1033{\fonttbl{\f0\fswiss\fprq2\fcharset0 Verdana;}})"
    R"({\colortbl\red64\green64\blue64;\red255\green255\blue64;\red64\green64\blue255;\red255\green64\blue64;})"
    R"(\viewkind4\uc1\pard\f0\cf0)"
    "\r\n"
    R"(\fs32 {\b )";

std::string HelpText(const THelpSettings& settings) {
  std::string text = HelpHeader + settings.CompanyName + " " + settings.CardName;
  if (settings.Series) text += " Series";
  text += R"( Settings Program}\fs24)";
  text +=
      "\r\n\\par\\par This program will help you configure the option jumpers and settings associated with this "
      "product. You should have the product in-hand when first using this program.";
  text += "\r\n\\par\\par {\\cf1\\fs24\\b Yellow circles} provide information on configuring jumpers and switches.";
  text +=
      "\r\n\\par\\par {\\cf2\\fs24\\b Blue circles} are informational only. They provide information on standard "
      "and optional features of the product family.";
  text +=
      "\r\n\\par\\par {\\cf3\\fs24\\b Red circles} handle calibration and types of configuration that require "
      "actually controlling the hardware device. Run this settings program again once the card is installed. ";
  text +=
      "Repeat the {\\cf1 setup circles} (using the same settings) to configure this program, then perform the "
      "{\\cf3 calibration circles}.";
  text +=
      "\r\n\\par\\par Mouse over the highlight circles to see configuration or information popups for {\\cf1 setup}, "
      "{\\cf2 features}, and {\\cf3 calibration}. Click a highlight circle to make its popup remain on-screen. ";
  text += "You can have all or as many of these popups onscreen at the same time as you desire.";
  if (settings.MultiPort) {
    text +=
        "\r\n\\par\\par {\\fs32\\b Note:} Make sure to set the jumpers for each option group \\emdash  the "
        "configuration options for each port are handled identically; ";
    text +=
        "this program only shows the setup once, but you need to perform this setup for each group of options on "
        "your device.";
  }
  return text + "}";
}

constexpr TColor Grey = RGB(64, 64, 64);
constexpr TColor Yellow = RGB(255, 255, 64);
constexpr TColor Blue = RGB(64, 64, 255);
constexpr TColor Red = RGB(255, 64, 64);

struct TExpectedRun {
  std::size_t Paragraph;
  std::string Text;
  TColor Color;
  double Size;
  bool Bold;
};

TEST(HelpDocument, HeaderFragmentHasItsLength) { EXPECT_EQ(HelpHeader.size(), 229u); }

TEST(HelpDocument, ShowsHeadingAndParagraphsInTheirColoursSizesAndWeights) {
  const TRichDocument document = ReadRtf(HelpText({"Quorlan", "Lumet-S4", true, true}));
  ASSERT_TRUE(IsWellFormed(document));

  const std::vector<TExpectedRun> expected = {
      {0, "Quorlan Lumet-S4 Series Settings Program", Grey, 16, true},
      {2,
       "This program will help you configure the option jumpers and settings associated with this product. You "
       "should have the product in-hand when first using this program.",
       Grey, 12, false},
      {4, "Yellow circles", Yellow, 12, true},
      {4, " provide information on configuring jumpers and switches.", Grey, 12, false},
      {6, "Blue circles", Blue, 12, true},
      {6,
       " are informational only. They provide information on standard and optional features of the product "
       "family.",
       Grey, 12, false},
      {8, "Red circles", Red, 12, true},
      {8,
       " handle calibration and types of configuration that require actually controlling the hardware device. Run "
       "this settings program again once the card is installed. Repeat the ",
       Grey, 12, false},
      {8, "setup circles", Yellow, 12, false},
      {8, " (using the same settings) to configure this program, then perform the ", Grey, 12, false},
      {8, "calibration circles", Red, 12, false},
      {8, ".", Grey, 12, false},
      {10, "Mouse over the highlight circles to see configuration or information popups for ", Grey, 12, false},
      {10, "setup", Yellow, 12, false},
      {10, ", ", Grey, 12, false},
      {10, "features", Blue, 12, false},
      {10, ", and ", Grey, 12, false},
      {10, "calibration", Red, 12, false},
      {10,
       ". Click a highlight circle to make its popup remain on-screen. You can have all or as many of these popups "
       "onscreen at the same time as you desire.",
       Grey, 12, false},
      {12, "Note:", Grey, 16, true},
      {12,
       " Make sure to set the jumpers for each option group \u2014 the configuration options for each port are "
       "handled identically; this program only shows the setup once, but you need to perform this setup for each "
       "group of options on your device.",
       Grey, 12, false},
  };

  std::vector<TExpectedRun> actual;
  for (std::size_t p = 0; p < document.Paragraphs().size(); ++p)
    for (const TRichRun& run : document.Paragraphs()[p].Runs)
      actual.push_back({p, run.Text, run.Format.Color, run.Format.Size, run.Format.Bold});
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE("run " + std::to_string(i) + ": " + expected[i].Text);
    EXPECT_EQ(actual[i].Paragraph, expected[i].Paragraph);
    EXPECT_EQ(actual[i].Text, expected[i].Text);
    EXPECT_EQ(actual[i].Color, expected[i].Color);
    EXPECT_EQ(actual[i].Size, expected[i].Size);
    EXPECT_EQ(actual[i].Bold, expected[i].Bold);
  }
  for (const TRichParagraph& paragraph : document.Paragraphs())
    for (const TRichRun& run : paragraph.Runs) EXPECT_EQ(run.Format.FontName, "Verdana");

  // Every paragraph, the empty ones between the others included, ends in the 12-point body format,
  // so the empty lines are body lines.
  ASSERT_EQ(document.Paragraphs().size(), 13u);
  for (std::size_t p = 0; p < document.Paragraphs().size(); ++p) {
    SCOPED_TRACE("paragraph " + std::to_string(p));
    const TRichParagraph& paragraph = document.Paragraphs()[p];
    EXPECT_EQ(paragraph.Runs.empty(), p % 2 == 1);
    EXPECT_EQ(paragraph.Mark, (TRichFormat{"Verdana", 12, Grey, false}));
  }
}

struct THeadingCase {
  const char* Name;
  THelpSettings Settings;
  const char* Heading;
  std::size_t Paragraphs;
  const char* LastParagraphEnd;
};

class HelpVariants : public ::testing::TestWithParam<THeadingCase> {};

TEST_P(HelpVariants, HeadingAndLastParagraphFollowTheSettings) {
  const THeadingCase& c = GetParam();
  const TRichDocument document = ReadRtf(HelpText(c.Settings));
  ASSERT_TRUE(IsWellFormed(document));
  ASSERT_EQ(document.Paragraphs().size(), c.Paragraphs);
  const TRichParagraph& heading = document.Paragraphs().front();
  ASSERT_EQ(heading.Runs.size(), 1u);
  EXPECT_EQ(heading.Runs[0].Text, c.Heading);
  EXPECT_EQ(heading.Runs[0].Format, (TRichFormat{"Verdana", 16, Grey, true}));
  EXPECT_TRUE(document.Paragraphs().back().Text().ends_with(c.LastParagraphEnd));
}

INSTANTIATE_TEST_SUITE_P(Settings, HelpVariants,
                         ::testing::Values(THeadingCase{"NoCompanyNoSeriesSinglePort",
                                                        {"", "Lumet-S4", false, false},
                                                        " Lumet-S4 Settings Program",
                                                        11,
                                                        "at the same time as you desire."},
                                           THeadingCase{"SeriesMultiPort",
                                                        {"Quorlan", "Lumet-S4", true, true},
                                                        "Quorlan Lumet-S4 Series Settings Program",
                                                        13,
                                                        "for each group of options on your device."}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
