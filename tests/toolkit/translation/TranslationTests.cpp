// The translation seam: which catalogue the locale picks, what Translate gives back, and that
// Qt's own texts follow the program's language. Each locale case runs in a process of its own
// with its environment set by CMakeLists.txt, as Qt reads the locale once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QCoreApplication>

#include "toolkit/Translation.h"

namespace {

const std::string kFixtureFolder = LUMET_TRANSLATION_FIXTURE_FOLDER;

struct TLocaleCase {
  const char* Name;
  const char* Language;  // of the catalogue that must be loaded; "" for none
  const char* Exit;      // TFixture's "E&xit" in that language
  const char* Cancel;    // Qt's button text in that language
};

const TLocaleCase kLocaleCases[] = {
    {"Lang", "de", "&Beenden", "Abbrechen"},
    {"LcMessagesOverLang", "fr", "&Quitter", "Annuler"},
    {"LcAllOverLcMessages", "de", "&Beenden", "Abbrechen"},
    {"LanguageListSkipsMissingCatalogues", "fr", "&Quitter", "Annuler"},
    {"CLocaleStaysEnglish", "", "E&xit", "Cancel"},
    // Qt has Spanish buttons, but the program has no Spanish: its dialogs stay all English.
    {"LanguageWithoutCatalogueStaysEnglish", "", "E&xit", "Cancel"},
};

class TranslationFollowsLocale : public ::testing::TestWithParam<TLocaleCase> {};

TEST_P(TranslationFollowsLocale, LoadsTheUsersLanguageForProgramAndQt) {
  const TLocaleCase& c = GetParam();
  // The first folder has no catalogue: the search goes on to the next.
  EXPECT_EQ(tk::LoadTranslations("fixture", {"/nonexistent", kFixtureFolder}), c.Language);
  EXPECT_EQ(tk::TranslationLanguage(), c.Language);
  EXPECT_EQ(tk::Translate("TFixture", "E&xit"), c.Exit);
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(), c.Cancel);
}

INSTANTIATE_TEST_SUITE_P(Locales, TranslationFollowsLocale, ::testing::ValuesIn(kLocaleCases),
                         [](const ::testing::TestParamInfo<TLocaleCase>& info) { return info.param.Name; });

// Run under LANG=de_DE.UTF-8.
TEST(TranslateInGerman, TranslatesByContextAndLeavesTheRestByteForByte) {
  ASSERT_EQ(tk::LoadTranslations("fixture", {kFixtureFolder}), "de");
  EXPECT_EQ(tk::Translate("TFixture", "E&xit"), "&Beenden");
  // The same text in another context is another message.
  EXPECT_EQ(tk::Translate("TOtherFixture", "E&xit"), "B&eenden (anderswo)");
  // Texts the catalogue lacks, or holds unfinished, stay exactly as they came, even bytes that
  // are not UTF-8.
  const std::vector<std::string> untranslated = {"Not translated yet",
                                                 "Exit",
                                                 "",
                                                 "Gr\xC3\xB6\xC3\x9F"
                                                 "e",
                                                 "caf\xE9 \xFF",
                                                 std::string("nul\0inside", 10)};
  for (const std::string& text : untranslated) EXPECT_EQ(tk::Translate("TFixture", text), text);
  EXPECT_EQ(tk::Translate("TNoSuchContext", "E&xit"), "E&xit");
}

TEST(TranslateInGerman, ALaterLoadReplacesTheEarlierCatalogues) {
  ASSERT_EQ(tk::LoadTranslations("fixture", {kFixtureFolder}), "de");
  EXPECT_EQ(tk::LoadTranslations("no-such-catalogue", {kFixtureFolder}), "");
  EXPECT_EQ(tk::TranslationLanguage(), "");
  EXPECT_EQ(tk::Translate("TFixture", "E&xit"), "E&xit");
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(), "Cancel");
}

}  // namespace
