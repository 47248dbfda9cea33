// Canvas on a QImage surface, at the image's device pixel ratio.
// Implemented: rectangles, fills, frames, lines (end point left out), text with the substituted
//   font, pixels, drawing graphics, block copies (scaled or not, within one image too), BitBlt.
//   One-pixel pens are plotted pixel by pixel (TLinePlotter) for Windows' exact geometry. At a
//   ratio above 1 shapes cover the device pixels of their logical pixels, and text, pictures and
//   wide pens are drawn by Qt at the device resolution.
// Missing: wide pens are Qt's geometry, not pixel-exact; psInsideFrame draws as psSolid;
//   hatched brushes leave the gaps between their lines untouched; raster operations other
//   than SRCCOPY.
//
// Each operation opens its own QPainter (TSurfacePainter) and closes it before returning, so
// that row access and other painters on the same image work between calls.

#include "toolkit/graphics/Canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "toolkit/graphics/Graphic.h"
#include "toolkit/qt/CanvasDraw.h"
#include "toolkit/qt/CanvasSurface.h"
#include "toolkit/qt/Conversions.h"
#include "toolkit/qt/FontSubstitution.h"
#include "toolkit/qt/LinePlotter.h"
#include "toolkit/qt/SurfacePainter.h"

namespace tk {

namespace {

Qt::PenStyle ToQtPenStyle(TPenStyle style) {
  switch (style) {
    case psDash:
      return Qt::DashLine;
    case psDot:
      return Qt::DotLine;
    case psDashDot:
      return Qt::DashDotLine;
    case psDashDotDot:
      return Qt::DashDotDotLine;
    case psClear:
      return Qt::NoPen;
    case psSolid:
    case psInsideFrame:
      break;
  }
  return Qt::SolidLine;
}

// Only for pens wider than a pixel; thinner ones go through TLinePlotter.
QPen MakeWideQPen(const TPen& pen) {
  return QPen(ToQColor(pen.Color()), pen.Width(), ToQtPenStyle(pen.Style()), Qt::FlatCap, Qt::MiterJoin);
}

bool IsWide(const TPen& pen) { return pen.Width() > 1; }

Qt::BrushStyle ToQtBrushStyle(TBrushStyle style) {
  switch (style) {
    case bsClear:
      return Qt::NoBrush;
    case bsHorizontal:
      return Qt::HorPattern;
    case bsVertical:
      return Qt::VerPattern;
    case bsFDiagonal:
      return Qt::FDiagPattern;
    case bsBDiagonal:
      return Qt::BDiagPattern;
    case bsCross:
      return Qt::CrossPattern;
    case bsDiagCross:
      return Qt::DiagCrossPattern;
    case bsSolid:
      break;
  }
  return Qt::SolidPattern;
}

QBrush MakeQBrush(const TBrush& brush) { return QBrush(ToQColor(brush.Color()), ToQtBrushStyle(brush.Style())); }

void Fill(const TCanvasSurface& surface, const QRect& r, const TBrush& brush) {
  TSurfacePainter painter(&surface);
  if (brush.Style() != bsClear && painter.Active()) painter.Painter().fillRect(painter.Device(r), MakeQBrush(brush));
}

// The outer pixels of r: exactly for one-pixel pens, as Qt strokes them for wide ones.
void Outline(const TCanvasSurface& surface, const QRect& r, const TPen& pen) {
  if (pen.Style() == psClear) return;
  if (!IsWide(pen)) return TLinePlotter(surface, pen.Color(), pen.Style()).Frame(r);
  TSurfacePainter painter(&surface);
  if (!painter.Active()) return;
  painter.Logical();
  painter.Painter().setPen(MakeWideQPen(pen));
  painter.Painter().drawRect(r.adjusted(0, 0, -1, -1));
}

// The image pixels of the canvas point p, none when the clip leaves it out.
QRect DevicePixel(const TCanvasSurface& surface, QPoint p) {
  const QPoint at = surface.Origin + p;
  if (!surface.Image || !surface.Clip.contains(at)) return {};
  return DeviceRect(surface, QRect(at, QSize(1, 1))) & DeviceClip(surface);
}

// Puts the pixels of the image's rectangle source into the device rectangle target: one for one
// when the sizes match, otherwise scaled, smoothly when asked. Source and target are both in
// pixels, whatever ratio the image carries.
void PaintPixels(TSurfacePainter& painter, const QRectF& target, const QImage& image, const QRect& source,
                 bool smooth) {
  QPainter& p = painter.Painter();
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.setRenderHint(QPainter::SmoothPixmapTransform, smooth && target.size() != QSizeF(source.size()));
  p.drawImage(target, image, QRectF(source));
}

}  // namespace

TCanvas::TCanvas() = default;
TCanvas::~TCanvas() = default;

void TCanvas::BindSurface(const TCanvasSurface* surface) {
  FSurface = surface ? std::make_unique<TCanvasSurface>(*surface) : nullptr;
}

void TCanvas::BindToPart(const TCanvas& parent, TPoint origin, const TRect& clip) {
  const TCanvasSurface* whole = parent.FSurface.get();
  if (!whole) {
    BindSurface(nullptr);
    return;
  }
  const TCanvasSurface part{whole->Image, whole->Origin + QPoint(origin.X, origin.Y),
                            whole->Clip & ToQRect(clip).translated(whole->Origin), whole->DeviceOffset};
  BindSurface(&part);
}

bool TCanvas::HasSurface() const { return FSurface && FSurface->Image; }

double TCanvas::PixelRatio() const { return FSurface ? PixelRatioOf(*FSurface) : 1.0; }

void TCanvas::Rectangle(int left, int top, int right, int bottom) {
  // Reversed corners describe the same rectangle, as on Windows.
  const QRect r(QPoint(std::min(left, right), std::min(top, bottom)),
                QPoint(std::max(left, right) - 1, std::max(top, bottom) - 1));
  if (r.isEmpty() || !FSurface) return;
  Fill(*FSurface, r, FBrush);
  Outline(*FSurface, r, FPen);
}

void TCanvas::FillRect(const TRect& r) {
  if (FSurface && !r.IsEmpty()) Fill(*FSurface, ToQRect(r), FBrush);
}

void TCanvas::FrameRect(const TRect& r) {
  if (FSurface && FBrush.Style() != bsClear) TLinePlotter(*FSurface, FBrush.Color(), psSolid).Frame(ToQRect(r));
}

void TCanvas::MoveTo(int x, int y) { FPenPos = {x, y}; }

void TCanvas::LineTo(int x, int y) {
  const TPoint from = FPenPos;
  FPenPos = {x, y};
  if (FPen.Style() == psClear || !FSurface) return;
  if (!IsWide(FPen)) return TLinePlotter(*FSurface, FPen.Color(), FPen.Style()).Line({from.X, from.Y}, {x, y});
  TSurfacePainter painter(FSurface.get());
  if (!painter.Active()) return;
  painter.Logical();
  painter.Painter().setPen(MakeWideQPen(FPen));
  painter.Painter().drawLine(from.X, from.Y, x, y);
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
  const QFont font = MakeQFont(FFont);
  const QFontMetrics metrics(font);
  const QString s = QString::fromUtf8(text);
  const int width = metrics.horizontalAdvance(s);
  TSurfacePainter painter(FSurface.get());
  if (painter.Active()) {
    if (FBrush.Style() != bsClear)
      painter.Painter().fillRect(painter.Device(QRect(x, y, width, metrics.height())), ToQColor(FBrush.Color()));
    painter.Logical();
    painter.Painter().setFont(font);
    painter.Painter().setPen(ToQColor(FFont.Color()));
    painter.Painter().drawText(QPoint(x, y + metrics.ascent()), s);
  }
  MoveTo(x + width, y);
}

int TCanvas::TextWidth(const std::string& text) {
  return QFontMetrics(MakeQFont(FFont)).horizontalAdvance(QString::fromUtf8(text));
}

// The height of the text cell, whatever the characters: lines of text stack by it.
int TCanvas::TextHeight(const std::string&) { return QFontMetrics(MakeQFont(FFont)).height(); }

void TCanvas::Draw(int x, int y, TGraphic* graphic) {
  if (graphic) StretchDraw(Bounds(x, y, graphic->Width(), graphic->Height()), graphic);
}

void TCanvas::StretchDraw(const TRect& dest, TGraphic* graphic) {
  if (graphic && !graphic->Empty()) graphic->Draw(*this, dest);
}

void TCanvas::CopyRect(const TRect& dest, TCanvas& source, const TRect& sourceRect) {
  const TCanvasSurface* from = source.Surface();
  if (!from || !from->Image || dest.IsEmpty() || sourceRect.IsEmpty()) return;
  const QRect wanted = DeviceRect(*from, ToQRect(sourceRect).translated(from->Origin));
  const QRect available = wanted & from->Image->rect();
  TSurfacePainter painter(FSurface.get());
  if (available.isEmpty() || !painter.Active()) return;
  // Within one image the block is copied first, so that source and destination may overlap;
  // from another image it is drawn where it lies (a circle's look is copied at every paint).
  const bool sameImage = from->Image->constBits() == FSurface->Image->constBits();
  const QImage block = sameImage ? from->Image->copy(available) : *from->Image;
  const QRect pixels = sameImage ? block.rect() : available;
  const QRect target = painter.Device(ToQRect(dest));
  const bool sameRatio = PixelRatioOf(*from) == PixelRatioOf(*FSurface);
  if (sameRatio && dest.Width() == sourceRect.Width() && dest.Height() == sourceRect.Height()) {
    // Pixel for pixel, from the destination's corner: at a fractional ratio the two device
    // rectangles of one logical size may differ by a pixel, and a copy must not resample.
    PaintPixels(painter, QRectF(target.topLeft() + (available.topLeft() - wanted.topLeft()), available.size()), block,
                pixels, false);
    return;
  }
  const double scaleX = double(target.width()) / wanted.width();
  const double scaleY = double(target.height()) / wanted.height();
  const QRectF scaled(target.left() + (available.left() - wanted.left()) * scaleX,
                      target.top() + (available.top() - wanted.top()) * scaleY, available.width() * scaleX,
                      available.height() * scaleY);
  PaintPixels(painter, scaled, block, pixels, !sameRatio);
}

TColor TCanvas::Pixel(int x, int y) const {
  const QRect pixel = FSurface ? DevicePixel(*FSurface, QPoint(x, y)) : QRect();
  if (pixel.isEmpty()) return CLR_INVALID;
  const QRgb rgb = FSurface->Image->pixel(pixel.topLeft());
  return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

void TCanvas::SetPixel(int x, int y, TColor color) {
  const QRect pixel = FSurface ? DevicePixel(*FSurface, QPoint(x, y)) : QRect();
  const QRgb rgb = ToQColor(color).rgb();
  for (int row = pixel.top(); row <= pixel.bottom(); ++row)
    for (int column = pixel.left(); column <= pixel.right(); ++column) FSurface->Image->setPixel(column, row, rgb);
}

void DrawImage(TCanvas& canvas, const TRect& dest, const QImage& image, bool smooth) {
  const TCanvasSurface* surface = canvas.Surface();
  if (dest.IsEmpty() || image.isNull() || !surface || !surface->Image) return;
  TSurfacePainter painter(surface);
  if (!painter.Active()) return;
  // A picture drawn larger or smaller than its pixels, at a screen's ratio too, is smoothed
  // when asked for, or when its ratio is not the surface's: a 1x picture on a 2x screen.
  const bool resampled = smooth || image.devicePixelRatio() != PixelRatioOf(*surface);
  // A bitmap drawn onto its own canvas: paint from a copy, not from pixels being overwritten.
  const bool same = image.constBits() == surface->Image->constBits();
  PaintPixels(painter, QRectF(painter.Device(ToQRect(dest))), same ? image.copy() : image, image.rect(), resampled);
}
bool BitBlt(TCanvas* dest, int x, int y, int w, int h, TCanvas* source, int sx, int sy, TRasterOp rop) {
  if (!dest || !source || !dest->HasSurface() || !source->HasSurface() || rop != SRCCOPY) return false;
  dest->CopyRect(Bounds(x, y, w, h), *source, Bounds(sx, sy, w, h));
  return true;
}

}  // namespace tk
