#pragma once
#include "toolkit/base/Types.h"
#include "toolkit/content/ClassInfo.h"

namespace tk {

// Registers the toolkit's own classes and their properties for declared content. Safe to
// call any number of times; whoever reads content calls it (or a layer's registration that
// calls it) before reading.
void RegisterToolkitClasses();

// Value names of the toolkit's enumerations, for classes that offer more properties of
// these types ("FinalAnchors").
const TIdentMap& AlignNames();
const TIdentMap& AnchorNames();
const TIdentMap& AlignmentNames();

}  // namespace tk
