#pragma once
// A file one folder down belongs to its folder's floor, and is read like the others.
#include "toolkit/posix/TrustedPath.h"
#include "top/Top.h"
