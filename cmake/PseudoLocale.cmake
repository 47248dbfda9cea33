# The pseudo-locale en_XA ("XA" is a region code left to private use, so no real locale is
# taken; the language stays English, as Qt's own dialogs do): every text of the catalogues about
# 40% longer, accented and in brackets, to show layouts meeting longer texts and texts that
# escaped translation. Made from the sources of the catalogues into the build tree's
# translations/ folder, where the program finds it under LANGUAGE=en_XA; never installed.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(LUMET_PSEUDO_LOCALE en_XA)
set(pseudo_ts ${PROJECT_BINARY_DIR}/pseudo/lumet-s4-setup_${LUMET_PSEUDO_LOCALE}.ts)
set(pseudo_qm ${PROJECT_BINARY_DIR}/translations/lumet-s4-setup_${LUMET_PSEUDO_LOCALE}.qm)
add_custom_command(
  OUTPUT ${pseudo_qm}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/pseudo ${PROJECT_BINARY_DIR}/translations
  COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/scripts/pseudo-translate.py ${pseudo_ts}
          ${LUMET_PSEUDO_LOCALE} ${ts_files}
  COMMAND Qt6::lrelease -silent ${pseudo_ts} -qm ${pseudo_qm}
  DEPENDS ${PROJECT_SOURCE_DIR}/scripts/pseudo-translate.py ${ts_files}
  COMMENT "Making the pseudo-locale's catalogue ${LUMET_PSEUDO_LOCALE}"
  VERBATIM)
add_custom_target(pseudo_locale ALL DEPENDS ${pseudo_qm})
