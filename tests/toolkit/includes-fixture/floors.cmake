# The fixture's floors, bottom first, as cmake/IncludeFloors.cmake declares the project's.
include_floor(base top/under)
include_floor(left right)
include_floor(top)
include_floor(side)
platform_side(side)
# Read with -DSTRICT=ON, the fixture has no known back edge: the first below is caught. The
# second is no longer made.
if(NOT STRICT)
  known_back_edge(left/Known.cpp top/Top.h)
  known_back_edge(right/Right.h top/Top.h)
endif()
