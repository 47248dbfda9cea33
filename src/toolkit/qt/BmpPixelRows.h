#pragma once
// Where an uncompressed BMP file's pixel rows end, read from its headers: the pixel offset plus
// one row per line, each row padded to a multiple of 4 bytes. A file shorter than that is
// truncated; the bitmap refuses it, as the JPEG decoder refuses a truncated file, rather than
// let the missing rows be made up.

#include <cstdint>
#include <optional>
#include <span>

namespace tk {

// Nothing for a compressed file (run-length or embedded coding ends by its own marks) or for
// headers too short to say; their reader judges those.
std::optional<std::uint64_t> BmpPixelRowsEnd(std::span<const std::uint8_t> file);

}  // namespace tk
