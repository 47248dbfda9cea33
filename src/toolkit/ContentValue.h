#pragma once
// A value of declared content as the parser found it, before any property gives it a meaning.
// Each accessor checks the kind and raises a TContentError naming the value's line.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace tk {

enum class TContentKind { Integer, Float, String, Identifier, Set, List, Binary, Collection };

// Complete only after TContentProperty below, which holds a value: a value's collection
// items are declared first and defined last.
struct TContentItem;

class TContentValue {
 public:
  static TContentValue Integer(int line, std::int64_t value);
  static TContentValue Float(int line, double value);
  static TContentValue String(int line, std::string value);
  static TContentValue Identifier(int line, std::string value);
  static TContentValue Set(int line, std::vector<std::string> identifiers);
  static TContentValue List(int line, std::vector<TContentValue> items);
  static TContentValue Binary(int line, std::vector<std::uint8_t> bytes);
  static TContentValue Collection(int line, std::vector<TContentItem> items);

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
  const std::string& AsString() const;
  const std::string& AsIdentifier() const;
  // The identifiers True and False, in any letter case.
  bool AsBool() const;
  const std::vector<std::string>& AsSet() const;
  const std::vector<TContentValue>& AsList() const;
  const std::vector<std::uint8_t>& AsBytes() const;
  const std::vector<TContentItem>& AsCollection() const;

  // Raises a TContentError at this value's line; for setters that reject a well-formed value.
  [[noreturn]] void Fail(const std::string& detail) const;

 private:
  // Out of line: the collection items are incomplete here.
  TContentValue(TContentKind kind, int line);
  std::int64_t IntegerValue() const;
  void Expect(TContentKind kind) const;

  TContentKind FKind;
  int FLine;
  std::int64_t FInteger = 0;
  double FFloat = 0;
  std::string FText;  // String and Identifier
  std::vector<std::string> FSet;
  std::vector<TContentValue> FList;
  std::vector<std::uint8_t> FBytes;
  std::vector<TContentItem> FItems;
};

// One "Name = value" of an object or a collection item.
struct TContentProperty {
  std::string Name;
  int Line = 0;
  TContentValue Value;
};

// One "item ... end" of a collection.
struct TContentItem {
  int Line = 0;
  std::vector<TContentProperty> Properties;
};

}  // namespace tk
