#pragma once
// A windowless text: its Caption in its font, aligned in its rectangle. "&" marks an
// accelerator and is not drawn ("&&" draws one "&").

#include <string>
#include <vector>

#include "toolkit/windowing/GraphicControl.h"

namespace tk {

class TLabel : public TGraphicControl {
 public:
  explicit TLabel(TComponent* AOwner);
  std::string ClassName() const override { return "TLabel"; }

  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment v);
  TTextLayout Layout() const { return FLayout; }
  void SetLayout(TTextLayout v);
  // Off: the label's Color fills its rectangle first.
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool v);
  // Breaks the caption into lines at spaces to fit the width (auto-size keeps the width).
  bool WordWrap() const { return FWordWrap; }
  void SetWordWrap(bool v);

  // Fits the size to the text.
  bool CanAutoSize(int& newWidth, int& newHeight) override;
  // A wrapping label breaks its lines instead; any other takes its widest line.
  int TextShortfall() const override;

 protected:
  void Paint() override;
  // A label; the application makes a heading of one.
  std::unique_ptr<TAccessibleObject> CreateAccessibleObject() const override;
  void TextChanged() override;
  void FontChanged() override;
  void Loaded() override;

 private:
  // The caption as drawn, in lines for the given width (no limit without word wrap).
  std::vector<std::string> TextLines(TCanvas& canvas, int width) const;
  void Changed();

  TAlignment FAlignment = taLeftJustify;
  TTextLayout FLayout = tlTop;
  bool FTransparent = false;
  bool FWordWrap = false;
};

}  // namespace tk
