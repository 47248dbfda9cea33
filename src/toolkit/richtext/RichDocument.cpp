#include "toolkit/richtext/RichDocument.h"

#include "toolkit/richtext/TextEncoding.h"

namespace tk {

std::string TRichParagraph::Text() const {
  std::string text;
  for (const TRichRun& run : Runs) text += run.Text;
  return text;
}

TRichDocument::TRichDocument() : FParagraphs(1) {}

std::string TRichDocument::Text() const {
  std::string text;
  for (const TRichParagraph& paragraph : FParagraphs) {
    if (&paragraph != &FParagraphs.front()) text += '\n';
    text += paragraph.Text();
  }
  return text;
}

void TRichDocument::AddCharacter(char32_t c, const TRichFormat& format) {
  if ((c < U' ' && c != U'\t') || c == 0x7F) return;
  std::vector<TRichRun>& runs = FParagraphs.back().Runs;
  if (runs.empty() || (!(runs.back().Format == format) && FRunCount < MaxRuns)) {
    runs.push_back({{}, format});
    ++FRunCount;
  }
  AppendUtf8(runs.back().Text, c);
}

void TRichDocument::SetParagraphMark(const TRichFormat& mark) { FParagraphs.back().Mark = mark; }

void TRichDocument::StartParagraph() {
  if (FParagraphs.size() < MaxParagraphs)
    FParagraphs.emplace_back();
  else
    AddCharacter(LineSeparator, FParagraphs.back().Mark);
}

}  // namespace tk
