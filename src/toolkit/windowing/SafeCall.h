#pragma once
// Every entry from Qt into toolkit or application code goes through SafeCall: an error becomes
// the application's error report and never crosses into Qt.

#include <string>
#include <utility>

namespace tk {

// Inside a catch block: the text of the exception being handled.
std::string CurrentExceptionText();
// Inside a catch block: the application's error report, or standard error without one.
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
