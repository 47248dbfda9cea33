#pragma once
#include <string>

#include "toolkit/base/Types.h"

namespace tk {

// An error in declared content. Its text is "<resource>(<line>): <detail>"; a value that does
// not yet know its resource reports "line <line>: <detail>" until the reader places it.
class TContentError : public Exception {
 public:
  TContentError(const std::string& resourceName, int line, const std::string& detail);
  const std::string& ResourceName() const { return FResourceName; }
  int Line() const { return FLine; }
  const std::string& Detail() const { return FDetail; }

 private:
  std::string FResourceName;
  int FLine;
  std::string FDetail;
};

}  // namespace tk
