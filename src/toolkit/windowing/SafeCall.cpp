#include "toolkit/windowing/SafeCall.h"

#include <cstdio>
#include <exception>

#include "toolkit/base/Translation.h"
#include "toolkit/windowing/Application.h"

namespace tk {

// Without an application object (before it exists, after it is gone) the report goes to the
// standard error stream.
void ReportCurrentException() {
  if (Application) {
    Application->HandleException(nullptr);
    return;
  }
  std::fprintf(stderr, "%s\n", CurrentExceptionText().c_str());
}

std::string CurrentExceptionText() {
  try {
    throw;
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return Translate("TApplication", "Unknown error");
  }
}

}  // namespace tk
