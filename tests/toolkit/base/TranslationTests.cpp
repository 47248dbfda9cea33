// The translation seam: which catalogue the locale picks, what Translate gives back, and that
// Qt's own texts follow the program's language. Each locale case runs in a process of its own
// with its environment set by CMakeLists.txt, as Qt reads the locale once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>

#include "TestClasses.h"
#include "toolkit/base/Translation.h"
#include "toolkit/content/ContentReader.h"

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

TEST(TranslateInGerman, DeclaredContentTranslatesItsTextsInTheRootsContextOnly) {
  ASSERT_EQ(tk::LoadTranslations("fixture", {kFixtureFolder}), "de");
  RegisterTestClasses();
  TTestForm form;
  tk::ReadContent(&form, R"(object Root: TTestForm
  object Subject: TTestItem
    Title = 'Title text'
    Text = 'Title text'
    Notes.Strings = (
      'first line'
      'E&xit')
  end
end
)",
                  "test.form");
  auto* item = dynamic_cast<TTestItem*>(form.FindComponent("Subject"));
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->Title, "Titeltext");
  // A plain string property is data, not a text the user reads.
  EXPECT_EQ(item->Text, "Title text");
  ASSERT_EQ(item->Notes.Count(), 2);
  EXPECT_EQ(item->Notes.Strings(0), "erste Zeile");
  // TFixture's translation of the line does not apply to TTestForm's content.
  EXPECT_EQ(item->Notes.Strings(1), "E&xit");
}

// What the user sees of Qt's catalogue: the buttons of a real message box.
TEST(TranslateInGerman, QtsMessageBoxButtonsSpeakTheProgramsLanguage) {
  ASSERT_EQ(tk::LoadTranslations("fixture", {kFixtureFolder}), "de");
  QMessageBox box;
  box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel);
  EXPECT_EQ(box.button(QMessageBox::Retry)->text().toStdString(), "Wiederholen");
  EXPECT_EQ(box.button(QMessageBox::Cancel)->text().toStdString(), "Abbrechen");
}

TEST(TranslateInGerman, ALaterLoadReplacesTheEarlierCatalogues) {
  ASSERT_EQ(tk::LoadTranslations("fixture", {kFixtureFolder}), "de");
  EXPECT_EQ(tk::LoadTranslations("no-such-catalogue", {kFixtureFolder}), "");
  EXPECT_EQ(tk::Translate("TFixture", "E&xit"), "E&xit");
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(), "Cancel");
}

TEST(FillIn, PutsEachValueWhereThePatternNamesIt) {
  struct TCase {
    const char* Pattern;
    std::vector<std::string> Values;
    const char* Expected;
  };
  const TCase cases[] = {
      {"%1 Cards installed", {"Lumet-S4"}, "Lumet-S4 Cards installed"},
      // A language may put the values in another order.
      {"%2 de %1", {"Quorlan", "Lumet-S4"}, "Lumet-S4 de Quorlan"},
      {"%1 and %1", {"x"}, "x and x"},
      // A value's own markers stay as they are: one pass only.
      {"%1 then %2", {"%2", "b"}, "%2 then b"},
      // Markers without a value, "%" before anything else, and a trailing "%" stay.
      {"%3 100% %", {"a"}, "%3 100% %"},
      {"", {"a"}, ""},
  };
  for (const TCase& c : cases) {
    std::vector<std::string_view> values(c.Values.begin(), c.Values.end());
    std::string text;
    if (values.size() == 1) text = tk::FillIn(c.Pattern, {values[0]});
    if (values.size() == 2) text = tk::FillIn(c.Pattern, {values[0], values[1]});
    EXPECT_EQ(text, c.Expected) << c.Pattern;
  }
}

}  // namespace
