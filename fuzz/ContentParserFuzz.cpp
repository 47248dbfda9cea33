// Feeds arbitrary text to the declared-content parser. A syntax error is a TContentError, any
// other refusal a toolkit Exception; everything else (another exception, a crash, a hang, a
// sanitizer report) is a fault.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "toolkit/base/Types.h"
#include "toolkit/content/ContentParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    tk::TContentParser(text, "fuzz.content").Parse();
  } catch (const tk::Exception&) {
    // Bad content is refused with an error: the expected outcome for most inputs.
  }
  return 0;
}
