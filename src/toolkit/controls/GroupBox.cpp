#include "toolkit/controls/GroupBox.h"

#include <algorithm>

#include "toolkit/base/SystemColors.h"
#include "toolkit/windowing/Accelerators.h"

namespace tk {

namespace {
constexpr int kTitleLeft = 8;
}

TGroupBox::TGroupBox(TComponent* AOwner) : TCustomControl(AOwner) {
  FControlStyle = FControlStyle + TControlStyle{csAcceptsControls, csOpaque};
  SetBounds(0, 0, 185, 105);
}

std::unique_ptr<TAccessibleObject> TGroupBox::CreateAccessibleObject() const {
  return std::make_unique<TAccessibleObject>(const_cast<TGroupBox*>(this), TAccessibleRole::Grouping);
}

int TGroupBox::TextShortfall() const {
  const std::string title = StripAccelerators(Caption());
  if (title.empty()) return 0;
  TCanvas canvas;
  canvas.Font()->Assign(*Font());
  return std::max(0, kTitleLeft + canvas.TextWidth(title) + kTitleLeft - Width());
}

void TGroupBox::Paint() {
  TCanvas& c = *Canvas();
  TRect r = ClientRect();
  c.Brush()->SetColor(Color());
  c.Brush()->SetStyle(bsSolid);
  c.FillRect(r);
  c.Font()->Assign(*Font());
  std::string title = StripAccelerators(Caption());
  int top = c.TextHeight(title) / 2;
  // Etched: a shadow line with a highlight line one pixel down and right of it.
  c.Brush()->SetStyle(bsClear);
  c.Pen()->SetColor(clBtnHighlight);
  c.Rectangle(r.Left + 1, top + 1, r.Right, r.Bottom);
  c.Pen()->SetColor(clBtnShadow);
  c.Rectangle(r.Left, top, r.Right - 1, r.Bottom - 1);
  if (title.empty()) return;
  if (!Enabled()) c.Font()->SetColor(clGrayText);
  c.Font()->SetColor(ReadableTextColor(c.Font()->Color(), Color()));
  // The title sits on the frame's top edge and hides it where it stands.
  c.Brush()->SetColor(Color());
  c.Brush()->SetStyle(bsSolid);
  c.TextOut(kTitleLeft, 0, title);
}

}  // namespace tk
