#include "toolkit/qt/WindowIconEngine.h"

#include <algorithm>

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPainter>

namespace tk {

std::unique_ptr<TWindowIconEngine> TWindowIconEngine::FromPngs(std::span<const std::vector<std::uint8_t>> pngs) {
  auto pictures = std::make_shared<Pictures>();
  for (const std::vector<std::uint8_t>& png : pngs) {
    QByteArray bytes(reinterpret_cast<const char*>(png.data()), static_cast<qsizetype>(png.size()));
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, "PNG");
    const QSize size = reader.size();  // from the header, without decoding
    if (size.isEmpty()) continue;
    pictures->BySize.push_back({size, std::move(bytes), {}});
  }
  if (pictures->BySize.empty()) return nullptr;
  std::stable_sort(pictures->BySize.begin(), pictures->BySize.end(),
                   [](const Picture& a, const Picture& b) { return a.Size.width() < b.Size.width(); });
  return std::unique_ptr<TWindowIconEngine>(new TWindowIconEngine(std::move(pictures)));
}

QList<QSize> TWindowIconEngine::availableSizes(QIcon::Mode, QIcon::State) {
  QList<QSize> sizes;
  for (const Picture& picture : FPictures->BySize)
    if (picture.Size.width() <= kLargestDrawn && picture.Size.height() <= kLargestDrawn &&
        (sizes.isEmpty() || sizes.back() != picture.Size))
      sizes.push_back(picture.Size);
  return sizes;
}

QSize TWindowIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State) {
  const QSize largest = FPictures->BySize.back().Size;
  return size.boundedTo(largest);
}

TWindowIconEngine::Picture& TWindowIconEngine::SourceFor(const QSize& size) {
  std::vector<Picture>& all = FPictures->BySize;
  for (Picture& picture : all)
    if (picture.Size == size) return picture;
  for (Picture& picture : all)
    if (picture.Size.width() >= size.width() && picture.Size.height() >= size.height()) return picture;
  return all.back();
}

QPixmap* TWindowIconEngine::Decoded(Picture& picture) {
  if (picture.Decoded.isNull() && !picture.Png.isEmpty()) {
    QImage image;
    if (image.loadFromData(picture.Png, "PNG")) picture.Decoded = QPixmap::fromImage(std::move(image));
    picture.Png.clear();  // decoded or not a picture after all: never tried again
  }
  return picture.Decoded.isNull() ? nullptr : &picture.Decoded;
}

// A picture of that many device pixels: a held one as it is, or a larger one scaled down
// smoothly once and kept, since each native window asks for the same sizes.
QPixmap* TWindowIconEngine::DeviceSized(const QSize& size) {
  if (size.isEmpty()) return nullptr;
  Picture& source = SourceFor(size);
  QPixmap* decoded = Decoded(source);
  if (!decoded || source.Size == size || !(source.Size.width() > size.width() || source.Size.height() > size.height()))
    return decoded;
  QPixmap& scaled = FPictures->Scaled[{size.width(), size.height()}];
  if (scaled.isNull()) scaled = decoded->scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  return &scaled;
}

// The ratio is set on the kept picture itself: set on a copy, it would copy the pixels each time
// (and Qt sets it on what it gets back).
QPixmap TWindowIconEngine::AtRatio(const QSize& size, qreal ratio) {
  QPixmap* kept = DeviceSized(size);
  if (!kept) return {};
  kept->setDevicePixelRatio(ratio);
  return *kept;
}

QPixmap TWindowIconEngine::pixmap(const QSize& size, QIcon::Mode, QIcon::State) { return AtRatio(size, 1); }

// Qt asks with the size in device pixels and the ratio the pixmap is for.
QPixmap TWindowIconEngine::scaledPixmap(const QSize& size, QIcon::Mode, QIcon::State, qreal scale) {
  return AtRatio(size, scale);
}

void TWindowIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) {
  const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
  const QPixmap picture = scaledPixmap((QSizeF(rect.size()) * ratio).toSize(), mode, state, ratio);
  if (!picture.isNull()) painter->drawPixmap(rect, picture);
}

QIconEngine* TWindowIconEngine::clone() const { return new TWindowIconEngine(FPictures); }

QString TWindowIconEngine::key() const { return QStringLiteral("tk-window-icon"); }

}  // namespace tk
