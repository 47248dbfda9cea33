#pragma once
// Formatted text as a rich-text view shows it: paragraphs made of runs, each run a stretch of
// UTF-8 text in one format. Filled by the RTF reader (ReadRtf), shown by TRichEdit.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/base/Types.h"

namespace tk {

struct TRichFormat {
  std::string FontName;         // empty: the view's own font
  double Size = 12;             // points
  TColor Color = clWindowText;  // clWindowText: the automatic colour
  bool Bold = false;
  friend bool operator==(const TRichFormat&, const TRichFormat&) = default;
};

struct TRichRun {
  std::string Text;  // never empty
  TRichFormat Format;
};

struct TRichParagraph {
  std::vector<TRichRun> Runs;  // adjacent runs differ in format
  // The format of the paragraph's end: it sets the height of an empty paragraph.
  TRichFormat Mark;
  std::string Text() const;
};

// The structure is bounded whatever text it is read from: a byte of input can end a paragraph
// and a few can change the format, and each paragraph or run costs far more than a byte. Past
// the bounds every character is still kept, so the document stays a small multiple of its text.
class TRichDocument {
 public:
  static constexpr std::size_t MaxParagraphs = 65536;
  // Past it, a paragraph still gets its first run.
  static constexpr std::size_t MaxRuns = 65536;

  // A document always has a paragraph to write into, even when it holds no text.
  TRichDocument();

  const std::vector<TRichParagraph>& Paragraphs() const { return FParagraphs; }
  // The paragraphs' texts, each ended by a line feed but the last.
  std::string Text() const;

  // Appends to the last paragraph, extending its last run when the format is the same, or once
  // the document holds MaxRuns runs. Control characters other than the tab are not text and are
  // dropped; a code point that is no character becomes U+FFFD.
  void AddCharacter(char32_t c, const TRichFormat& format);
  void SetParagraphMark(const TRichFormat& mark);
  // Once the document holds MaxParagraphs, a line break (U+2028) in the format of the last
  // paragraph's mark takes the place of a new paragraph.
  void StartParagraph();

 private:
  std::vector<TRichParagraph> FParagraphs;
  std::size_t FRunCount = 0;
};

}  // namespace tk
