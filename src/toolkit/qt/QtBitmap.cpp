// Bitmap on a QImage in Format_RGB32.
// Implemented: size changes keeping the overlap, a device pixel ratio, row access, canvas,
//   deep-copy Assign and Clone, nearest-pixel scaled drawing (smoothed onto a canvas of another
//   ratio), loading stored BMP data (sizes bounded as in ImageLimits.h, truncated pixel rows
//   refused as in BmpPixelRows.h).
// Missing: pixel formats other than 32-bit, transparent drawing (a transparent bitmap draws
//   opaque), change notification for drawing through the canvas.

#include "toolkit/graphics/Bitmap.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <bit>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include "toolkit/graphics/Canvas.h"
#include "toolkit/qt/BitmapImage.h"
#include "toolkit/qt/BmpPixelRows.h"
#include "toolkit/qt/CanvasDraw.h"
#include "toolkit/qt/CanvasSurface.h"
#include "toolkit/qt/ImageLimits.h"

namespace tk {

// Format_RGB32 keeps blue, green, red, unused in memory only on little-endian machines.
static_assert(std::endian::native == std::endian::little);

namespace {
void CheckRow(int y, int height) {
  if (y < 0 || y >= height)
    throw Exception("Scan line " + std::to_string(y) + " is outside the bitmap of height " + std::to_string(height));
}
}  // namespace

TBitmap::TBitmap() : FImage(std::make_unique<TBitmapImage>()), FCanvas(std::make_unique<TCanvas>()) { Rebind(); }

TBitmap::~TBitmap() = default;

int TBitmap::Width() const { return FImage->Image.width(); }
int TBitmap::Height() const { return FImage->Image.height(); }
void TBitmap::SetWidth(int w) { SetSize(w, Height()); }
void TBitmap::SetHeight(int h) { SetSize(Width(), h); }

void TBitmap::SetSize(int w, int h) {
  w = std::max(w, 0);
  h = std::max(h, 0);
  if (w == Width() && h == Height()) return;
  QImage resized;
  if (w > 0 && h > 0) {
    resized = QImage(w, h, QImage::Format_RGB32);
    if (resized.isNull())
      throw Exception("Not enough memory for a bitmap of " + std::to_string(w) + " x " + std::to_string(h));
    resized.fill(Qt::black);
    const QImage& old = FImage->Image;
    resized.setDevicePixelRatio(FPixelRatio);
    const int rows = std::min(h, old.height());
    const std::size_t bytes = std::size_t(std::min(w, old.width())) * 4;
    for (int y = 0; y < rows; ++y) std::memcpy(resized.scanLine(y), old.constScanLine(y), bytes);
  }
  FImage->Image = resized;
  Rebind();
  Changed();
}

void TBitmap::SetLogicalSize(int w, int h, double pixelRatio) {
  SetPixelRatio(pixelRatio);
  SetSize(ToDevicePixel(w, pixelRatio), ToDevicePixel(h, pixelRatio));
}

void TBitmap::SetPixelRatio(double pixelRatio) {
  if (!(pixelRatio > 0)) throw Exception("A bitmap's pixel ratio must be positive");
  if (pixelRatio == FPixelRatio) return;
  FPixelRatio = pixelRatio;
  FImage->Image.setDevicePixelRatio(pixelRatio);
  Changed();
}

double TBitmap::PixelRatio() const { return FPixelRatio; }

std::uint8_t* TBitmap::ScanLine(int y) {
  CheckRow(y, Height());
  return FImage->Image.scanLine(y);
}

const std::uint8_t* TBitmap::ScanLine(int y) const {
  CheckRow(y, Height());
  return FImage->Image.constScanLine(y);
}

TCanvas* TBitmap::Canvas() { return FCanvas.get(); }

void TBitmap::Assign(const TBitmap& other) {
  if (&other == this) return;
  FImage->Image = other.FImage->Image.copy();
  FPixelRatio = other.FPixelRatio;
  Rebind();
  Changed();
}

void TBitmap::Draw(TCanvas& canvas, const TRect& dest) const { DrawImage(canvas, dest, FImage->Image, false); }

void TBitmap::LoadFromBytes(const std::vector<std::uint8_t>& data) {
  const auto unreadable = [&] {
    return Exception("Bitmap data is not a readable BMP image (" + std::to_string(data.size()) + " bytes)");
  };
  if (data.size() > INT_MAX) throw unreadable();
  QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data.data()), qsizetype(data.size()));
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "BMP");
  // A run-length coded file of a hundred bytes can claim any size: the header is read first.
  // Qt gives the height of a file stored top-down as negative.
  const QSize claimed = reader.size();
  const QSize size(claimed.width(), std::abs(claimed.height()));
  if (!size.isValid()) throw unreadable();
  if (const auto refusal = ImageSizeRefusal(size.width(), size.height()))
    throw Exception("Bitmap data refused: " + *refusal);
  // Qt reads a file cut short within its pixel rows and makes the missing rows up. A picture
  // is refused whole when its data is broken, whatever its format: the JPEG decoder refuses a
  // truncated file, and a picture half of which the file never held is no better here.
  if (const auto end = BmpPixelRowsEnd(data); end && *end > data.size())
    throw Exception("Bitmap data is truncated: " + std::to_string(*end - data.size()) + " of the " +
                    std::to_string(*end) + " bytes its headers describe are missing");
  QImage loaded;
  if (!reader.read(&loaded)) throw unreadable();
  FImage->Image = loaded.convertToFormat(QImage::Format_RGB32);
  FImage->Image.setDevicePixelRatio(1);
  FPixelRatio = 1;
  Rebind();
  Changed();
}

std::unique_ptr<TGraphic> TBitmap::Clone() const {
  auto copy = std::make_unique<TBitmap>();
  copy->Assign(*this);
  copy->SetTransparent(Transparent());
  return copy;
}

// The canvas keeps its own copy of the surface, so it must hear of every new image.
void TBitmap::Rebind() {
  const TCanvasSurface surface{&FImage->Image, QPoint(0, 0), FImage->Image.rect()};
  FCanvas->BindSurface(&surface);
}

}  // namespace tk
