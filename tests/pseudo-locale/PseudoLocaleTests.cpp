// The pseudo-locale is chosen as a language is, from LANGUAGE or LANG, and its catalogue gives
// the longer accented texts while Qt's own dialogs stay English.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "toolkit/base/Translation.h"

namespace {

TEST(PseudoLocale, TheFixturesTextsComeBackLongerAndAccented) {
  ASSERT_EQ(tk::LoadTranslations("fixture", {LUMET_FIXTURE_FOLDER}), "en_XA");
  EXPECT_EQ(tk::Translate("TFixture", "E&xit"), "[\xC3\x89&x\xC3\xAE\xC5\xA3]");  // "[É&xîţ]"
  EXPECT_EQ(tk::Translate("TOtherFixture", "E&xit"), tk::Translate("TFixture", "E&xit"));
  // English is the pseudo-locale's language: Qt has no catalogue for it.
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(), "Cancel");
}

TEST(PseudoLocale, TheProgramsCatalogueIsFoundBesideTheProgram) {
  EXPECT_EQ(tk::LoadTranslations("lumet-s4-setup", {LUMET_TRANSLATIONS_FOLDER}), "en_XA");
}

}  // namespace
