// The Qt side of Translation.h: the program's Qt Linguist catalogue and Qt's own.
// Implemented: the user's languages as Qt reads them from the locale, the first folder with a
// catalogue for one of them, Qt's catalogue for the same language (message box buttons).
// Missing: plural forms and switching the language while the program runs (it is read once).
#include "toolkit/base/Translation.h"

#include <memory>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>

namespace tk {

namespace {

struct TCatalogues {
  std::unique_ptr<QTranslator> Program;
  std::unique_ptr<QTranslator> Qt;
  std::string Language;
};

TCatalogues& Catalogues() {
  static TCatalogues catalogues;
  return catalogues;
}

void Unload(TCatalogues& catalogues) {
  if (catalogues.Qt) QCoreApplication::removeTranslator(catalogues.Qt.get());
  catalogues = TCatalogues();
}

}  // namespace

std::string Translate(std::string_view context, std::string_view text) {
  const TCatalogues& catalogues = Catalogues();
  if (!catalogues.Program || text.empty()) return std::string(text);
  const std::string source(text);
  const QString translated = catalogues.Program->translate(std::string(context).c_str(), source.c_str());
  // An empty translation is a text nobody translated yet: the English one stands.
  if (translated.isEmpty()) return source;
  return translated.toStdString();
}

std::string LoadTranslations(const std::string& name, const std::vector<std::string>& folders) {
  TCatalogues& catalogues = Catalogues();
  Unload(catalogues);
  // QLocale() is the system locale, whose languages Qt takes from LANGUAGE (a list), else from
  // the first of LC_ALL, LC_MESSAGES and LANG that is set.
  const QLocale locale;
  for (const std::string& folder : folders) {
    auto program = std::make_unique<QTranslator>();
    if (!program->load(locale, QString::fromStdString(name), QStringLiteral("_"), QString::fromStdString(folder)))
      continue;
    catalogues.Language = program->language().toStdString();
    catalogues.Program = std::move(program);
    break;
  }
  if (!catalogues.Program) return "";
  // Qt's own texts follow the program's language, so that a dialog never mixes two languages.
  auto qt = std::make_unique<QTranslator>();
  if (qt->load(QLocale(QString::fromStdString(catalogues.Language)), QStringLiteral("qtbase"), QStringLiteral("_"),
               QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
      QCoreApplication::installTranslator(qt.get()))
    catalogues.Qt = std::move(qt);
  return catalogues.Language;
}

}  // namespace tk
