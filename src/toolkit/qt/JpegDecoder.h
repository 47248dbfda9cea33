#pragma once
// libjpeg behind a throwing interface.

#include <QImage>
#include <cstddef>
#include <cstdint>

namespace tk {

// Larger sides, and more pixels in all, are refused before anything is allocated. The pixel
// bound (64 MiB decoded) stays far above any photograph the program shows.
constexpr int MaxJpegSide = 16384;
constexpr long long MaxJpegPixels = 4096LL * 4096;

// A progressive file may carry hundreds of scans, each one more pass over every coefficient;
// real photographs have about ten. More are refused as soon as the next one starts.
constexpr int MaxJpegScans = 100;

// Decodes a whole JPEG file into a Format_RGB32 image. Every libjpeg error and warning
// (a truncated file is only a warning to libjpeg) raises an Exception with libjpeg's text.
QImage DecodeJpeg(const std::uint8_t* data, std::size_t size);

}  // namespace tk
