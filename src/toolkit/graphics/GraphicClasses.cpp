#include "toolkit/graphics/GraphicClasses.h"

#include <map>

#include "toolkit/graphics/Bitmap.h"
#include "toolkit/graphics/JPEGImage.h"

namespace tk {

namespace {
// Built on first use rather than by static registrars, which a static library would drop
// when nothing references their object file.
std::map<std::string, TGraphicFactory>& Classes() {
  static std::map<std::string, TGraphicFactory> classes{
      {"TBitmap", [] { return std::make_unique<TBitmap>(); }},
      {"TJPEGImage", [] { return std::make_unique<TJPEGImage>(); }},
  };
  return classes;
}
}  // namespace

void RegisterGraphicClass(const std::string& name, TGraphicFactory factory) { Classes()[name] = std::move(factory); }

std::unique_ptr<TGraphic> CreateGraphic(const std::string& name) {
  const auto found = Classes().find(name);
  return found == Classes().end() ? nullptr : found->second();
}

}  // namespace tk
