# The Debian package, built by `cpack -G DEB` in the build tree (scripts/build-deb.sh does it all).
# It holds what `cmake --install` installs, under /usr, with the program stripped.

set(CPACK_PACKAGE_NAME lumet-s4-setup)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The Lumet-S4 Setup maintainers <maintainers@users.noreply.c-seed-74e70226.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "set up the Lumet-S4 serial communications card")
# Debian shows the description as it is written: lines of at most 80 columns.
set(CPACK_PACKAGE_DESCRIPTION
    "Shows a photograph of the Lumet-S4 four-port serial card with coloured
circles over the spots that are set up by hand. Each circle opens a small
window that explains the spot and carries its controls, such as the
termination of each port and the start of the protocol utility. Menus list
every circle, and a Help window offers a guided tour.")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Folders as Debian has them, whatever the umask of the one who builds the package.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                                WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${LUMET_HOMEPAGE_URL})
# Libraries come from dpkg-shlibdeps; it cannot see the fonts that stand in for the Windows ones.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-liberation")
# "Change Protocols" asks for administrator rights through pkexec, and Qt's own catalogues
# translate the buttons of its dialogs; the rest works without them (the buttons stay English).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "pkexec, qt6-translations-l10n")

include(CPack)
