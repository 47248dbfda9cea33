// Includes found beside the file count as those from the include root do.
#include "Left.h"
#include "../right/Right.h"
#include <vector>
#include "top/Top.h"
#include "top/under/Under.h"
