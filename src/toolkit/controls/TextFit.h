#pragma once
// Making room for longer texts: what the native buttons need for their captions, and growing a
// control with its surroundings so that each text it holds shows whole.

#include <string>

namespace tk {

class TControl;
class TFont;

enum class TNativeTextBox { PushButton, CheckBox };

// How many pixels wider a native button of this size must be for the style to lay out the whole
// caption ("&" marks an accelerator) in its text area; 0 when it fits. Body in
// qt/NativeTextFit.cpp.
int NativeTextShortfall(TNativeTextBox box, const std::string& caption, const TFont& font, int width, int height);

// Widens every control within root, deepest first, by its text shortfall. A widened control
// pushes the controls to its right in the rows it spans aside by as much, and its parent grows
// with the rightmost edge of its controls, up to root, which grows too (a form by its client
// width); nothing outside root changes. Controls that fit stay exactly where they are.
void GrowToFitTexts(TControl& root);

}  // namespace tk
