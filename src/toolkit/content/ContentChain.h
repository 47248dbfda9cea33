#pragma once
// Nodes of a parsed content tree that follow one another (an object's properties, its nested
// objects, a collection's items), linked through their Next member in reading order. The parser
// cannot know how many follow, and a chain grows without moving or copying what it holds.

#include <cstddef>
#include <iterator>

namespace tk {

template <typename T>
class TContentChain {
 public:
  class TIterator {
   public:
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    TIterator() = default;
    explicit TIterator(const T* node) : FNode(node) {}
    const T& operator*() const { return *FNode; }
    const T* operator->() const { return FNode; }
    TIterator& operator++() {
      FNode = FNode->Next;
      return *this;
    }
    TIterator operator++(int) {
      TIterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const TIterator&) const = default;

   private:
    const T* FNode = nullptr;
  };

  TIterator begin() const { return TIterator(FFirst); }
  TIterator end() const { return TIterator(); }
  bool empty() const { return FFirst == nullptr; }
  // The node must outlive the chain and be in no other chain.
  void Append(T& node) {
    (FLast ? FLast->Next : FFirst) = &node;
    FLast = &node;
  }

 private:
  T* FFirst = nullptr;
  T* FLast = nullptr;
};

}  // namespace tk
