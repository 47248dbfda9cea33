/*
 * Checks a picture's sides first, then its pixel count, and words the refusal with the offending
 * size.
 */
#include "toolkit/qt/ImageLimits.h"

namespace tk {

std::optional<std::string> ImageSizeRefusal(long long width, long long height) {
  const std::string size = std::to_string(width) + " x " + std::to_string(height) + " pixels";
  if (width > MaxImageSide || height > MaxImageSide)
    return size + " is larger than the limit of " + std::to_string(MaxImageSide) + " per side";
  // After the side check, positive sizes cannot overflow this product; 16384 x 1024 just passes,
  // 16384 x 1025 is refused.
  if (width * height > MaxImagePixels)
    return size + " is more than the limit of " + std::to_string(MaxImagePixels) + " pixels";
  return std::nullopt;
}

}  // namespace tk
