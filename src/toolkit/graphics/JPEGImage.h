#pragma once
// A JPEG photograph, decoded once when it is loaded and drawn from the decoded pixels.
// Body in qt/QtJPEGImage.cpp, decoded by libjpeg in qt/JpegDecoder.cpp.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/graphics/Graphic.h"

namespace tk {

struct TBitmapImage;  // the backend's pixel store

class TJPEGImage : public TGraphic {
 public:
  TJPEGImage();
  ~TJPEGImage() override;
  std::string ClassName() const override { return "TJPEGImage"; }
  int Width() const override;
  int Height() const override;
  // JPEG has no transparency: the flag is kept but drawing is always opaque.
  void Draw(TCanvas& canvas, const TRect& dest) const override;
  // Baseline and progressive files in colour or grey; a corrupt or truncated file raises an
  // Exception and leaves the image as it was.
  void LoadFromBytes(const std::vector<std::uint8_t>& data) override;
  std::unique_ptr<TGraphic> Clone() const override;

 private:
  std::unique_ptr<TBitmapImage> FImage;
};

}  // namespace tk
