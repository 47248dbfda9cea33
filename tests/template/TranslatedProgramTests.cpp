// The real main window and the support texts in German and French, from the program's own
// catalogues as the build made them. Each language runs in a process of its own (CMakeLists.txt).
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "SetupCtrls/board/BoardHighlight.h"
#include "SetupCtrls/board/BoardImage.h"
#include "SetupCtrls/board/RadioPanel.h"
#include "SetupCtrls/supporter/SetupSupporter.h"
#include "SetupCtrls/supporter/SupportTexts.h"
#include "SetupCtrls/windows/PCIForm.h"
#include "template/MainForm.h"
#include "toolkit/base/Translation.h"
#include "toolkit/controls/Button.h"
#include "toolkit/controls/CheckBox.h"
#include "toolkit/controls/GroupBox.h"
#include "toolkit/graphics/Bitmap.h"
#include "toolkit/richtext/RichDocument.h"
#include "toolkit/richtext/RtfReader.h"
#include "toolkit/windowing/Application.h"
#include "toolkit/windowing/Menus.h"
#include "toolkit/windowing/Testing.h"

namespace {

struct TLanguageCase {
  const char* Name;
  const char* Language;
  std::vector<std::string> MenuBar;  // the circles' group goes before Help in every language
  const char* Exit;
  const char* Termination;
  const char* Protocol;
  const char* PortA;
  const char* ChangeProtocols;
  const char* ProtocolLinePrefix;
  const char* CardListEntry;  // the File menu's first entry once a card-text handler is set
  const char* CardListCaption;
  const char* Header;
  const char* HelpHeading;
  const char* HelpLetters;  // a word with letters beyond ASCII, as the Help window reads it
  const char* TechSupportPrefix;
};

const TLanguageCase kLanguages[] = {
    {"German",
     "de",
     {"&Datei", "&Einstellungen", "&Hilfe"},
     "&Beenden",
     "&Terminierung",
     "&Protokoll",
     "An Port A",
     "Protokolle \xC3\xA4ndern",
     "Die meisten Karten dieser Serie",
     "Installierte Lumet-S4-Karten anzeigen",
     "Installierte Lumet-S4-Karten",
     "Einstellungsprogramm f\xC3\xBCr die Lumet-S4-Serie",
     "Einstellungsprogramm f\xC3\xBCr die Quorlan Lumet-S4-Serie",
     "erkl\xC3\xA4ren",
     "Es gibt mehrere Wege zu technischer Unterst\xC3\xBCtzung."},
    {"French",
     "fr",
     {"&Fichier", "&Param\xC3\xA8tres", "&Aide"},
     "&Quitter",
     "&Terminaison",
     "&Protocole",
     "Sur le port A",
     "Changer les protocoles",
     "La plupart des cartes de cette s\xC3\xA9rie",
     "Afficher les cartes Lumet-S4 install\xC3\xA9"
     "es",
     "Cartes Lumet-S4 install\xC3\xA9"
     "es",
     "Programme de configuration de la s\xC3\xA9rie Lumet-S4",
     "Programme de configuration de la s\xC3\xA9rie Lumet-S4 de Quorlan",
     "r\xC3\xA9gler",
     "Il existe plusieurs moyens d\xE2\x80\x99obtenir une assistance technique."},
};

class TranslatedProgram : public ::testing::TestWithParam<TLanguageCase> {
 protected:
  void SetUp() override {
    ASSERT_EQ(tk::LoadTranslations("lumet-s4-setup", {LUMET_TRANSLATIONS_BUILD_FOLDER}), GetParam().Language);
  }
  void TearDown() override { tk::LoadTranslations("lumet-s4-setup", {}); }
};

TEST_P(TranslatedProgram, TheMainWindowsDeclaredTextsAndItsMenusAreTranslated) {
  const TLanguageCase& c = GetParam();
  const auto form = std::make_unique<TMainForm>(nullptr);
  // The circles register their menu items at their first paint.
  form->Show();
  tk::TBitmap shot;
  tk::testing::GrabControl(form->BoardImage1, shot);
  std::vector<std::string> bar;
  for (int i = 0; i < form->MainMenu1->Items()->Count(); ++i)
    bar.push_back(form->MainMenu1->Items()->Items(i)->Caption());
  EXPECT_EQ(bar, c.MenuBar);
  EXPECT_EQ(form->Exit2->Caption(), c.Exit);
  EXPECT_EQ(form->IENHighlight->Title(), c.Termination);
  // The circle's item sits in its translated group.
  const tk::TMenuItem* group = form->MainMenu1->Items()->Items(1);
  ASSERT_EQ(group->Count(), 2);
  EXPECT_EQ(group->Items(0)->Caption(), c.Termination);
  EXPECT_EQ(group->Items(1)->Caption(), c.Protocol);
  EXPECT_EQ(form->TermCheck1->Caption(), c.PortA);
  EXPECT_EQ(form->ProtocolButton->Caption(), c.ChangeProtocols);
  ASSERT_EQ(form->ProtocolPanel->Lines()->Count(), 1);
  EXPECT_TRUE(form->ProtocolPanel->Lines()->Strings(0).starts_with(c.ProtocolLinePrefix))
      << form->ProtocolPanel->Lines()->Strings(0);
}

// The supporter finds the translated File menu to offer the list of installed cards in it.
TEST_P(TranslatedProgram, TheCardListEntryGoesIntoTheTranslatedFileMenu) {
  const TLanguageCase& c = GetParam();
  // As the program makes it: the supporter sets up the application's main form.
  TMainForm* made = nullptr;
  tk::Application->CreateForm(made);
  const std::unique_ptr<TMainForm> form(made);
  form->SetSup->OnGetCardString = [](tk::TObject*, std::int32_t) { return std::string("card 1"); };
  form->SetSup->SetCardCountSource([] { return std::optional<std::int32_t>(1); });
  // The supporter's first idle moment adds the entry and makes the windows.
  ASSERT_TRUE(tk::testing::RunUntil([] { return !tk::Application->OnIdle; }, 5000));
  ASSERT_EQ(form->File1->Count(), 2);
  EXPECT_EQ(form->File1->Items(0)->Caption(), c.CardListEntry);
  ASSERT_NE(form->SetSup->PCIForm(), nullptr);
  EXPECT_EQ(form->SetSup->PCIForm()->Caption(), c.CardListCaption);
}

TEST_P(TranslatedProgram, TheSupportTextsAreTranslatedAndTheHelpDocumentEscapesItsLetters) {
  const TLanguageCase& c = GetParam();
  const TSupportTextSettings settings{"Quorlan", "Lumet-S4", "by phone", true, true, true};
  EXPECT_EQ(HeaderText(settings, true), c.Header);

  const std::string rtf = HelpText(settings);
  // The document's 8-bit characters would be code page 1252: every other letter is escaped.
  for (const char byte : rtf) ASSERT_LT(static_cast<unsigned char>(byte), 0x80) << rtf;
  const tk::TRichDocument document = tk::ReadRtf(rtf);
  ASSERT_FALSE(document.Paragraphs().empty());
  EXPECT_EQ(document.Paragraphs().front().Text(), c.HelpHeading);
  std::string all;
  for (const auto& paragraph : document.Paragraphs()) all += paragraph.Text() + "\n";
  EXPECT_NE(all.find(c.HelpLetters), std::string::npos) << all;
  // The menu entry the last paragraph names is the one the File menu shows.
  const std::string entry = tk::FillIn(tk::Translate("TSetupSupporter", "Display %1 Cards Installed"), {"Lumet-S4"});
  EXPECT_NE(entry, "Display Lumet-S4 Cards Installed");
  EXPECT_NE(all.find(entry), std::string::npos) << all;

  const std::string tech = TechSupportText(settings);
  EXPECT_TRUE(tech.starts_with(c.TechSupportPrefix)) << tech;
  EXPECT_NE(tech.find("Quorlan"), std::string::npos);
  EXPECT_NE(tech.find("by phone"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedProgram, ::testing::ValuesIn(kLanguages),
                         [](const ::testing::TestParamInfo<TLanguageCase>& info) { return info.param.Name; });

}  // namespace
