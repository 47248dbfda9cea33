// The windows' icon as Qt's windows take it: PNG pictures kept as they came, each decoded the
// first time a size is asked for and then kept. Qt's X platform writes a native window's icon
// property twice as it makes the window (popups and menus included), asking for each size this
// reports at the screen's pixel ratio; a window manager draws a window icon at title-bar,
// taskbar and switcher sizes, so only the pictures up to kLargestDrawn logical pixels are
// reported. The larger ones stay held for larger requests (a 2x screen's 64 is 128 device
// pixels), and the desktop's own icon theme holds all of them.
// Implemented: the normal mode and the on state, which is all a window icon is drawn in.
// Missing: disabled and selected looks (asked for as the normal one).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include <QByteArray>
#include <QIconEngine>
#include <QPixmap>
#include <QSize>

namespace tk {

class TWindowIconEngine final : public QIconEngine {
 public:
  static constexpr int kLargestDrawn = 64;

  // The engine of the pictures that are PNG pictures with a size, or null when none is one.
  // Only their headers are read here.
  static std::unique_ptr<TWindowIconEngine> FromPngs(std::span<const std::vector<std::uint8_t>> pngs);

  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override;
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
  QIconEngine* clone() const override;
  QString key() const override;
  bool isNull() override { return false; }

 private:
  struct Picture {
    QSize Size;
    QByteArray Png;
    QPixmap Decoded;  // null until first asked for
  };
  // Shared by the engine's clones (QIcon copies on write), so each picture is decoded once.
  struct Pictures {
    std::vector<Picture> BySize;                    // ascending by width
    std::map<std::pair<int, int>, QPixmap> Scaled;  // requests no picture is of, by device size
  };
  explicit TWindowIconEngine(std::shared_ptr<Pictures> pictures) : FPictures(std::move(pictures)) {}
  // The picture a request of that device size is made from: of that size, else the smallest
  // larger one, else the largest.
  Picture& SourceFor(const QSize& size);
  // The kept pictures, or null for a picture that does not decode.
  QPixmap* Decoded(Picture& picture);
  QPixmap* DeviceSized(const QSize& size);
  QPixmap AtRatio(const QSize& size, qreal ratio);
  std::shared_ptr<Pictures> FPictures;
};

}  // namespace tk
