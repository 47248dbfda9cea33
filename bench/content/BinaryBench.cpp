// The lexer's reading of a binary block against a plain loop that decodes the same text into
// bytes, for the board photograph's block as the program embeds it (lines of 64 digits) and the
// same block with indented lines and CRLF ends. The two must produce the same bytes, or the
// benchmark stops.
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "support/PairedTiming.h"
#include "toolkit/content/ContentLexer.h"

namespace {

constexpr std::array<std::uint8_t, 256> DigitValues = [] {
  std::array<std::uint8_t, 256> values{};
  for (int d = 0; d < 10; ++d) values['0' + d] = static_cast<std::uint8_t>(d);
  for (int d = 0; d < 6; ++d) values['A' + d] = values['a' + d] = static_cast<std::uint8_t>(10 + d);
  return values;
}();

// The obvious loop: whitespace skipped, each pair of digits looked up into a buffer sized for
// the largest count beforehand; the text is trusted, nothing is checked.
std::vector<std::uint8_t> PlainLoopDecode(std::string_view block) {
  std::vector<std::uint8_t> bytes(block.size() / 2);
  std::size_t count = 0;
  for (std::size_t i = 1; block[i] != '}';) {
    const char c = block[i];
    if (c == '\n' || c == '\r' || c == ' ' || c == '\t') {
      ++i;
      continue;
    }
    bytes[count++] = static_cast<std::uint8_t>(DigitValues[static_cast<unsigned char>(c)] * 16 +
                                               DigitValues[static_cast<unsigned char>(block[i + 1])]);
    i += 2;
  }
  bytes.resize(count);
  return bytes;
}

// The lexer reads its first token on construction.
std::size_t LexedSize(std::string_view block) { return tk::TContentLexer(block, "bench").Current().Bytes.size(); }

std::string ReadFile(const char* path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    std::fprintf(stderr, "cannot read %s\n", path);
    std::exit(1);
  }
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

std::string Indented(const std::string& lines) {
  std::string text;
  std::istringstream in(lines);
  for (std::string line; std::getline(in, line);) text += "      " + line + "\r\n";
  return text;
}

}  // namespace

int main() {
  const std::string picture = ReadFile(LUMET_BOARD_PICTURE);
  struct TCase {
    const char* Name;
    std::string Block;
  };
  const TCase cases[] = {{"as embedded", "{\n" + picture + "}"}, {"indented, CRLF", "{\r\n" + Indented(picture) + "}"}};
  std::printf("%-16s %9s %17s %17s %8s %11s\n", "block", "KB", "lexer (ns/char)", "plain (ns/char)", "ratio", "spread");
  for (const TCase& c : cases) {
    if (tk::TContentLexer(c.Block, "bench").Current().Bytes != PlainLoopDecode(c.Block)) {
      std::fprintf(stderr, "the lexer and the plain loop differ on the block %s\n", c.Name);
      return 1;
    }
    std::size_t sink = 0;
    const bench::TPairedTimes t =
        bench::TimePaired([&] { sink += LexedSize(c.Block); }, [&] { sink += PlainLoopDecode(c.Block).size(); });
    const double chars = double(c.Block.size());
    std::printf("%-16s %9.1f %17.3f %17.3f %8.2f %6.2f-%.2f\n", c.Name, chars / 1024, t.Work / chars,
                t.Baseline / chars, t.Ratio, t.LowRatio, t.HighRatio);
    if (sink == 0) return 1;
  }
  return 0;
}
