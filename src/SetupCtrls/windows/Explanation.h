#pragma once
// An explanation as a screen reader speaks it: the popup describes itself by it and a highlight
// circle by its panel's.

#include <string>

#include "toolkit/content/StringList.h"

// The lines joined by spaces.
std::string ExplanationText(const tk::TStringList& lines);
