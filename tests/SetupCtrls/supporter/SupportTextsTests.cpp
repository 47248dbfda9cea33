// The header line, the Help document and the Technical Support text, byte for byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SetupCtrls/supporter/SupportTexts.h"

namespace {

TSupportTextSettings MainWindowSettings() {
  TSupportTextSettings settings;
  settings.CompanyName = "Quorlan";
  settings.CardName = "Lumet-S4";
  settings.CallHow = "between 8 am and 5 pm Pacific Time at (541) 555-0142";
  settings.Series = true;
  settings.MultiPort = true;
  settings.CardList = false;
  return settings;
}

struct THeaderCase {
  const char* Name;
  bool CardFound;
  bool Series;
  const char* Expected;
};

class HeaderLine : public ::testing::TestWithParam<THeaderCase> {};

TEST_P(HeaderLine, NamesTheCardOrItsAbsence) {
  TSupportTextSettings settings = MainWindowSettings();
  settings.Series = GetParam().Series;
  EXPECT_EQ(HeaderText(settings, GetParam().CardFound), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(FoundAndSeries, HeaderLine,
                         ::testing::Values(THeaderCase{"FoundSeries", true, true, "Lumet-S4 Series Settings Program"},
                                           THeaderCase{"Found", true, false, "Lumet-S4 Settings Program"},
                                           THeaderCase{"MissingSeries", false, true, "No Lumet-S4 Series Card Found"},
                                           THeaderCase{"Missing", false, false, "No Lumet-S4 Found"}),
                         [](const auto& info) { return std::string(info.param.Name); });

// The document as it must come out, in pieces that the cases below put together.
const std::string kPrologue =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 Verdana;}}"
    "{\\colortbl\\red64\\green64\\blue64;\\red255\\green255\\blue64;\\red64\\green64\\blue255;"
    "\\red255\\green64\\blue64;}\\viewkind4\\uc1\\pard\\f0\\cf0\r\n\\fs32 {\\b ";

const std::string kBody =
    " Settings Program}\\fs24\r\n"
    "\\par\\par This program will help you configure the option jumpers and settings associated with this product. "
    "You should have the product in-hand when first using this program.\r\n"
    "\\par\\par {\\cf1\\fs24\\b Yellow circles} provide information on configuring jumpers and switches.\r\n"
    "\\par\\par {\\cf2\\fs24\\b Blue circles} are informational only. They provide information on standard and "
    "optional features of the product family.\r\n"
    "\\par\\par {\\cf3\\fs24\\b Red circles} handle calibration and types of configuration that require actually "
    "controlling the hardware device. Run this settings program again once the card is installed. Repeat the "
    "{\\cf1 setup circles} (using the same settings) to configure this program, then perform the "
    "{\\cf3 calibration circles}.\r\n"
    "\\par\\par Mouse over the highlight circles to see configuration or information popups for {\\cf1 setup}, "
    "{\\cf2 features}, and {\\cf3 calibration}. Click a highlight circle to make its popup remain on-screen. You "
    "can have all or as many of these popups onscreen at the same time as you desire.";

const std::string kNote =
    "\r\n\\par\\par {\\fs32\\b Note:} Make sure to set the jumpers for each option group \\emdash  the "
    "configuration options for each port are handled identically; this program only shows the setup once, but "
    "you need to perform this setup for each group of options on your device.";

TEST(HelpDocument, ItsPrologueIs229Characters) {
  const std::string text = HelpText(MainWindowSettings());
  ASSERT_EQ(kPrologue.size(), 229u);
  EXPECT_EQ(text.substr(0, 229), kPrologue);
}

struct THelpCase {
  const char* Name;
  void (*Change)(TSupportTextSettings&);
  const char* Heading;
  std::string Tail;
};

class HelpDocument : public ::testing::TestWithParam<THelpCase> {};

TEST_P(HelpDocument, IsComposedExactly) {
  TSupportTextSettings settings = MainWindowSettings();
  GetParam().Change(settings);
  EXPECT_EQ(HelpText(settings), kPrologue + GetParam().Heading + kBody + GetParam().Tail + "}");
}

INSTANTIATE_TEST_SUITE_P(
    Settings, HelpDocument,
    ::testing::Values(
        THelpCase{"MainWindow", [](TSupportTextSettings&) {}, "Quorlan Lumet-S4 Series", kNote},
        THelpCase{"SinglePort", [](TSupportTextSettings& s) { s.MultiPort = false; }, "Quorlan Lumet-S4 Series", ""},
        THelpCase{"NoSeries", [](TSupportTextSettings& s) { s.Series = false; }, "Quorlan Lumet-S4", kNote},
        THelpCase{"NoCompany", [](TSupportTextSettings& s) { s.CompanyName.clear(); }, " Lumet-S4 Series", kNote},
        THelpCase{"OtherCardName", [](TSupportTextSettings& s) { s.CardName = "Lumet-S8"; }, "Quorlan Lumet-S8 Series",
                  kNote},
        THelpCase{"CardList", [](TSupportTextSettings& s) { s.CardList = true; }, "Quorlan Lumet-S4 Series",
                  kNote + "\r\n\\par\\par To see a list of Lumet-S4 cards installed, click \"Display Lumet-S4 Cards "
                          "Installed\" under the File menu."},
        THelpCase{"CardListOnly",
                  [](TSupportTextSettings& s) {
                    s.CardList = true;
                    s.MultiPort = false;
                    s.Series = false;
                  },
                  "Quorlan Lumet-S4",
                  "\r\n\\par\\par To see a list of Lumet-S4 cards installed, click \"Display Lumet-S4 Cards "
                  "Installed\" under the File menu."}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(TechSupportText, NamesTheCompanyTwiceAndSaysHowToCall) {
  EXPECT_EQ(TechSupportText(MainWindowSettings()),
            "There are several ways to get technical support. First and fastest is to skim the relevant sections of "
            "the manual. However, some questions require personal assistance, and Quorlan stands ready to provide "
            "that help. You can call us between 8 am and 5 pm Pacific Time at (541) 555-0142 for any of your "
            "product questions.\r\n\r\nIn order to provide the best and fastest support possible, we ask that you be "
            "at your computer when you call, and have the Quorlan product manual and Software Master CD at hand.");
}

TEST(TechSupportText, AnEmptyCompanyLeavesTwoSpaces) {
  TSupportTextSettings settings = MainWindowSettings();
  settings.CompanyName.clear();
  const std::string text = TechSupportText(settings);
  EXPECT_NE(text.find("assistance, and  stands ready"), std::string::npos) << text;
  EXPECT_NE(text.find("have the  product manual"), std::string::npos) << text;
}

}  // namespace
