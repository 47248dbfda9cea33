#include "toolkit/controls/StatusBar.h"

#include <algorithm>

#include "toolkit/base/SystemColors.h"
#include "toolkit/graphics/Bevel.h"
#include "toolkit/graphics/ChildCanvasBinding.h"

namespace tk {

namespace {
constexpr int kTextIndent = 2;
// A panel's text starts kTextIndent from its left edge and is clipped one pixel inside its edges.
constexpr int kPanelInset = 1;
}  // namespace

TStatusBar::TStatusBar(TComponent* AOwner) : TCustomControl(AOwner) {
  FControlStyle = FControlStyle + TControlStyle{csOpaque};
  SetBounds(0, 0, 185, 19);
  SetAlign(alBottom);
}

namespace {

class TStatusBarAccessible : public TAccessibleObject {
 public:
  explicit TStatusBarAccessible(TStatusBar* bar) : TAccessibleObject(bar, TAccessibleRole::StatusBar), FBar(bar) {}
  std::string Name() const override { return FBar->Text(); }

 private:
  const TStatusBar* FBar;
};

}  // namespace

void TStatusBar::SetSimplePanel(bool v) {
  if (v == FSimplePanel) return;
  FSimplePanel = v;
  Invalidate();
  AccessibleChanged(TAccessibleChange::Name);
}

void TStatusBar::SetSimpleText(const std::string& v) {
  if (v == FSimpleText) return;
  FSimpleText = v;
  if (!FSimplePanel) return;
  Invalidate();
  AccessibleChanged(TAccessibleChange::Name);
}

std::string TStatusBar::Text() const {
  if (FSimplePanel) return FSimpleText;
  std::string text;
  for (int i = 0; i < FPanels.Count(); ++i) {
    const std::string& panel = FPanels.Items(i)->Text();
    if (panel.empty()) continue;
    if (!text.empty()) text += ' ';
    text += panel;
  }
  return text;
}

void TStatusBar::PanelChanged() {
  Invalidate();
  AccessibleChanged(TAccessibleChange::Name);
}

std::unique_ptr<TAccessibleObject> TStatusBar::CreateAccessibleObject() const {
  return std::make_unique<TStatusBarAccessible>(const_cast<TStatusBar*>(this));
}

int TStatusBar::TextShortfall() const {
  std::string text = FSimpleText;
  int left = 0;
  if (!FSimplePanel) {
    if (FPanels.Count() == 0) return 0;
    for (int i = 0; i + 1 < FPanels.Count(); ++i) left += FPanels.Items(i)->Width();
    text = FPanels.Items(FPanels.Count() - 1)->Text();
  }
  if (text.empty()) return 0;
  TCanvas canvas;
  canvas.Font()->Assign(*Font());
  return std::max(0, left + kTextIndent + canvas.TextWidth(text) + kPanelInset - Width());
}

void TStatusBar::Paint() {
  TCanvas& c = *Canvas();
  TRect r = ClientRect();
  c.Brush()->SetColor(Color());
  c.Brush()->SetStyle(bsSolid);
  c.FillRect(r);
  if (FSimplePanel) {
    PaintPanel(r, FSimpleText, pbNone);
    return;
  }
  // Each panel is as wide as its Width; the last one reaches the bar's right edge.
  int left = 0;
  for (int i = 0; i < FPanels.Count(); ++i) {
    const TStatusPanel* panel = FPanels.Items(i);
    int right = i == FPanels.Count() - 1 ? std::max(r.Right, left + panel->Width()) : left + panel->Width();
    PaintPanel(Rect(left, r.Top, right, r.Bottom), panel->Text(), panel->Bevel());
    left = right;
  }
}

void TStatusBar::PaintPanel(const TRect& r, const std::string& text, TStatusPanelBevel bevel) {
  TCanvas& c = *Canvas();
  if (bevel == pbLowered) DrawBevel(c, r, clBtnShadow, clBtnHighlight);
  if (bevel == pbRaised) DrawBevel(c, r, clBtnHighlight, clBtnShadow);
  if (text.empty()) return;
  // The text stays inside its panel, however long.
  TCanvas part;
  TChildCanvasBinding binding(
      part, c, {r.Left, r.Top},
      Rect(r.Left + kPanelInset, r.Top + kPanelInset, r.Right - kPanelInset, r.Bottom - kPanelInset));
  part.Font()->Assign(*Font());
  part.Font()->SetColor(ReadableTextColor(Font()->Color(), Color()));
  part.Brush()->SetStyle(bsClear);
  part.TextOut(kTextIndent, (r.Height() - part.TextHeight(text)) / 2, text);
}

}  // namespace tk
