#include "toolkit/content/ContentValue.h"

#include "toolkit/component/Component.h"
#include "toolkit/content/ContentError.h"

namespace tk {

namespace {
std::string KindText(TContentKind kind) {
  switch (kind) {
    case TContentKind::Integer:
      return "an integer";
    case TContentKind::Float:
      return "a number";
    case TContentKind::String:
      return "a string";
    case TContentKind::Identifier:
      return "an identifier";
    case TContentKind::Set:
      return "a set";
    case TContentKind::List:
      return "a list";
    case TContentKind::Binary:
      return "binary data";
    case TContentKind::Collection:
      return "a collection";
  }
  return "a value";
}
}  // namespace

TContentValue::TContentValue(TContentKind kind, int line, const void* data, std::size_t size)
    : FKind(kind), FLine(line), FData(data), FSize(size) {}

TContentValue TContentValue::Integer(int line, std::int64_t value) {
  TContentValue v;
  v.FLine = line;
  v.FInteger = value;
  return v;
}

TContentValue TContentValue::Float(int line, double value) {
  TContentValue v;
  v.FKind = TContentKind::Float;
  v.FLine = line;
  v.FFloat = value;
  return v;
}

TContentValue TContentValue::String(int line, std::string_view value) {
  return {TContentKind::String, line, value.data(), value.size()};
}

TContentValue TContentValue::Identifier(int line, std::string_view value) {
  return {TContentKind::Identifier, line, value.data(), value.size()};
}

TContentValue TContentValue::Set(int line, std::span<const std::string_view> identifiers) {
  return {TContentKind::Set, line, identifiers.data(), identifiers.size()};
}

TContentValue TContentValue::List(int line, std::span<const TContentValue> items) {
  return {TContentKind::List, line, items.data(), items.size()};
}

TContentValue TContentValue::Binary(int line, std::span<const std::uint8_t> bytes) {
  return {TContentKind::Binary, line, bytes.data(), bytes.size()};
}

TContentValue TContentValue::Collection(int line, const TContentChain<TContentItem>& items) {
  return {TContentKind::Collection, line, &items, 0};
}

std::string TContentValue::KindName() const { return KindText(FKind); }

double TContentValue::AsFloat() const {
  if (FKind == TContentKind::Integer) return static_cast<double>(FInteger);
  Expect(TContentKind::Float);
  return FFloat;
}

std::string_view TContentValue::AsString() const {
  Expect(TContentKind::String);
  return Text();
}

std::string_view TContentValue::AsIdentifier() const {
  Expect(TContentKind::Identifier);
  return Text();
}

bool TContentValue::AsBool() const {
  if (FKind == TContentKind::Identifier) {
    if (SameText(Text(), "True")) return true;
    if (SameText(Text(), "False")) return false;
  }
  Fail("True or False is expected, found " +
       (FKind == TContentKind::Identifier ? "'" + std::string(Text()) + "'" : KindName()));
}

std::span<const std::string_view> TContentValue::AsSet() const {
  Expect(TContentKind::Set);
  return Items<std::string_view>();
}

std::span<const TContentValue> TContentValue::AsList() const {
  Expect(TContentKind::List);
  return Items<TContentValue>();
}

std::span<const std::uint8_t> TContentValue::AsBytes() const {
  Expect(TContentKind::Binary);
  return Items<std::uint8_t>();
}

const TContentChain<TContentItem>& TContentValue::AsCollection() const {
  Expect(TContentKind::Collection);
  return *static_cast<const TContentChain<TContentItem>*>(FData);
}

void TContentValue::Fail(const std::string& detail) const { throw TContentError("", FLine, detail); }

std::int64_t TContentValue::IntegerValue() const {
  Expect(TContentKind::Integer);
  return FInteger;
}

void TContentValue::Expect(TContentKind kind) const {
  if (FKind != kind) Fail(KindText(kind) + " is expected, found " + KindName());
}

}  // namespace tk
