#include "SetupCtrls/SupportTexts.h"

namespace {

constexpr const char* kCrLf = "\r\n";

// One font (Verdana) and four colours: 0 the dark grey body, 1 yellow, 2 blue, 3 red as the
// circles of each kind.
constexpr const char* kHelpPrologue =
    R"({\rtf1\ansi\ansicpg1252\deff0\deflang1033{\fonttbl{\f0\fswiss\fprq2\fcharset0 Verdana;}})"
    R"({\colortbl\red64\green64\blue64;\red255\green255\blue64;\red64\green64\blue255;\red255\green64\blue64;})"
    R"(\viewkind4\uc1\pard\f0\cf0)";

// The suffix brings its own leading space, so leaving it out leaves no stray blank. With Series
// off the whole suffix goes: card name X gives "X Settings Program" or "No X Found", without the
// word Card.
std::string SeriesCardName(const TSupportTextSettings& settings, const char* series) {
  return settings.CardName + (settings.Series ? series : "");
}

}  // namespace

std::string ProductTitle(const TSupportTextSettings& settings) {
  return settings.CompanyName + " " + SeriesCardName(settings, " Series") + " Settings Program";
}

std::string HeaderText(const TSupportTextSettings& settings, bool cardFound) {
  if (cardFound) return SeriesCardName(settings, " Series") + " Settings Program";
  return "No " + SeriesCardName(settings, " Series Card") + " Found";
}

std::string HelpText(const TSupportTextSettings& settings) {
  std::string text = kHelpPrologue;
  text += kCrLf;
  text += R"(\fs32 {\b )";
  text += ProductTitle(settings);
  text += R"(}\fs24)";
  text += kCrLf;
  text += R"(\par\par This program will help you configure the option jumpers and settings associated with this )"
          R"(product. You should have the product in-hand when first using this program.)";
  text += kCrLf;
  text += R"(\par\par {\cf1\fs24\b Yellow circles} provide information on configuring jumpers and switches.)";
  text += kCrLf;
  text += R"(\par\par {\cf2\fs24\b Blue circles} are informational only. They provide information on standard and )"
          R"(optional features of the product family.)";
  text += kCrLf;
  text += R"(\par\par {\cf3\fs24\b Red circles} handle calibration and types of configuration that require actually )"
          R"(controlling the hardware device. Run this settings program again once the card is installed. )";
  text += R"(Repeat the {\cf1 setup circles} (using the same settings) to configure this program, then perform the )"
          R"({\cf3 calibration circles}.)";
  text += kCrLf;
  text += R"(\par\par Mouse over the highlight circles to see configuration or information popups for {\cf1 setup}, )"
          R"({\cf2 features}, and {\cf3 calibration}. Click a highlight circle to make its popup remain on-screen. )";
  text += R"(You can have all or as many of these popups onscreen at the same time as you desire.)";
  if (settings.MultiPort) {
    text += kCrLf;
    text += R"(\par\par {\fs32\b Note:} Make sure to set the jumpers for each option group \emdash  the configuration )"
            R"(options for each port are handled identically; )";
    text += R"(this program only shows the setup once, but you need to perform this setup for each group of options )"
            R"(on your device.)";
  }
  if (settings.CardList) {
    text += kCrLf;
    text += R"(\par\par To see a list of )" + settings.CardName + R"( cards installed, click ")";
    text += "Display " + settings.CardName + R"( Cards Installed" under the File menu.)";
  }
  text += "}";
  return text;
}

std::string TechSupportText(const TSupportTextSettings& settings) {
  return "There are several ways to get technical support. First and fastest is to skim the relevant sections "
         "of the manual. However, some questions require personal assistance, and " +
         settings.CompanyName + " stands ready to provide that help. You can call us " + settings.CallHow +
         " for any of your product questions." + kCrLf + kCrLf +
         "In order to provide the best and fastest support possible, we ask that you be at your computer when "
         "you call, and have the " +
         settings.CompanyName + " product manual and Software Master CD at hand.";
}
