# The manual page and, in the program's documentation folder, its copyright and changelog, the
# text files compressed as Debian installs them.

set(LUMET_DOC_FOLDER ${CMAKE_INSTALL_DATADIR}/doc/lumet-s4-setup)
set(changelog ${PROJECT_SOURCE_DIR}/cmake/debian/changelog)

# The changelog's newest entry is the version being built: a release updates both.
file(STRINGS ${changelog} newest_entry LIMIT_COUNT 1)
string(REPLACE "." "\\." version_pattern ${PROJECT_VERSION})
if(NOT newest_entry MATCHES "^lumet-s4-setup \\(${version_pattern}\\) ")
  message(FATAL_ERROR "${changelog} starts with \"${newest_entry}\", not with version ${PROJECT_VERSION}")
endif()

set(docs ${PROJECT_BINARY_DIR}/docs)
configure_file(${PROJECT_SOURCE_DIR}/assets/lumet-s4-setup.1.in ${docs}/lumet-s4-setup.1 @ONLY)
configure_file(${changelog} ${docs}/changelog COPYONLY)

# gzip -n leaves out the name and time, so the files are the same in every build.
find_program(LUMET_GZIP gzip REQUIRED)
set(compressed_docs "")
foreach(name lumet-s4-setup.1 changelog)
  add_custom_command(
    OUTPUT ${docs}/${name}.gz
    COMMAND ${LUMET_GZIP} -9 -n -k -f ${docs}/${name}
    DEPENDS ${docs}/${name}
    VERBATIM)
  list(APPEND compressed_docs ${docs}/${name}.gz)
endforeach()
# Built with the program, so that building only the program still leaves it installable.
add_custom_target(lumet_documentation DEPENDS ${compressed_docs})
add_dependencies(lumet-s4-setup lumet_documentation)

install(FILES ${docs}/lumet-s4-setup.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${docs}/changelog.gz ${PROJECT_SOURCE_DIR}/cmake/debian/copyright DESTINATION ${LUMET_DOC_FOLDER})
