// The parser's memory stays within 20 times its input for the densest spelling of every
// construct. A program of its own, which counts every allocation (support/HeapCounter.h).
#include <gtest/gtest.h>

#include <string>

#include "support/HeapCounter.h"
#include "toolkit/content/ContentParser.h"

namespace {

struct TDenseCase {
  const char* Name;
  std::string Head, Unit, Tail;
};

class ContentMemory : public testing::TestWithParam<TDenseCase> {};

// About a quarter of a megabyte: large enough that what does not grow with the input (the
// arena's open blocks, the lexer's token) is small beside it.
constexpr std::size_t InputSize = 256 * 1024;
constexpr std::size_t FixedOverhead = 256 * 1024;

TEST_P(ContentMemory, PeakHeapIsAtMostTwentyTimesTheInput) {
  const TDenseCase& c = GetParam();
  std::string text = "object Root: TRoot\n" + c.Head;
  const std::string tail = c.Tail + "\nend\n";
  while (text.size() + tail.size() < InputSize) text += c.Unit;
  text += tail;
  heap_counter::SetCeiling(std::size_t(256) << 20);
  const std::size_t before = heap_counter::LiveBytes();
  heap_counter::ResetPeak();
  { const tk::TContentTree tree = tk::TContentParser(text, "dense").Parse(); }
  const std::size_t used = heap_counter::PeakBytes() - before;
  EXPECT_LE(used, 20 * text.size() + FixedOverhead) << used / text.size() << " times the input";
  EXPECT_EQ(heap_counter::LiveBytes(), before) << "the tree left memory behind";
}

INSTANTIATE_TEST_SUITE_P(
    DensestSpellings, ContentMemory,
    testing::Values(TDenseCase{"IntegersAndStringsList", "L = (", "1''", ")"},
                    TDenseCase{"IdentifiersList", "L = (", "a ", ")"}, TDenseCase{"Set", "S = [a", ",a", "]"},
                    TDenseCase{"Properties", "", "a=1 ", ""}, TDenseCase{"PropertiesOfOneItemLists", "", "a=(1)", ""},
                    TDenseCase{"PropertiesOfEmptyCollections", "", "a=<>", ""},
                    TDenseCase{"CollectionItems", "C = <", "item end ", ">"},
                    TDenseCase{"Children", "", "object a:b end ", ""},
                    TDenseCase{"NestedChildren", "", "object a:b object a:b end end ", ""},
                    TDenseCase{"BinaryData", "D = {", "00", "}"}, TDenseCase{"LongString", "S = '", "x", "'"}),
    [](const testing::TestParamInfo<TDenseCase>& info) { return std::string(info.param.Name); });

}  // namespace
