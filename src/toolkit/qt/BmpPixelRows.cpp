#include "toolkit/qt/BmpPixelRows.h"

#include <cstdlib>

namespace tk {

namespace {

constexpr std::size_t FileHeaderSize = 14;
// The oldest info header has 16-bit sizes and no compression field; all later ones extend
// the 40-byte one.
constexpr std::uint32_t CoreHeaderSize = 12;
constexpr std::uint32_t InfoHeaderSize = 40;
constexpr std::uint32_t Uncompressed = 0;
constexpr std::uint32_t BitFields = 3;
constexpr std::uint32_t AlphaBitFields = 6;

std::uint32_t Little(std::span<const std::uint8_t> file, std::size_t at, int bytes) {
  std::uint32_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = value << 8 | file[at + std::size_t(i)];
  return value;
}

}  // namespace

std::optional<std::uint64_t> BmpPixelRowsEnd(std::span<const std::uint8_t> file) {
  if (file.size() < FileHeaderSize + 4) return std::nullopt;
  const std::uint32_t pixelOffset = Little(file, 10, 4);
  const std::uint32_t headerSize = Little(file, FileHeaderSize, 4);
  std::int64_t width = 0, height = 0;
  std::uint32_t bits = 0;
  if (headerSize == CoreHeaderSize && file.size() >= FileHeaderSize + CoreHeaderSize) {
    width = Little(file, 18, 2);
    height = Little(file, 20, 2);
    bits = Little(file, 24, 2);
  } else if (headerSize >= InfoHeaderSize && file.size() >= FileHeaderSize + InfoHeaderSize) {
    const std::uint32_t compression = Little(file, 30, 4);
    if (compression != Uncompressed && compression != BitFields && compression != AlphaBitFields) return std::nullopt;
    width = std::int32_t(Little(file, 18, 4));
    // Negative for rows stored top-down.
    height = std::llabs(std::int32_t(Little(file, 22, 4)));
    bits = Little(file, 28, 2);
  } else {
    return std::nullopt;
  }
  if (width <= 0 || bits == 0) return std::nullopt;
  const std::uint64_t rowBytes = (std::uint64_t(width) * bits + 31) / 32 * 4;
  return pixelOffset + rowBytes * std::uint64_t(height);
}

}  // namespace tk
