#pragma once
// What the layout tests look for in a window's control tree: texts that do not fit their
// controls, and siblings that share pixels.

#include <string>

namespace tk {
class TControl;
}

// The controls of the tree whose text lacks room, each with the pixels it lacks; "" when none.
std::string CutTexts(tk::TControl& root);
// The pairs of siblings, in every container of the tree, whose rectangles share pixels.
std::string Overlaps(tk::TControl& root);
