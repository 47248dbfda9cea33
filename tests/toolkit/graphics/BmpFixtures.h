#pragma once
// Uncompressed BMP files made in the test, byte by byte, so that their layout is known exactly.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace graphics_test {

// The file header and the 40-byte info header; pixel rows follow at once.
constexpr std::size_t BmpHeadersSize = 14 + 40;

// A BMP file of 24 or 32 bits per pixel whose pixels are PatternAt(x, y), rows stored
// bottom-up, or top-down (a negative height) with topDown, each padded to a multiple of 4 bytes.
std::vector<std::uint8_t> UncompressedBmp(int bits, int width, int height, bool topDown);

// The bytes of one stored row.
std::size_t BmpRowBytes(int bits, int width);

}  // namespace graphics_test
