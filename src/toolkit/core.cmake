# Components, controls, forms, menus, the application and the Qt windows behind them.
list(APPEND TOOLKIT_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Component.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ComponentReference.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CustomControl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CustomPanel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Form.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FormClasses.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GraphicControl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GraphicsObjects.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Handles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Menus.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Screen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WinControl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/qt/Application.cpp
  ${CMAKE_CURRENT_LIST_DIR}/qt/FormBackend.cpp
  ${CMAKE_CURRENT_LIST_DIR}/qt/MenuBarMirror.cpp
  ${CMAKE_CURRENT_LIST_DIR}/qt/MessageBox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/qt/MouseTracker.cpp
  ${CMAKE_CURRENT_LIST_DIR}/qt/PaintWidget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/qt/QtWidgetBackend.cpp
  ${CMAKE_CURRENT_LIST_DIR}/qt/ToolkitServices.cpp
)
