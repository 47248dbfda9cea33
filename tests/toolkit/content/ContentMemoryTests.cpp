// The parser's memory stays within 20 times its input for the densest spelling of every
// construct. Its own program: it counts every allocation through operator new, and refuses
// any beyond a ceiling so that a fault shows as a failure rather than as a machine out of memory.
#include <gtest/gtest.h>
#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "toolkit/ContentParser.h"

namespace {

constexpr std::size_t Ceiling = std::size_t(256) << 20;
// glibc puts one size word before each block.
constexpr std::size_t AllocatorHeader = sizeof(std::size_t);
std::atomic<std::size_t> liveBytes{0};
std::atomic<std::size_t> peakBytes{0};

void* Allocate(std::size_t size) {
  if (liveBytes + size > Ceiling) throw std::bad_alloc();
  void* block = std::malloc(size == 0 ? 1 : size);
  if (!block) throw std::bad_alloc();
  const std::size_t live = liveBytes += malloc_usable_size(block) + AllocatorHeader;
  std::size_t peak = peakBytes;
  while (live > peak && !peakBytes.compare_exchange_weak(peak, live)) {
  }
  return block;
}

void Release(void* block) {
  if (!block) return;
  liveBytes -= malloc_usable_size(block) + AllocatorHeader;
  std::free(block);
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* block) noexcept { Release(block); }
void operator delete[](void* block) noexcept { Release(block); }
void operator delete(void* block, std::size_t) noexcept { Release(block); }
void operator delete[](void* block, std::size_t) noexcept { Release(block); }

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
  const std::size_t before = liveBytes;
  peakBytes = before;
  { const tk::TContentTree tree = tk::TContentParser(text, "dense").Parse(); }
  const std::size_t used = peakBytes - before;
  EXPECT_LE(used, 20 * text.size() + FixedOverhead) << used / text.size() << " times the input";
  EXPECT_EQ(liveBytes, before) << "the tree left memory behind";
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
