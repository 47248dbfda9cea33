#pragma once
// The memory of one parsed content tree: blocks that its nodes, arrays and texts are carved
// from, all released together with the tree. What is made here must be trivially destructible
// (nodes refer to their texts and to one another through views), so a value costs its own size
// and no allocation of its own: content arrives from outside, and a tree of separately
// allocated nodes used many times the size of its text.

#include <cstddef>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tk {

class TContentArena {
 public:
  // count default-made Ts, side by side.
  template <typename T>
  std::span<T> Array(std::size_t count) {
    static_assert(std::is_trivially_destructible_v<T>, "the arena destroys nothing");
    T* items = static_cast<T*>(Allocate(FNodes, sizeof(T) * count, alignof(T)));
    std::uninitialized_default_construct_n(items, count);
    return {items, count};
  }
  template <typename T>
  T& New() {
    return Array<T>(1)[0];
  }
  // A copy of the text that lives as long as the arena.
  std::string_view Text(std::string_view text);

 private:
  // A block being filled. Texts fill one of their own, so that no padding follows a name of
  // one letter before the next node.
  struct TOpenBlock {
    std::byte* Next = nullptr;
    std::size_t Left = 0;
  };
  void* Allocate(TOpenBlock& open, std::size_t size, std::size_t alignment);

  // Large enough that the blocks' own overhead is small, small enough for the content of a form.
  static constexpr std::size_t BlockSize = 64 * 1024;
  std::vector<std::unique_ptr<std::byte[]>> FBlocks;
  TOpenBlock FNodes;
  TOpenBlock FTexts;
};

}  // namespace tk
