// Parses content made of one construct repeated (the densest spelling of each: "1''" packs two
// list items into three bytes) at a few sizes, each in a child process of its own, and reports:
//   heap/input  the parser's peak heap (usable size of each block plus the allocator's header),
//               the input excluded, over the input's size
//   rss/input   the child's peak resident size, input and program included, over the input's size
//   ms/MB       parse time per megabyte, which stays flat when time is linear
//   parse/lex   parse time over the time of only splitting the same input into tokens
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/HeapCounter.h"
#include "toolkit/content/ContentLexer.h"
#include "toolkit/content/ContentParser.h"

namespace {

using Clock = std::chrono::steady_clock;

// A root object holding head, unit repeated, tail.
struct TConstruct {
  const char* Name;
  std::string Head;
  std::string Unit;
  std::string Tail;
};

std::string Repeat(const std::string& text, int count) {
  std::string result;
  for (int i = 0; i < count; ++i) result += text;
  return result;
}

std::vector<TConstruct> Constructs() {
  // Objects nest at most MaxDepth deep, the root included.
  const int depth = tk::TContentParser::MaxDepth - 1;
  return {
      {"list of integers", "L = (", "1 ", ")\n"},
      {"list of integers and strings", "L = (", "1''", ")\n"},
      {"list of strings", "L = (", "'' ", ")\n"},
      {"list of identifiers", "L = (", "a ", ")\n"},
      {"list of identifiers and strings", "L = (", "a''", ")\n"},
      {"set", "S = [a", ",a", "]\n"},
      {"properties (integers)", "", "a=1 ", ""},
      {"properties (identifiers)", "", "a=a ", ""},
      {"properties (empty strings)", "", "a=''", ""},
      {"properties (empty lists)", "", "a=()", ""},
      {"properties (one-item lists)", "", "a=(1)", ""},
      {"properties (empty sets)", "", "a=[]", ""},
      {"properties (empty binary)", "", "a={}", ""},
      {"properties (empty collections)", "", "a=<>", ""},
      {"collection items", "C = <", "item end ", ">\n"},
      {"children", "", "object a:b end ", ""},
      {"deep nesting", "", Repeat("object a:b ", depth) + Repeat("end ", depth), ""},
      {"binary data", "D = {", "00", "}\n"},
      {"long string", "S = '", "x", "'\n"},
      {"coded string", "S = ", "#1", "\n"},
      {"joined strings", "S = 'a'", "+'a'", "\n"},
  };
}

std::string Content(const TConstruct& construct, std::size_t size) {
  const std::string head = "object Root: TRoot\n" + construct.Head;
  const std::string tail = construct.Tail + "\nend\n";
  std::string text;
  text.reserve(size + construct.Unit.size() + head.size() + tail.size());
  text += head;
  while (text.size() + tail.size() < size) text += construct.Unit;
  text += tail;
  return text;
}

double Seconds(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// Fastest of three runs.
template <typename Work>
double BestSeconds(Work work) {
  double best = 1e9;
  for (int run = 0; run < 3; ++run) {
    const auto start = Clock::now();
    work();
    best = std::min(best, Seconds(start));
  }
  return best;
}

void Lex(const std::string& text) {
  tk::TContentLexer lexer(text, "bench");
  while (lexer.Current().Kind != tk::TContentTokenKind::EndOfText) lexer.Advance();
}

struct TResult {
  double HeapRatio, RssRatio, MsPerMb, ParseOverLex;
};

// In a child, so each case's resident peak is its own.
TResult Measure(const TConstruct& construct, std::size_t size) {
  int channel[2];
  if (pipe(channel) != 0) std::abort();
  const pid_t child = fork();
  if (child == 0) {
    const std::string text = Content(construct, size);
    const std::size_t before = heap_counter::LiveBytes();
    heap_counter::ResetPeak();
    {
      const auto tree = tk::TContentParser(text, "bench").Parse();
      (void)tree;
    }
    const double heap = double(heap_counter::PeakBytes() - before);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double parse = BestSeconds([&] { tk::TContentParser(text, "bench").Parse(); });
    const double lex = BestSeconds([&] { Lex(text); });
    const double bytes = double(text.size());
    const TResult result{heap / bytes, double(usage.ru_maxrss) * 1024 / bytes, parse * 1e3 / (bytes / 1e6),
                         parse / lex};
    if (write(channel[1], &result, sizeof result) != sizeof result) _exit(1);
    _exit(0);
  }
  close(channel[1]);
  TResult result{};
  const bool complete = read(channel[0], &result, sizeof result) == sizeof result;
  close(channel[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!complete || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "the case '%s' at %zu bytes failed\n", construct.Name, size);
    std::exit(1);
  }
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  const int largestMb = argc > 1 ? std::atoi(argv[1]) : 16;
  std::vector<std::size_t> sizes;
  for (int mb = std::max(1, largestMb / 16); mb <= largestMb; mb *= 4) sizes.push_back(std::size_t(mb) << 20);
  std::printf("%-32s %8s %11s %10s %8s %10s\n", "construct", "MB", "heap/input", "rss/input", "ms/MB", "parse/lex");
  std::vector<std::string> summary;
  for (const TConstruct& construct : Constructs()) {
    double worstHeap = 0, firstMsPerMb = 0, lastMsPerMb = 0;
    for (const std::size_t size : sizes) {
      const TResult r = Measure(construct, size);
      std::printf("%-32s %8zu %11.1f %10.1f %8.1f %10.2f\n", construct.Name, size >> 20, r.HeapRatio, r.RssRatio,
                  r.MsPerMb, r.ParseOverLex);
      std::fflush(stdout);
      worstHeap = std::max(worstHeap, r.HeapRatio);
      if (firstMsPerMb == 0) firstMsPerMb = r.MsPerMb;
      lastMsPerMb = r.MsPerMb;
    }
    char line[160];
    std::snprintf(line, sizeof line, "%-32s worst heap/input %5.1f, ms/MB at the largest size over the smallest %5.2f",
                  construct.Name, worstHeap, lastMsPerMb / firstMsPerMb);
    summary.push_back(line);
  }
  std::printf("\n");
  for (const std::string& line : summary) std::printf("%s\n", line.c_str());
}
