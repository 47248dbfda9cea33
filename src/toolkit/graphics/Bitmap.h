#pragma once
// A 32-bit bitmap (bytes blue, green, red, unused per pixel) with direct row access and a canvas.
// A bitmap may hold its pixels at a device pixel ratio, to match a scaled screen's canvas: its
// size and rows count pixels, its canvas draws in logical coordinates (pixels / ratio), and a
// block copy between canvases of one ratio goes pixel for pixel.
// Body in qt/QtBitmap.cpp (a QImage).

#include <cstdint>
#include <memory>

#include "toolkit/graphics/Graphic.h"

namespace tk {

struct TBitmapImage;  // the backend's pixel store

class TBitmap : public TGraphic {
 public:
  TBitmap();
  ~TBitmap() override;
  std::string ClassName() const override { return "TBitmap"; }
  int Width() const override;
  int Height() const override;
  void SetWidth(int w);
  void SetHeight(int h);
  // New pixels are black; existing pixels inside the new size are kept, and so is the ratio.
  void SetSize(int w, int h);
  // Sizes the bitmap for a w x h logical area at the given ratio (a canvas' PixelRatio()).
  void SetLogicalSize(int w, int h, double pixelRatio);
  // The pixels are kept; loading an image sets the ratio back to 1.
  void SetPixelRatio(double pixelRatio);
  double PixelRatio() const;
  // Row y, 4 bytes a pixel, row 0 at the top. Valid until the size changes.
  std::uint8_t* ScanLine(int y);
  const std::uint8_t* ScanLine(int y) const;
  TCanvas* Canvas();
  void Assign(const TBitmap& other);
  void Draw(TCanvas& canvas, const TRect& dest) const override;
  void LoadFromBytes(const std::vector<std::uint8_t>& data) override;
  std::unique_ptr<TGraphic> Clone() const override;

  // Toolkit use.
  TBitmapImage& Image() const { return *FImage; }

 private:
  void Rebind();
  std::unique_ptr<TBitmapImage> FImage;
  std::unique_ptr<TCanvas> FCanvas;
  double FPixelRatio = 1.0;
};

}  // namespace tk
