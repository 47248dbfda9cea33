# The painted controls: highlight circles, content panels and the DIP switch.
list(APPEND SETUPCTRLS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/BoardHighlight.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DipSwitch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RadioPanel.cpp
)
# The circles' looks must come out byte for byte alike on every machine: no fused multiply-add
# may merge the single-precision steps of the effect.
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/BoardHighlight.cpp PROPERTIES COMPILE_OPTIONS -ffp-contract=off)
