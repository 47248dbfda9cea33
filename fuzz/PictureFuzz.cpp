// Feeds arbitrary blocks to the picture reader: the stored form (class-name length, class name,
// 32-bit little-endian data length, data) and, through it, the JPEG and bitmap decoders. Refusals
// are toolkit Exceptions; everything else (another exception, a crash, a hang, a sanitizer
// report, an allocation past the RSS limit) is a fault. Bitmaps are QImages, which decode and hold
// pixels without an application object, so the target needs no Qt set-up of its own.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "toolkit/base/Types.h"
#include "toolkit/graphics/Picture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::uint8_t> block(data, data + size);
  tk::TPicture picture;
  try {
    picture.LoadFromStoredData(block);
  } catch (const tk::Exception&) {
    // A malformed block is refused with an error and leaves the picture as it was.
  }
  return 0;
}
