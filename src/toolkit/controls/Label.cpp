#include "toolkit/controls/Label.h"

#include <algorithm>

#include "toolkit/base/SystemColors.h"
#include "toolkit/windowing/Accelerators.h"
#include "toolkit/windowing/WinControl.h"

namespace tk {

TLabel::TLabel(TComponent* AOwner) : TGraphicControl(AOwner) {
  SetBounds(0, 0, 65, 17);
  SetParentColor(true);
  SetAutoSize(true);
}

void TLabel::SetAlignment(TAlignment v) {
  if (v == FAlignment) return;
  FAlignment = v;
  Invalidate();
}

void TLabel::SetLayout(TTextLayout v) {
  if (v == FLayout) return;
  FLayout = v;
  Invalidate();
}

void TLabel::SetTransparent(bool v) {
  if (v == FTransparent) return;
  FTransparent = v;
  Invalidate();
}

void TLabel::SetWordWrap(bool v) {
  if (v == FWordWrap) return;
  FWordWrap = v;
  Changed();
}

std::unique_ptr<TAccessibleObject> TLabel::CreateAccessibleObject() const {
  return std::make_unique<TAccessibleObject>(const_cast<TLabel*>(this), TAccessibleRole::Label);
}

void TLabel::TextChanged() { Changed(); }

void TLabel::FontChanged() { Changed(); }

void TLabel::Loaded() {
  TGraphicControl::Loaded();
  AdjustSize();
}

void TLabel::Changed() {
  AdjustSize();
  Invalidate();
}

std::vector<std::string> TLabel::TextLines(TCanvas& canvas, int width) const {
  canvas.Font()->Assign(*Font());
  std::vector<std::string> lines;
  std::string text = StripAccelerators(Caption());
  std::size_t start = 0;
  // Explicit line breaks always break; spaces break only with word wrap, where a word wider
  // than the label keeps a line of its own.
  while (true) {
    std::size_t end = text.find('\n', start);
    std::string paragraph = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!FWordWrap) {
      lines.push_back(paragraph);
    } else {
      std::string line;
      std::size_t pos = 0;
      do {
        std::size_t space = paragraph.find(' ', pos);
        std::string word = paragraph.substr(pos, space == std::string::npos ? std::string::npos : space - pos);
        std::string joined = line.empty() ? word : line + " " + word;
        if (!line.empty() && canvas.TextWidth(joined) > width) {
          lines.push_back(line);
          line = word;
        } else {
          line = joined;
        }
        pos = space == std::string::npos ? paragraph.size() + 1 : space + 1;
      } while (pos <= paragraph.size());
      lines.push_back(line);
    }
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

bool TLabel::CanAutoSize(int& newWidth, int& newHeight) {
  TCanvas canvas;
  std::vector<std::string> lines = TextLines(canvas, Width());
  if (!FWordWrap) {
    newWidth = 0;
    for (const std::string& line : lines) newWidth = std::max(newWidth, canvas.TextWidth(line));
  }
  newHeight = static_cast<int>(lines.size()) * canvas.TextHeight("");
  return true;
}

int TLabel::TextShortfall() const {
  if (FWordWrap) return 0;
  TCanvas canvas;
  int widest = 0;
  for (const std::string& line : TextLines(canvas, Width())) widest = std::max(widest, canvas.TextWidth(line));
  return std::max(0, widest - Width());
}

void TLabel::Paint() {
  TCanvas& c = *Canvas();
  TRect r = ClientRect();
  if (!FTransparent) {
    c.Brush()->SetColor(Color());
    c.Brush()->SetStyle(bsSolid);
    c.FillRect(r);
  }
  std::vector<std::string> lines = TextLines(c, r.Width());
  if (!Enabled()) c.Font()->SetColor(clGrayText);
  // A transparent label's text lies on its parent's face.
  const TColor ground = FTransparent && Parent() ? Parent()->Color() : Color();
  c.Font()->SetColor(ReadableTextColor(c.Font()->Color(), ground));
  c.Brush()->SetStyle(bsClear);
  int lineHeight = c.TextHeight("");
  int height = static_cast<int>(lines.size()) * lineHeight;
  int y = FLayout == tlTop ? 0 : FLayout == tlBottom ? r.Height() - height : (r.Height() - height) / 2;
  for (const std::string& line : lines) {
    int w = c.TextWidth(line);
    int x = FAlignment == taLeftJustify ? 0 : FAlignment == taRightJustify ? r.Width() - w : (r.Width() - w) / 2;
    c.TextOut(x, y, line);
    y += lineHeight;
  }
}

}  // namespace tk
