#pragma once
// The texts the setup supporter composes from its product settings: the main window's header
// line, the Help window's RTF document and the Technical Support window's text.

#include <string>

// The settings as they are at the first idle moment; the windows never see later changes.
struct TSupportTextSettings {
  std::string CompanyName;
  // CardNameA or CardNameB, whichever the supporter uses.
  std::string CardName;
  std::string CallHow;
  // " Series" after the card name.
  bool Series = true;
  // The note that every port is set up alike.
  bool MultiPort = false;
  // A card-text handler is assigned, so the File menu offers the list of installed cards.
  bool CardList = false;
};

// "<company> <card> Series Settings Program": the Help window's heading and the About box's.
std::string ProductTitle(const TSupportTextSettings& settings);
std::string HeaderText(const TSupportTextSettings& settings, bool cardFound);
std::string HelpText(const TSupportTextSettings& settings);
std::string TechSupportText(const TSupportTextSettings& settings);
