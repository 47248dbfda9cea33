# Declared content: the reader, the class registry and property tables, the string list.
list(APPEND TOOLKIT_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ClassInfo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ClassRegistry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ContentError.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ContentLexer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ContentParser.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ContentReader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ContentValue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StringList.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ToolkitClasses.cpp
)
