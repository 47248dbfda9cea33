#pragma once
// A value of declared content as the parser found it, before any property gives it a meaning.
// Each accessor checks the kind and raises a TContentError naming the value's line.
//
// A value is small and owns nothing: texts, lists and the rest are views into the memory of
// the tree it belongs to (TContentArena), and live as long as that tree.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "toolkit/content/ContentChain.h"

namespace tk {

enum class TContentKind : std::uint8_t { Integer, Float, String, Identifier, Set, List, Binary, Collection };

// Complete only after TContentProperty below, which holds a value: a value's collection
// items are declared first and defined last.
struct TContentItem;

class TContentValue {
 public:
  TContentValue() = default;
  static TContentValue Integer(int line, std::int64_t value);
  static TContentValue Float(int line, double value);
  // The views are kept, not copied.
  static TContentValue String(int line, std::string_view value);
  static TContentValue Identifier(int line, std::string_view value);
  static TContentValue Set(int line, std::span<const std::string_view> identifiers);
  static TContentValue List(int line, std::span<const TContentValue> items);
  static TContentValue Binary(int line, std::span<const std::uint8_t> bytes);
  static TContentValue Collection(int line, const TContentChain<TContentItem>& items);

  TContentKind Kind() const { return FKind; }
  int Line() const { return FLine; }
  // "an integer", "a string", ...: for messages.
  std::string KindName() const;

  // Raises when the value does not fit V.
  template <typename V = int>
  V AsInteger() const {
    const std::int64_t value = IntegerValue();
    if (!std::in_range<V>(value)) Fail("the value " + std::to_string(value) + " is out of range");
    return static_cast<V>(value);
  }
  // Integers are accepted too.
  double AsFloat() const;
  std::string_view AsString() const;
  std::string_view AsIdentifier() const;
  // The identifiers True and False, in any letter case.
  bool AsBool() const;
  std::span<const std::string_view> AsSet() const;
  std::span<const TContentValue> AsList() const;
  std::span<const std::uint8_t> AsBytes() const;
  const TContentChain<TContentItem>& AsCollection() const;

  // Raises a TContentError at this value's line; for setters that reject a well-formed value.
  [[noreturn]] void Fail(const std::string& detail) const;

 private:
  TContentValue(TContentKind kind, int line, const void* data, std::size_t size);
  std::int64_t IntegerValue() const;
  void Expect(TContentKind kind) const;
  std::string_view Text() const { return {static_cast<const char*>(FData), FSize}; }
  template <typename T>
  std::span<const T> Items() const {
    return {static_cast<const T*>(FData), FSize};
  }

  TContentKind FKind = TContentKind::Integer;
  int FLine = 0;
  union {
    std::int64_t FInteger = 0;
    double FFloat;
    // The first character, item or byte; for a collection its chain.
    const void* FData;
  };
  std::size_t FSize = 0;  // of the text, set, list or bytes
};

// One "Name = value" of an object or a collection item.
struct TContentProperty {
  std::string_view Name;
  int Line = 0;
  TContentValue Value;
  TContentProperty* Next = nullptr;
};

// One "item ... end" of a collection.
struct TContentItem {
  int Line = 0;
  TContentChain<TContentProperty> Properties;
  TContentItem* Next = nullptr;
};

}  // namespace tk
