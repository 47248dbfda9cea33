# The fixture's floors, bottom first, as cmake/IncludeFloors.cmake declares the project's.
include_floor(base top/under)
include_floor(left right)
include_floor(top)
include_floor(side)
platform_side(side)
