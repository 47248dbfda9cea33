#pragma once
// libjpeg behind a throwing interface.

#include <QImage>
#include <cstddef>
#include <cstdint>

namespace tk {

// A progressive file may carry hundreds of scans, each one more pass over every coefficient;
// real photographs have about ten. More are refused as soon as the next one starts.
constexpr int MaxJpegScans = 100;

// Decodes a whole JPEG file into a Format_RGB32 image. Sizes past the limits of ImageLimits.h
// are refused before anything is allocated. Every libjpeg error and warning (a truncated file is
// only a warning to libjpeg) raises an Exception with libjpeg's text.
QImage DecodeJpeg(const std::uint8_t* data, std::size_t size);

}  // namespace tk
