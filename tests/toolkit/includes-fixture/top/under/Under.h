#pragma once
// A folder inside a higher one that lies on a lower floor: the deepest declared folder that
// holds a file is its own.
