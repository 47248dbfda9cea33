#pragma once
// Every entry from Qt into toolkit or application code goes through SafeCall: an error becomes
// the application's error report and never crosses into Qt.

#include <utility>

namespace tk {

void ReportCurrentException();

template <typename F>
void SafeCall(F&& f) noexcept {
  try {
    std::forward<F>(f)();
  } catch (...) {
    ReportCurrentException();
  }
}

}  // namespace tk
