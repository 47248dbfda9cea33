#pragma once
// Above both folders of the floor below, it may include either.
#include "left/Left.h"
#include "right/Right.h"
