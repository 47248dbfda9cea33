#pragma once
// The largest pictures the decoders accept. Sizes are checked from a file's header, before any
// pixel memory is taken, so a forged header costs neither much time nor much memory. The pixel
// bound (64 MiB decoded) stays far above any picture the program shows.

#include <optional>
#include <string>

namespace tk {

constexpr int MaxImageSide = 16384;
constexpr long long MaxImagePixels = 4096LL * 4096;

// Why a picture of this size is refused, or nothing when it is within the limits.
std::optional<std::string> ImageSizeRefusal(long long width, long long height);

}  // namespace tk
