# The program's texts in other languages, with Qt Linguist's tools: the catalogues (.ts) are kept
# in translations/, lrelease compiles them (.qm) into the build tree's translations/ folder beside
# the program, where it finds them before installation, and they are installed into the data
# folder. `ninja update_translations` runs lupdate, which adds every text marked in the sources
# to the catalogues.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

set(LUMET_LANGUAGES de fr)
set(ts_files "")
foreach(language ${LUMET_LANGUAGES})
  list(APPEND ts_files ${PROJECT_SOURCE_DIR}/translations/lumet-s4-setup_${language}.ts)
endforeach()
set_source_files_properties(${ts_files} PROPERTIES OUTPUT_LOCATION ${PROJECT_BINARY_DIR}/translations)

# lupdate reads the program's own sources, as its targets list them (texts are marked in .cpp
# files); generated sources hold no marked text.
set(translated_sources "")
foreach(target toolkit_core toolkit_posix toolkit_qt LLTOLVEX SetupCtrls template lumet-s4-setup)
  get_target_property(target_sources ${target} SOURCES)
  get_target_property(target_folder ${target} SOURCE_DIR)
  foreach(source IN LISTS target_sources)
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${target_folder})
    cmake_path(IS_PREFIX PROJECT_BINARY_DIR ${source} generated)
    if(NOT generated)
      list(APPEND translated_sources ${source})
    endif()
  endforeach()
endforeach()
# lupdate cannot read declared content: a build tool lists its texts as a source it can read.
set(content_texts ${PROJECT_BINARY_DIR}/translations/MainFormTexts.cpp)
add_custom_command(
  OUTPUT ${content_texts}
  COMMAND lumet-content-texts ${content_texts}
  DEPENDS lumet-content-texts
  COMMENT "Listing the declared content's texts for the catalogues"
  VERBATIM)
# Built with everything, so that the catalogue check (tests/translations) reads the current list.
add_custom_target(lumet_content_texts ALL DEPENDS ${content_texts})
list(APPEND translated_sources ${content_texts})

# The toolkit's seam is Translate and TK_TRANSLATE_NOOP; without source locations the catalogues
# change only when a text does, which keeps merges of them small.
set(LUMET_LUPDATE_OPTIONS -tr-function-alias translate+=Translate,QT_TRANSLATE_NOOP+=TK_TRANSLATE_NOOP -locations none
    -no-obsolete)
qt6_add_lupdate(lumet-s4-setup
  TS_FILES ${ts_files}
  SOURCES ${translated_sources}
  INCLUDE_DIRECTORIES ${PROJECT_SOURCE_DIR}/src
  OPTIONS ${LUMET_LUPDATE_OPTIONS})
# The same sources and include folder as a list file that lupdate reads (@file), for the check.
list(JOIN translated_sources "\n" source_lines)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/translations/lupdate-sources.lst
     CONTENT "-I${PROJECT_SOURCE_DIR}/src\n${source_lines}\n")
qt6_add_lrelease(lumet-s4-setup TS_FILES ${ts_files} QM_FILES_OUTPUT_VARIABLE qm_files)
install(FILES ${qm_files} DESTINATION ${LUMET_TRANSLATIONS_FOLDER})
add_dependencies(lumet-s4-setup_lupdate lumet_content_texts)
