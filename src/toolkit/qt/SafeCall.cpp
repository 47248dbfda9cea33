#include "toolkit/qt/SafeCall.h"

#include <cstdio>
#include <exception>

#include "toolkit/Application.h"

namespace tk {

// Without an application object (before it exists, after it is gone) the report goes to the
// standard error stream.
void ReportCurrentException() {
  if (Application) {
    Application->HandleException(nullptr);
    return;
  }
  try {
    throw;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
  } catch (...) {
    std::fprintf(stderr, "Unknown error\n");
  }
}

}  // namespace tk
