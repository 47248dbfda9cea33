#include "toolkit/windowing/Handles.h"

#include <unordered_map>

namespace tk {

namespace {
struct THandleTable {
  std::unordered_map<HWND, TMessageTarget> Targets;
  HWND Next = 0x100;
};
THandleTable& Table() {
  static THandleTable table;
  return table;
}
}  // namespace

HWND RegisterHandle(TMessageTarget target) {
  // Handles are never reused, so a message posted to a freed window cannot reach a new one.
  HWND h = Table().Next;
  Table().Next += 4;
  Table().Targets[h] = std::move(target);
  return h;
}

void ReleaseHandle(HWND handle) {
  KillTimersOf(handle);
  Table().Targets.erase(handle);
}

bool DeliverToHandle(HWND handle, TMessage& message) {
  auto it = Table().Targets.find(handle);
  if (it == Table().Targets.end()) return false;
  // Copy: the target may release its own handle while it handles the message.
  TMessageTarget target = it->second;
  target(message);
  return true;
}

bool HandleExists(HWND handle) { return Table().Targets.count(handle) != 0; }

}  // namespace tk
