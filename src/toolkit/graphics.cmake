# Canvas, bitmaps, pictures and JPEG decoding.
list(APPEND TOOLKIT_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Types.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Graphic.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GraphicClasses.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Picture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/qt/Bitmap.cpp
  ${CMAKE_CURRENT_LIST_DIR}/qt/Canvas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/qt/FontSubstitution.cpp
  ${CMAKE_CURRENT_LIST_DIR}/qt/JPEGImage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/qt/JpegDecoder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/qt/LinePlotter.cpp
)
