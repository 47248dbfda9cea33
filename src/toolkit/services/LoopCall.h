#pragma once
// Work handed to the message loop from any thread. Body in qt/LoopCall.cpp.

#include <functional>

namespace tk {

// Runs the call later on the message loop's thread, from the loop, through SafeCall. Without an
// application object there is no loop, and the call is dropped.
void CallFromMessageLoop(std::function<void()> call);

}  // namespace tk
