# Every build checks the includes of src/ and examples/ (cmake/CheckIncludes.cmake): one that
# crosses a seam or climbs a floor of cmake/IncludeFloors.cmake fails the build, naming its file
# and line. The check runs again whenever a source changes, is added or goes.
set(LUMET_INCLUDE_CHECK ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake)
set(LUMET_INCLUDE_FLOORS ${PROJECT_SOURCE_DIR}/cmake/IncludeFloors.cmake)
file(GLOB_RECURSE checked_sources CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/src/*.h ${PROJECT_SOURCE_DIR}/src/*.cpp
  ${PROJECT_SOURCE_DIR}/examples/*.h ${PROJECT_SOURCE_DIR}/examples/*.cpp)
set(stamp ${PROJECT_BINARY_DIR}/includes-checked.stamp)
add_custom_command(
  OUTPUT ${stamp}
  COMMAND ${CMAKE_COMMAND} -DSOURCES=${PROJECT_SOURCE_DIR}/src -DFLOORS=${LUMET_INCLUDE_FLOORS}
          -DALSO=${PROJECT_SOURCE_DIR}/examples -P ${LUMET_INCLUDE_CHECK}
  COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
  DEPENDS ${LUMET_INCLUDE_CHECK} ${LUMET_INCLUDE_FLOORS} ${checked_sources}
  COMMENT "Checking the includes against the seams and the floors"
  VERBATIM)
add_custom_target(lumet_include_check ALL DEPENDS ${stamp})
