#include "SetupCtrls/supporter/SupportTexts.h"

#include <string_view>

#include "toolkit/base/Translation.h"
#include "toolkit/richtext/TextEncoding.h"

using tk::FillIn;
using tk::Translate;

namespace {

constexpr const char* kCrLf = "\r\n";

// One font (Verdana) and four colours: 0 the dark grey body, 1 yellow, 2 blue, 3 red as the
// circles of each kind.
constexpr const char* kHelpPrologue =
    R"({\rtf1\ansi\ansicpg1252\deff0\deflang1033{\fonttbl{\f0\fswiss\fprq2\fcharset0 Verdana;}})"
    R"({\colortbl\red64\green64\blue64;\red255\green255\blue64;\red64\green64\blue255;\red255\green64\blue64;})"
    R"(\viewkind4\uc1\pard\f0\cf0)";

// A translated text in the RTF document: its letters beyond ASCII as RTF's \u escapes (the
// document's 8-bit characters are code page 1252), each followed by "?" for readers that skip it.
std::string RtfEscaped(const std::string& translated) {
  std::string rtf;
  for (const char32_t c : tk::DecodeUtf8(translated)) {
    if (c < 0x80) {
      rtf += static_cast<char>(c);
      continue;
    }
    // RTF writes a character as a signed 16-bit number, one beyond the first plane as its
    // UTF-16 surrogate pair.
    const auto escape = [&rtf](char32_t unit) { rtf += "\\u" + std::to_string(static_cast<std::int16_t>(unit)) + "?"; };
    if (c < 0x10000) {
      escape(c);
    } else {
      escape(0xD800 + ((c - 0x10000) >> 10));
      escape(0xDC00 + ((c - 0x10000) & 0x3FF));
    }
  }
  return rtf;
}

// A piece of the Help document, marked for the catalogues where it is written.
std::string HelpPiece(const char* text) { return RtfEscaped(Translate("TSetupSupporter", text)); }

std::string ProgramName(const TSupportTextSettings& settings) {
  return FillIn(settings.Series ? Translate("TSetupSupporter", "%1 Series Settings Program")
                                : Translate("TSetupSupporter", "%1 Settings Program"),
                {settings.CardName});
}

}  // namespace

std::string ProductTitle(const TSupportTextSettings& settings) {
  return FillIn(settings.Series ? Translate("TSetupSupporter", "%1 %2 Series Settings Program")
                                : Translate("TSetupSupporter", "%1 %2 Settings Program"),
                {settings.CompanyName, settings.CardName});
}

std::string HeaderText(const TSupportTextSettings& settings, bool cardFound) {
  if (cardFound) return ProgramName(settings);
  return FillIn(settings.Series ? Translate("TSetupSupporter", "No %1 Series Card Found")
                                : Translate("TSetupSupporter", "No %1 Found"),
                {settings.CardName});
}

std::string HelpText(const TSupportTextSettings& settings) {
  std::string text = kHelpPrologue;
  text += kCrLf;
  text += R"(\fs32 {\b )";
  // Escaped once filled in: the names may have letters beyond ASCII too.
  text += RtfEscaped(ProductTitle(settings));
  text += R"(}\fs24)";
  text += kCrLf;
  text += R"(\par\par )";
  text += HelpPiece(TK_TRANSLATE_NOOP(
      "TSetupSupporter",
      "This program will help you configure the option jumpers and settings associated with this product. You "
      "should have the product in-hand when first using this program."));
  text += kCrLf;
  text += R"(\par\par )";
  text += HelpPiece(TK_TRANSLATE_NOOP(
      "TSetupSupporter", R"({\cf1\fs24\b Yellow circles} provide information on configuring jumpers and switches.)"));
  text += kCrLf;
  text += R"(\par\par )";
  text += HelpPiece(TK_TRANSLATE_NOOP(
      "TSetupSupporter",
      R"({\cf2\fs24\b Blue circles} are informational only. They provide information on standard and optional )"
      R"(features of the product family.)"));
  text += kCrLf;
  text += R"(\par\par )";
  text += HelpPiece(TK_TRANSLATE_NOOP(
      "TSetupSupporter",
      R"({\cf3\fs24\b Red circles} handle calibration and types of configuration that require actually controlling )"
      R"(the hardware device. Run this settings program again once the card is installed. Repeat the )"
      R"({\cf1 setup circles} (using the same settings) to configure this program, then perform the )"
      R"({\cf3 calibration circles}.)"));
  text += kCrLf;
  text += R"(\par\par )";
  text += HelpPiece(TK_TRANSLATE_NOOP(
      "TSetupSupporter",
      R"(Mouse over the highlight circles to see configuration or information popups for {\cf1 setup}, )"
      R"({\cf2 features}, and {\cf3 calibration}. Click a highlight circle to make its popup remain on-screen. You )"
      R"(can have all or as many of these popups onscreen at the same time as you desire.)"));
  if (settings.MultiPort) {
    text += kCrLf;
    text += R"(\par\par )";
    text += HelpPiece(TK_TRANSLATE_NOOP(
        "TSetupSupporter",
        R"({\fs32\b Note:} Make sure to set the jumpers for each option group \emdash  the configuration options )"
        R"(for each port are handled identically; this program only shows the setup once, but you need to perform )"
        R"(this setup for each group of options on your device.)"));
  }
  if (settings.CardList) {
    text += kCrLf;
    text += R"(\par\par )";
    // The entry's name as the File menu shows it.
    const std::string entry = FillIn(Translate("TSetupSupporter", "Display %1 Cards Installed"), {settings.CardName});
    text += FillIn(HelpPiece(TK_TRANSLATE_NOOP(
                       "TSetupSupporter", R"(To see a list of %1 cards installed, click "%2" under the File menu.)")),
                   {settings.CardName, RtfEscaped(entry)});
  }
  text += "}";
  return text;
}

std::string TechSupportText(const TSupportTextSettings& settings) {
  return FillIn(Translate("TSetupSupporter",
                          "There are several ways to get technical support. First and fastest is to skim the "
                          "relevant sections of the manual. However, some questions require personal assistance, "
                          "and %1 stands ready to provide that help. You can call us %2 for any of your product "
                          "questions."),
                {settings.CompanyName, settings.CallHow}) +
         kCrLf + kCrLf +
         FillIn(Translate("TSetupSupporter",
                          "In order to provide the best and fastest support possible, we ask that you be at your "
                          "computer when you call, and have the %1 product manual and Software Master CD at hand."),
                {settings.CompanyName});
}
