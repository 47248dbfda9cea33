#pragma once
// libjpeg behind a throwing interface.

#include <QImage>
#include <cstddef>
#include <cstdint>

namespace tk {

// Larger sides are refused before anything is allocated.
constexpr int MaxJpegSide = 16384;

// Decodes a whole JPEG file into a Format_RGB32 image. Every libjpeg error and warning
// (a truncated file is only a warning to libjpeg) raises an Exception with libjpeg's text.
QImage DecodeJpeg(const std::uint8_t* data, std::size_t size);

}  // namespace tk
