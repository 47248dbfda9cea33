# The fixture's floors, bottom first, as cmake/IncludeFloors.cmake declares the project's.
include_floor(base top/under)
include_floor(left right)
include_floor(top)
include_floor(side)
platform_side(side)
# Read with -DSTRICT=ON, the fixture has no known back edge: the one below is caught.
if(NOT STRICT)
  known_back_edge(left/Known.cpp top/Top.h)
endif()
