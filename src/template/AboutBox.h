#pragma once
// Help > About: the program's name and version, the product it sets up, its copyright and
// licence, in a message box (read out whole by a screen reader, closed with Enter or Escape).

#include <string>

struct TSupportTextSettings;

std::string AboutCaption();
std::string AboutText(const TSupportTextSettings& product);
void ShowAboutBox(const TSupportTextSettings& product);
