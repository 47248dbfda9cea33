#pragma once
// A file one folder down: found when the fixture is read as a tree, not as a flat folder.
#include "toolkit/posix/TrustedPath.h"
