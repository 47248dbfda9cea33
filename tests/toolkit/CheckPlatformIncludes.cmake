# cmake [-DFOLDERS=<folder>[|<folder>...]] [-DTREES=<folder>[|<folder>...]] -P CheckPlatformIncludes.cmake
# Fails, naming each offending include, when a platform-neutral file includes a header of the
# toolkit's Qt side or POSIX side, Qt itself, libjpeg or a POSIX system header: those are reached
# only through the seams that docs/architecture.md lists. FOLDERS are read without their
# subfolders (the toolkit's core, beside qt/ and posix/), TREES with all of theirs (the layers
# above the toolkit). The folders are read afresh on every run, so new files count too.
#
# The build already refuses Qt and libjpeg in the core and above (neither gets their include
# folders); this check is what keeps out the POSIX headers, which every compiler finds, and the
# toolkit's own qt/ and posix/ headers, which lie under the shared include root.
string(REPLACE "|" ";" FOLDERS "${FOLDERS}")
string(REPLACE "|" ";" TREES "${TREES}")
if(NOT FOLDERS AND NOT TREES)
  message(FATAL_ERROR "Name the folders to check: -DFOLDERS=... or -DTREES=...")
endif()
set(files "")
foreach(folder IN LISTS FOLDERS TREES)
  if(NOT IS_DIRECTORY "${folder}")
    message(FATAL_ERROR "Not a folder: '${folder}'")
  endif()
endforeach()
foreach(folder IN LISTS FOLDERS)
  file(GLOB found LIST_DIRECTORIES false "${folder}/*.h" "${folder}/*.cpp")
  list(APPEND files ${found})
endforeach()
foreach(folder IN LISTS TREES)
  file(GLOB_RECURSE found LIST_DIRECTORIES false "${folder}/*.h" "${folder}/*.cpp")
  list(APPEND files ${found})
endforeach()
if(NOT files)
  message(FATAL_ERROR "No headers or sources in ${FOLDERS} ${TREES}")
endif()
list(SORT files)

set(include "^[ \t]*#[ \t]*include[ \t]*")
set(platform_side "[\"<](toolkit/)?(qt|posix)/")
# POSIX and Linux interfaces, and the C++ wrappers of the two C headers that only the POSIX side
# needs (signals for the child processes it starts, long jumps for libjpeg's errors).
set(posix_header "unistd|fcntl|dirent|pwd|grp|spawn|pthread|dlfcn|signal|setjmp|poll|termios|sched|semaphore|syslog|glob|fnmatch|libgen|netdb|wordexp|utime")
set(platform_header "<(Q[A-Za-z]*|Qt[A-Za-z]*/[^>]*|jpeglib\\.h|(${posix_header})\\.h|csignal|csetjmp|(sys|linux|netinet|arpa)/[^>]*)>")
set(offences "")
foreach(file IN LISTS files)
  file(STRINGS "${file}" lines REGEX "${include}(${platform_side}|${platform_header})")
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    string(APPEND offences "\n  ${file}: ${line}")
  endforeach()
endforeach()
if(offences)
  message(FATAL_ERROR "Platform-neutral files include platform headers:${offences}")
endif()
