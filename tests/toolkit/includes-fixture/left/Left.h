#pragma once
#include "base/Words.h"
