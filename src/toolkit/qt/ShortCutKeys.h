#pragma once
#include <QKeySequence>

#include "toolkit/windowing/Menus.h"

namespace tk {

// Qt's key for a virtual key (a letter, a digit, a function key or one of Messages.h's); 0 when
// Qt has none.
int QtKeyOf(unsigned virtualKey);

// The key sequence Qt shows and listens for; empty for scNone and for a key it has no name for.
QKeySequence KeySequenceOf(TShortCut shortCut);

}  // namespace tk
