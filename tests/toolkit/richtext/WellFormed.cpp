#include "WellFormed.h"

#include <cstddef>

#include "toolkit/richtext/TextEncoding.h"

namespace tk {
// GoogleTest finds this through the argument's namespace, so it must stay in tk.
void PrintTo(const TRichFormat& format, std::ostream* out) {
  *out << "{'" << format.FontName << "', " << format.Size << " pt, colour $" << std::hex << format.Color << std::dec
       << (format.Bold ? ", bold}" : "}");
}
}  // namespace tk

::testing::AssertionResult IsWellFormed(const tk::TRichDocument& document) {
  // A paragraph without runs passes; a document without paragraphs does not.
  if (document.Paragraphs().empty()) return ::testing::AssertionFailure() << "no paragraph";
  for (std::size_t p = 0; p < document.Paragraphs().size(); ++p) {
    const auto& runs = document.Paragraphs()[p].Runs;
    for (std::size_t r = 0; r < runs.size(); ++r) {
      if (runs[r].Text.empty())
        return ::testing::AssertionFailure() << "paragraph " << p << " run " << r << " is empty";
      if (!tk::IsValidUtf8(runs[r].Text))
        return ::testing::AssertionFailure() << "paragraph " << p << " run " << r << " is not UTF-8";
      if (r > 0 && runs[r].Format == runs[r - 1].Format)
        return ::testing::AssertionFailure()
               << "paragraph " << p << " runs " << r - 1 << " and " << r << " have the same format";
    }
  }
  return ::testing::AssertionSuccess();
}
