#pragma once
#include <QKeySequence>

#include "toolkit/Menus.h"

namespace tk {

// The key sequence Qt shows and listens for; empty for scNone and for a key it has no name for.
QKeySequence KeySequenceOf(TShortCut shortCut);

}  // namespace tk
