// Canvas on a QImage surface.
// Implemented: rectangles, fills, frames, lines (end point left out), text with the substituted
//   font, pixels, drawing graphics, block copies (scaled or not, within one image too), BitBlt.
//   One-pixel pens are plotted pixel by pixel (TLinePlotter) for Windows' exact geometry.
// Missing: wide pens are Qt's geometry, not pixel-exact; psInsideFrame draws as psSolid;
//   hatched brushes leave the gaps between their lines untouched; raster operations other
//   than SRCCOPY.
//
// Each operation opens its own QPainter and closes it before returning, so that row access
// and other painters on the same image work between calls.

#include "toolkit/Canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "toolkit/Graphic.h"
#include "toolkit/qt/CanvasDraw.h"
#include "toolkit/qt/CanvasSurface.h"
#include "toolkit/qt/Conversions.h"
#include "toolkit/qt/FontSubstitution.h"
#include "toolkit/qt/LinePlotter.h"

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

// The part of the image the canvas may touch, in image coordinates.
QRect ClipOf(const TCanvasSurface* surface) {
  if (!surface || !surface->Image) return {};
  return surface->Clip & surface->Image->rect();
}

// Opens painter on the surface with the canvas' (0, 0) at the origin and the clip set;
// false when there is nothing to paint on.
bool BeginPainting(QPainter& painter, const TCanvasSurface* surface) {
  const QRect clip = ClipOf(surface);
  if (clip.isEmpty() || !painter.begin(surface->Image)) return false;
  painter.setClipRect(clip);
  painter.translate(surface->Origin);
  return true;
}

void Fill(const TCanvasSurface& surface, const QRect& r, const TBrush& brush) {
  QPainter painter;
  if (brush.Style() != bsClear && BeginPainting(painter, &surface)) painter.fillRect(r, MakeQBrush(brush));
}

// The outer pixels of r: exactly for one-pixel pens, as Qt strokes them for wide ones.
void Outline(const TCanvasSurface& surface, const QRect& r, const TPen& pen) {
  if (pen.Style() == psClear) return;
  if (!IsWide(pen)) return TLinePlotter(surface, pen.Color(), pen.Style()).Frame(r);
  QPainter painter;
  if (!BeginPainting(painter, &surface)) return;
  painter.setPen(MakeWideQPen(pen));
  painter.drawRect(r.adjusted(0, 0, -1, -1));
}

void PaintImage(const TCanvasSurface* surface, const QRectF& target, const QImage& image, bool smooth) {
  QPainter painter;
  if (!BeginPainting(painter, surface)) return;
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  if (target.size() == QSizeF(image.size())) {
    painter.drawImage(target.topLeft(), image);
  } else {
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    painter.drawImage(target, image);
  }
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
                            whole->Clip & ToQRect(clip).translated(whole->Origin)};
  BindSurface(&part);
}

bool TCanvas::HasSurface() const { return FSurface && FSurface->Image; }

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
  QPainter painter;
  if (!BeginPainting(painter, FSurface.get())) return;
  painter.setPen(MakeWideQPen(FPen));
  painter.drawLine(from.X, from.Y, x, y);
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
  const QFont font = MakeQFont(FFont);
  const QFontMetrics metrics(font);
  const QString s = QString::fromUtf8(text);
  const int width = metrics.horizontalAdvance(s);
  QPainter painter;
  if (BeginPainting(painter, FSurface.get())) {
    if (FBrush.Style() != bsClear) painter.fillRect(QRect(x, y, width, metrics.height()), ToQColor(FBrush.Color()));
    painter.setFont(font);
    painter.setPen(ToQColor(FFont.Color()));
    painter.drawText(QPoint(x, y + metrics.ascent()), s);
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
  const QRect wanted = ToQRect(sourceRect).translated(from->Origin);
  const QRect available = wanted & from->Image->rect();
  if (available.isEmpty()) return;
  // Copying the block first lets source and destination be the same image, overlapping or not.
  const QImage block = from->Image->copy(available);
  const double scaleX = double(dest.Width()) / sourceRect.Width();
  const double scaleY = double(dest.Height()) / sourceRect.Height();
  const QRectF target(dest.Left + (available.left() - wanted.left()) * scaleX,
                      dest.Top + (available.top() - wanted.top()) * scaleY, available.width() * scaleX,
                      available.height() * scaleY);
  PaintImage(FSurface.get(), target, block, false);
}

TColor TCanvas::Pixel(int x, int y) const {
  if (!FSurface) return CLR_INVALID;
  const QPoint at = FSurface->Origin + QPoint(x, y);
  if (!ClipOf(FSurface.get()).contains(at)) return CLR_INVALID;
  const QRgb rgb = FSurface->Image->pixel(at);
  return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

void TCanvas::SetPixel(int x, int y, TColor color) {
  if (!FSurface) return;
  const QPoint at = FSurface->Origin + QPoint(x, y);
  if (ClipOf(FSurface.get()).contains(at)) FSurface->Image->setPixel(at, ToQColor(color).rgb());
}

void DrawImage(TCanvas& canvas, const TRect& dest, const QImage& image, bool smooth) {
  const TCanvasSurface* surface = canvas.Surface();
  if (dest.IsEmpty() || image.isNull() || !surface || !surface->Image) return;
  // A bitmap drawn onto its own canvas: paint from a copy, not from pixels being overwritten.
  const bool same = image.constBits() == surface->Image->constBits();
  PaintImage(surface, QRectF(ToQRect(dest)), same ? image.copy() : image, smooth);
}

bool BitBlt(TCanvas* dest, int x, int y, int w, int h, TCanvas* source, int sx, int sy, TRasterOp rop) {
  if (!dest || !source || !dest->HasSurface() || !source->HasSurface() || rop != SRCCOPY) return false;
  dest->CopyRect(Bounds(x, y, w, h), *source, Bounds(sx, sy, w, h));
  return true;
}

}  // namespace tk
