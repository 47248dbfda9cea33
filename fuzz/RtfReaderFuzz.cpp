// Feeds arbitrary text to the RTF reader. It refuses nothing: every input gives a document, whose
// runs are non-empty UTF-8 and whose paragraphs and runs stay within the document's bounds. An
// exception, a crash, a hang, a sanitizer report, memory past the RSS limit or a malformed
// document is a fault.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "toolkit/richtext/RtfReader.h"
#include "toolkit/richtext/TextEncoding.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const tk::TRichDocument document = tk::ReadRtf(text);
  const std::size_t paragraphs = document.Paragraphs().size();
  if (paragraphs == 0 || paragraphs > tk::TRichDocument::MaxParagraphs) __builtin_trap();
  std::size_t runs = 0;
  for (const tk::TRichParagraph& paragraph : document.Paragraphs()) {
    runs += paragraph.Runs.size();
    for (const tk::TRichRun& run : paragraph.Runs)
      if (run.Text.empty() || !tk::IsValidUtf8(run.Text)) __builtin_trap();
  }
  // A paragraph past the run bound still gets its first run.
  if (runs > tk::TRichDocument::MaxRuns + paragraphs) __builtin_trap();
  return 0;
}
