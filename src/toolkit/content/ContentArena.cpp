#include "toolkit/content/ContentArena.h"

#include <cstdint>
#include <cstring>

namespace tk {

std::string_view TContentArena::Text(std::string_view text) {
  if (text.empty()) return {};
  auto* copy = static_cast<char*>(Allocate(FTexts, text.size(), 1));
  std::memcpy(copy, text.data(), text.size());
  return {copy, text.size()};
}

void* TContentArena::Allocate(TOpenBlock& open, std::size_t size, std::size_t alignment) {
  if (size == 0) return nullptr;
  const std::size_t padding = (alignment - reinterpret_cast<std::uintptr_t>(open.Next) % alignment) % alignment;
  if (open.Next && padding + size <= open.Left) {
    void* place = open.Next + padding;
    open.Next += padding + size;
    open.Left -= padding + size;
    return place;
  }
  // A large array gets a block of its own, and the current block stays open for small ones.
  // New blocks come from operator new[], aligned for any type.
  if (size > BlockSize / 4) return FBlocks.emplace_back(std::make_unique<std::byte[]>(size)).get();
  open.Next = FBlocks.emplace_back(std::make_unique<std::byte[]>(BlockSize)).get();
  open.Left = BlockSize;
  return Allocate(open, size, alignment);
}

}  // namespace tk
