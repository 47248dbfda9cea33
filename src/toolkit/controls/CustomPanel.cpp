#include "toolkit/controls/CustomPanel.h"

#include "toolkit/base/SystemColors.h"
#include "toolkit/graphics/Bevel.h"

namespace tk {

TCustomPanel::TCustomPanel(TComponent* AOwner) : TCustomControl(AOwner) {
  FControlStyle = FControlStyle + TControlStyle{csAcceptsControls, csOpaque};
  SetBounds(0, 0, 185, 41);
  SetColor(clBtnFace);
}

void TCustomPanel::SetBevelInner(TBevelCut v) {
  if (v == FBevelInner) return;
  FBevelInner = v;
  Invalidate();
}

void TCustomPanel::SetBevelOuter(TBevelCut v) {
  if (v == FBevelOuter) return;
  FBevelOuter = v;
  Invalidate();
}

void TCustomPanel::SetBevelWidth(int v) {
  if (v == FBevelWidth) return;
  FBevelWidth = v;
  Invalidate();
}

void TCustomPanel::SetBorderWidth(int v) {
  if (v == FBorderWidth) return;
  FBorderWidth = v;
  Invalidate();
}

void TCustomPanel::SetBorderStyle(TFormBorderStyle v) {
  if (v == FBorderStyle) return;
  FBorderStyle = v;
  Invalidate();
}

void TCustomPanel::SetAlignment(TAlignment v) {
  if (v == FAlignment) return;
  FAlignment = v;
  Invalidate();
}

void TCustomPanel::DrawFrame(TRect& r, TBevelCut cut) {
  if (cut == bvNone) return;
  TCanvas& c = *Canvas();
  for (int i = 0; i < FBevelWidth; ++i) {
    if (cut == bvRaised) DrawBevel(c, r, clBtnHighlight, clBtnShadow);
    if (cut == bvLowered) DrawBevel(c, r, clBtnShadow, clBtnHighlight);
    r = Rect(r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1);
  }
}

void TCustomPanel::Paint() {
  TCanvas& c = *Canvas();
  TRect r = ClientRect();
  if (FBorderStyle == bsSingle) {
    c.Brush()->SetColor(clBlack);
    c.FrameRect(r);
    r = Rect(r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1);
  }
  DrawFrame(r, FBevelOuter);
  r = Rect(r.Left + FBorderWidth, r.Top + FBorderWidth, r.Right - FBorderWidth, r.Bottom - FBorderWidth);
  DrawFrame(r, FBevelInner);
  c.Brush()->SetColor(Color());
  c.Brush()->SetStyle(bsSolid);
  c.FillRect(r);
  if (Caption().empty()) return;
  c.Font()->Assign(*Font());
  c.Font()->SetColor(ReadableTextColor(Font()->Color(), Color()));
  c.Brush()->SetStyle(bsClear);
  int w = c.TextWidth(Caption()), h = c.TextHeight(Caption());
  int x = FAlignment == taLeftJustify    ? r.Left
          : FAlignment == taRightJustify ? r.Right - w
                                         : (r.Left + r.Right - w) / 2;
  c.TextOut(x, (r.Top + r.Bottom - h) / 2, Caption());
}

}  // namespace tk
