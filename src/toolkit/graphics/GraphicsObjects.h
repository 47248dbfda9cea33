#pragma once
// Font, pen and brush: the drawing attributes a canvas and a control carry.

#include <functional>
#include <string>

#include "toolkit/base/Types.h"

namespace tk {

// Base of the attribute objects: setters compare first and report a real change.
class TGraphicsObject {
 public:
  virtual ~TGraphicsObject() = default;
  TNotifyEvent OnChange;
  // Changes made until the matching EndUpdate are reported once, at its end, if there was any:
  // a label that measures itself on a change of its font then measures the finished font only.
  void BeginUpdate() { ++FUpdateDepth; }
  void EndUpdate();

 protected:
  void Changed();

 private:
  int FUpdateDepth = 0;
  bool FChangedInUpdate = false;
};

class TFont : public TGraphicsObject {
 public:
  const std::string& Name() const { return FName; }
  void SetName(const std::string& v);
  // Points, as declared content gives them; Height is the negative pixel height at 96 dpi.
  int Size() const { return FSize; }
  void SetSize(int v);
  int Height() const;
  void SetHeight(int v);
  TColor Color() const { return FColor; }
  void SetColor(TColor v);
  TFontStyles Style() const { return FStyle; }
  void SetStyle(TFontStyles v);
  int Charset() const { return FCharset; }
  void SetCharset(int v);
  void Assign(const TFont& other);
  friend bool operator==(const TFont& a, const TFont& b) {
    return a.FName == b.FName && a.FSize == b.FSize && a.FColor == b.FColor && a.FStyle == b.FStyle &&
           a.FCharset == b.FCharset;
  }

 private:
  std::string FName = "MS Sans Serif";
  int FSize = 8;
  TColor FColor = clWindowText;
  TFontStyles FStyle;
  int FCharset = 1;
};

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };

class TPen : public TGraphicsObject {
 public:
  TColor Color() const { return FColor; }
  void SetColor(TColor v);
  TPenStyle Style() const { return FStyle; }
  void SetStyle(TPenStyle v);
  int Width() const { return FWidth; }
  void SetWidth(int v);
  void Assign(const TPen& other);

 private:
  TColor FColor = clBlack;
  TPenStyle FStyle = psSolid;
  int FWidth = 1;
};

enum TBrushStyle { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross };

class TBrush : public TGraphicsObject {
 public:
  TColor Color() const { return FColor; }
  void SetColor(TColor v);
  TBrushStyle Style() const { return FStyle; }
  void SetStyle(TBrushStyle v);
  void Assign(const TBrush& other);

 private:
  TColor FColor = clWhite;
  TBrushStyle FStyle = bsSolid;
};

}  // namespace tk
