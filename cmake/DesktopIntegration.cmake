# What a desktop needs to list, show and describe the program: the menu entry, the icon in the
# hicolor theme and the AppStream metadata that software centres read.

install(FILES ${PROJECT_SOURCE_DIR}/assets/lumet-s4-setup.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The rendered sizes; the SVG serves every other size.
foreach(size ${LUMET_ICON_SIZES})
  install(FILES ${PROJECT_SOURCE_DIR}/assets/icon/hicolor/lumet-s4-setup-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME lumet-s4-setup.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/assets/icon/lumet-s4-setup.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# An AppStream id is the project's domain reversed, in lower case with "_" for "-", for good: it
# stays when the web address changes. The first release went out under the old id, which the
# metadata still provides, so that software centres take the new one for the same program.
set(LUMET_APPSTREAM_ID org.lumet_s4_setup.lumet_s4_setup)
set(LUMET_APPSTREAM_OLD_ID example.lumet_s4_setup.LumetS4Setup)
# The licence in SPDX's terms: none is granted (the copyright file and --version say so).
set(LUMET_PROJECT_LICENSE LicenseRef-proprietary)
set(LUMET_HOMEPAGE_URL "https://lumet-s4-setup.org/" CACHE STRING "The program's web page")
set(LUMET_SCREENSHOT_URL "${LUMET_HOMEPAGE_URL}screenshot.png" CACHE STRING
    "Where the web serves docs/screenshot.png, for software centres")
configure_file(${PROJECT_SOURCE_DIR}/assets/lumet-s4-setup.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/${LUMET_APPSTREAM_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/${LUMET_APPSTREAM_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
