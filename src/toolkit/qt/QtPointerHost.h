#pragma once
#include "toolkit/PointerHost.h"

namespace tk {

// Answers the pointer router's questions from Qt: the top-level window at a point and the pointer
// position (through GetCursorPos, so the test override applies).
class TQtPointerHost : public TPointerHost {
 public:
  TCustomForm* FormAt(TPoint screenPos) const override;
  TPoint CursorPos() const override;
};

}  // namespace tk
