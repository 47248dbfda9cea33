#pragma once
// Internal: the two questions pointer routing asks the windowing system. An interface rather than
// link-time functions, so a router can be driven against a made-up screen.

#include "toolkit/base/Types.h"

namespace tk {

class TCustomForm;

class TPointerHost {
 public:
  virtual ~TPointerHost() = default;
  // The form whose window is topmost at a screen position, or none.
  virtual TCustomForm* FormAt(TPoint screenPos) const = 0;
  // The pointer's screen position now.
  virtual TPoint CursorPos() const = 0;
  // False when the window system has told that the pointer is over none of the program's
  // windows: then neither question needs asking.
  virtual bool PointerMayBeOverForm() const { return true; }
};

}  // namespace tk
