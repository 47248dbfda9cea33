#pragma once
#include "toolkit/base/Types.h"
#include "toolkit/content/ClassInfo.h"

namespace tk {

// Registers the toolkit's own classes and their properties for declared content. Safe to
// call any number of times; the content reader calls it before it reads.
void RegisterToolkitClasses();

// Value names of the toolkit's enumerations, for classes that offer more properties of
// these types ("FinalAnchors").
const TIdentMap& AlignNames();
const TIdentMap& AnchorNames();
const TIdentMap& AlignmentNames();

}  // namespace tk
