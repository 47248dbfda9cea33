#pragma once
#include <string>

namespace tk {

// Root of every toolkit and application class. ClassName is the name declared content uses,
// and is overridden by every class that the content reader can create.
class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;
  virtual std::string ClassName() const { return "TObject"; }
};

}  // namespace tk
