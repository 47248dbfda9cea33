#include "toolkit/content/ContentError.h"

namespace tk {

namespace {
std::string FormatMessage(const std::string& resourceName, int line, const std::string& detail) {
  const std::string place =
      resourceName.empty() ? "line " + std::to_string(line) : resourceName + "(" + std::to_string(line) + ")";
  return place + ": " + detail;
}
}  // namespace

TContentError::TContentError(const std::string& resourceName, int line, const std::string& detail)
    : Exception(FormatMessage(resourceName, line, detail)), FResourceName(resourceName), FLine(line), FDetail(detail) {}

}  // namespace tk
