// JPEG graphic.
// Implemented: decoding on load (see JpegDecoder.cpp), size, drawing 1:1 or smoothly scaled,
//   Clone; the transparency flag is stored only.
// Missing: saving, DIB conversion, scale-on-decode and grayscale output options.

#include "toolkit/graphics/JPEGImage.h"

#include "toolkit/qt/BitmapImage.h"
#include "toolkit/qt/CanvasDraw.h"
#include "toolkit/qt/JpegDecoder.h"

namespace tk {

TJPEGImage::TJPEGImage() : FImage(std::make_unique<TBitmapImage>()) {}
TJPEGImage::~TJPEGImage() = default;

int TJPEGImage::Width() const { return FImage->Image.width(); }
int TJPEGImage::Height() const { return FImage->Image.height(); }

// A photograph shrunk or enlarged pixel by pixel looks ragged; 1:1 stays exact.
void TJPEGImage::Draw(TCanvas& canvas, const TRect& dest) const { DrawImage(canvas, dest, FImage->Image, true); }

void TJPEGImage::LoadFromBytes(const std::vector<std::uint8_t>& data) {
  FImage->Image = DecodeJpeg(data.data(), data.size());
  Changed();
}

std::unique_ptr<TGraphic> TJPEGImage::Clone() const {
  auto copy = std::make_unique<TJPEGImage>();
  copy->FImage->Image = FImage->Image.copy();
  copy->SetTransparent(Transparent());
  return copy;
}

}  // namespace tk
