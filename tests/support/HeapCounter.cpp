#include "support/HeapCounter.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// glibc puts one size word before each block.
constexpr std::size_t AllocatorHeader = sizeof(std::size_t);
std::atomic<std::size_t> liveBytes{0};
std::atomic<std::size_t> peakBytes{0};
std::atomic<std::size_t> ceiling{0};

void* Allocate(std::size_t size) {
  if (ceiling != 0 && liveBytes + size > ceiling) throw std::bad_alloc();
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

namespace heap_counter {
std::size_t LiveBytes() { return liveBytes; }
std::size_t PeakBytes() { return peakBytes; }
void ResetPeak() { peakBytes = std::size_t(liveBytes); }
void SetCeiling(std::size_t bytes) { ceiling = bytes; }
}  // namespace heap_counter

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* block) noexcept { Release(block); }
void operator delete[](void* block) noexcept { Release(block); }
void operator delete(void* block, std::size_t) noexcept { Release(block); }
void operator delete[](void* block, std::size_t) noexcept { Release(block); }
