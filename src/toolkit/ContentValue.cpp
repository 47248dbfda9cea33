/*
 * Makes typed values for parsed content and hands their payloads back through accessors that check
 * the kind first. Every factory starts from the private constructor, which records only the kind
 * and the source line, then fills the one field that belongs to that kind. A mismatch travels from
 * Expect to Fail, which throws with the value's line but no resource name. The content reader
 * catches that error and adds the name.
 */
#include "toolkit/ContentValue.h"

#include "toolkit/Component.h"
#include "toolkit/ContentError.h"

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
  // Reached only when the kind is none of the enumerators; the switch has no default case.
  return "a value";
}
}  // namespace

TContentValue::TContentValue(TContentKind kind, int line) : FKind(kind), FLine(line) {}

TContentValue TContentValue::Integer(int line, std::int64_t value) {
  TContentValue v(TContentKind::Integer, line);
  v.FInteger = value;
  return v;
}

TContentValue TContentValue::Float(int line, double value) {
  TContentValue v(TContentKind::Float, line);
  v.FFloat = value;
  return v;
}

TContentValue TContentValue::String(int line, std::string value) {
  TContentValue v(TContentKind::String, line);
  v.FText = std::move(value);
  return v;
}

// Shares FText with String, so only the kind tells them apart: AsBool takes the identifier True
// but rejects the string 'True'.
TContentValue TContentValue::Identifier(int line, std::string value) {
  TContentValue v(TContentKind::Identifier, line);
  v.FText = std::move(value);
  return v;
}

TContentValue TContentValue::Set(int line, std::vector<std::string> identifiers) {
  TContentValue v(TContentKind::Set, line);
  v.FSet = std::move(identifiers);
  return v;
}

TContentValue TContentValue::List(int line, std::vector<TContentValue> items) {
  TContentValue v(TContentKind::List, line);
  v.FList = std::move(items);
  return v;
}

TContentValue TContentValue::Binary(int line, std::vector<std::uint8_t> bytes) {
  TContentValue v(TContentKind::Binary, line);
  v.FBytes = std::move(bytes);
  return v;
}

TContentValue TContentValue::Collection(int line, std::vector<TContentItem> items) {
  TContentValue v(TContentKind::Collection, line);
  v.FItems = std::move(items);
  return v;
}

std::string TContentValue::KindName() const { return KindText(FKind); }

// An integer is widened before the kind check, so 3 reads as 3.0. The reverse does not hold:
// AsInteger rejects a Float, even 3.0.
double TContentValue::AsFloat() const {
  if (FKind == TContentKind::Integer) return static_cast<double>(FInteger);
  Expect(TContentKind::Float);
  return FFloat;
}

const std::string& TContentValue::AsString() const {
  Expect(TContentKind::String);
  return FText;
}

const std::string& TContentValue::AsIdentifier() const {
  Expect(TContentKind::Identifier);
  return FText;
}

bool TContentValue::AsBool() const {
  if (FKind == TContentKind::Identifier) {
    if (SameText(FText, "True")) return true;
    if (SameText(FText, "False")) return false;
  }
  // Fail does not return, so no result is needed here. An identifier is quoted as written, as in
  // "found 'Yes'", while other kinds are only named, as in "found an integer".
  Fail("True or False is expected, found " + (FKind == TContentKind::Identifier ? "'" + FText + "'" : KindName()));
}

const std::vector<std::string>& TContentValue::AsSet() const {
  Expect(TContentKind::Set);
  return FSet;
}

const std::vector<TContentValue>& TContentValue::AsList() const {
  Expect(TContentKind::List);
  return FList;
}

const std::vector<std::uint8_t>& TContentValue::AsBytes() const {
  Expect(TContentKind::Binary);
  return FBytes;
}

const std::vector<TContentItem>& TContentValue::AsCollection() const {
  Expect(TContentKind::Collection);
  return FItems;
}

// The empty resource name is a signal to TContentReader::AtLine, which puts in its own name and
// keeps this line; an error that already has a name passes through it untouched.
void TContentValue::Fail(const std::string& detail) const { throw TContentError("", FLine, detail); }

// Checks the kind only. The range check is in AsInteger: 300 read as an 8-bit unsigned value
// passes here and fails there.
std::int64_t TContentValue::IntegerValue() const {
  Expect(TContentKind::Integer);
  return FInteger;
}

void TContentValue::Expect(TContentKind kind) const {
  if (FKind != kind) Fail(KindText(kind) + " is expected, found " + KindName());
}

}  // namespace tk
