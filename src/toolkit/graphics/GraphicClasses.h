#pragma once
// The graphic classes a stored picture may name. TBitmap and TJPEGImage are always known.

#include <functional>
#include <memory>
#include <string>

#include "toolkit/graphics/Graphic.h"

namespace tk {

using TGraphicFactory = std::function<std::unique_ptr<TGraphic>()>;

// Adds a class, or replaces the factory of one already known. Names are matched exactly.
void RegisterGraphicClass(const std::string& name, TGraphicFactory factory);
// A new empty graphic of the named class; nullptr for a name nobody registered.
std::unique_ptr<TGraphic> CreateGraphic(const std::string& name);

}  // namespace tk
