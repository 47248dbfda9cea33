#pragma once
// Texts in the user's language: the one seam through which every text the user reads passes.
// Body in qt/QtTranslation.cpp (Qt Linguist catalogues) and Translation.cpp (FillIn).
//
// A text is marked where it is written, as Translate("TMainForm", "Exit") or, where it is only
// listed and translated later, TK_TRANSLATE_NOOP("TMainForm", "Exit"). The build's lupdate run
// knows both names, so the text lands in the catalogues under its context (the class or form
// that shows it).

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// Marks a text for the catalogues without translating it: the English text itself.
#define TK_TRANSLATE_NOOP(context, text) (text)

namespace tk {

// The text in the user's language, in UTF-8. Without a catalogue, or when the catalogue has no
// translation for it, the text comes back unchanged, byte for byte.
std::string Translate(std::string_view context, std::string_view text);

// The pattern with %1 ... %9 replaced by the values, in one pass (a value's own "%1" stays):
// a translated text keeps its values where its language puts them, as in
// FillIn(Translate("TPCIForm", "%1 Cards installed"), {cardName}). Other "%" stay as they are.
std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> values);

// Loads the program's catalogue `<name>_<language>.qm` for the user's languages (in Qt's order
// of the locale: LANGUAGE, then LC_ALL, LC_MESSAGES, LANG) from the first of the folders that
// holds one, and Qt's own catalogues (the buttons of its dialogs) for the same language. Needs
// the application object; replaces what an earlier call loaded. Returns the language of the
// catalogue found ("de", "fr_CA", ...), or "" when none was: the program then stays in English.
std::string LoadTranslations(const std::string& name, const std::vector<std::string>& folders);

}  // namespace tk
