# cmake -DCORE_DIR=<folder> -P CheckCoreIncludes.cmake
# Fails, naming each offending include, when a platform-neutral toolkit file (the headers and
# sources directly in CORE_DIR) includes a header of the Qt side or the POSIX side, Qt itself,
# libjpeg or a POSIX system header: those are reached only through the seams that
# docs/architecture.md lists. The folder is read afresh on every run, so new files count too.
if(NOT IS_DIRECTORY "${CORE_DIR}")
  message(FATAL_ERROR "CORE_DIR is not a folder: '${CORE_DIR}'")
endif()
file(GLOB files LIST_DIRECTORIES false "${CORE_DIR}/*.h" "${CORE_DIR}/*.cpp")
if(NOT files)
  message(FATAL_ERROR "No headers or sources in ${CORE_DIR}")
endif()
list(SORT files)

set(include "^[ \t]*#[ \t]*include[ \t]*")
set(platform_side "[\"<](toolkit/)?(qt|posix)/")
set(platform_header "<(Q[A-Za-z]*|Qt[A-Za-z]*/[^>]*|jpeglib\\.h|unistd\\.h|fcntl\\.h|dirent\\.h|pwd\\.h|spawn\\.h|pthread\\.h|sys/[^>]*)>")
set(offences "")
foreach(file IN LISTS files)
  file(STRINGS "${file}" lines REGEX "${include}(${platform_side}|${platform_header})")
  get_filename_component(name "${file}" NAME)
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    string(APPEND offences "\n  ${name}: ${line}")
  endforeach()
endforeach()
if(offences)
  message(FATAL_ERROR "Platform-neutral toolkit files include platform headers:${offences}")
endif()
