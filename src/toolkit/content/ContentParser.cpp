#include "toolkit/content/ContentParser.h"

#include <algorithm>
#include <span>
#include <stdexcept>

#include "toolkit/component/Component.h"
#include "toolkit/content/ContentError.h"

namespace tk {

using Kind = TContentTokenKind;

namespace {
// Counted arrays are filled through this: a count that fell short would be a fault of the
// parser, raised rather than written past.
template <typename T>
void Put(std::span<T> items, std::size_t& used, const T& item) {
  if (used == items.size()) throw std::logic_error("content parser: an array was counted short");
  items[used++] = item;
}
}  // namespace

TContentParser::TContentParser(std::string_view text, const std::string& resourceName) : FLexer(text, resourceName) {}

TContentTree TContentParser::Parse() {
  const TContentObject& root = ParseObject(1);
  if (FLexer.Current().Kind != Kind::EndOfText) Unexpected("end of text after the last 'end'");
  return {std::move(FArena), root};
}

TContentObject& TContentParser::ParseObject(int depth) {
  CheckDepth(depth);
  if (IsKeyword("inherited") || IsKeyword("inline"))
    FLexer.Fail(FLexer.Current().Line, "'" + FLexer.Current().Text + "' objects are not supported");
  if (!IsKeyword("object")) Unexpected("'object'");
  TContentObject& object = FArena.New<TContentObject>();
  object.Line = FLexer.Current().Line;
  FLexer.Advance();
  object.Name = ExpectName("a component name");
  ExpectSymbol(':');
  object.ClassName = ExpectName("a class name");
  for (;;) {
    const TContentToken& token = FLexer.Current();
    if (IsKeyword("end")) {
      FLexer.Advance();
      return object;
    }
    if (IsKeyword("object") || IsKeyword("inherited") || IsKeyword("inline")) {
      object.Children.Append(ParseObject(depth + 1));
    } else if (token.Kind == Kind::Identifier && !IsAnyKeyword()) {
      // Properties first: the reader applies them before it creates the nested objects.
      if (!object.Children.empty())
        FLexer.Fail(token.Line,
                    "property '" + token.Text + "' of '" + std::string(object.Name) + "' follows a nested object");
      object.Properties.Append(ParseProperty(depth));
    } else if (token.Kind == Kind::EndOfText) {
      FLexer.Fail(token.Line, "'end' of object '" + std::string(object.Name) + "' (line " +
                                  std::to_string(object.Line) + ") is missing");
    } else {
      Unexpected("a property, 'object' or 'end'");
    }
  }
}

TContentProperty& TContentParser::ParseProperty(int depth) {
  TContentProperty& property = FArena.New<TContentProperty>();
  property.Name = FArena.Text(FLexer.Current().Text);
  property.Line = FLexer.Current().Line;
  FLexer.Advance();
  ExpectSymbol('=');
  property.Value = ParseValue(depth);
  return property;
}

TContentValue TContentParser::ParseValue(int depth) {
  if (FLexer.IsSymbol('[')) return ParseSet();
  if (FLexer.IsSymbol('(')) return ParseList();
  if (FLexer.IsSymbol('<')) return ParseCollection(depth + 1);
  const TContentToken& token = FLexer.Current();
  if (token.Kind == Kind::Binary) {
    const std::span<std::uint8_t> bytes = FArena.Array<std::uint8_t>(token.Bytes.size());
    std::copy(token.Bytes.begin(), token.Bytes.end(), bytes.begin());
    return Take(TContentValue::Binary(token.Line, bytes));
  }
  return ParseScalar();
}

// The value was made from the current token, which is done with.
TContentValue TContentParser::Take(TContentValue value) {
  FLexer.Advance();
  return value;
}

// A number, a string (pieces joined by '+' across lines) or an identifier.
TContentValue TContentParser::ParseScalar() {
  const TContentToken& token = FLexer.Current();
  const int line = token.Line;
  if (token.Kind == Kind::Integer) return Take(TContentValue::Integer(line, token.Integer));
  if (token.Kind == Kind::Float) return Take(TContentValue::Float(line, token.Float));
  if (token.Kind == Kind::Identifier && !IsAnyKeyword())
    return Take(TContentValue::Identifier(line, FArena.Text(token.Text)));
  if (token.Kind != Kind::String) Unexpected("a value");
  std::string text = token.Text;
  FLexer.Advance();
  while (FLexer.IsSymbol('+')) {
    FLexer.Advance();
    if (FLexer.Current().Kind != Kind::String) Unexpected("a string after '+'");
    text += FLexer.Current().Text;
    FLexer.Advance();
  }
  return TContentValue::String(line, FArena.Text(text));
}

TContentValue TContentParser::ParseSet() {
  const int line = FLexer.Current().Line;
  FLexer.Advance();
  const std::span<std::string_view> items = FArena.Array<std::string_view>(CountItems(']'));
  std::size_t count = 0;
  if (!FLexer.IsSymbol(']')) {
    Put(items, count, ExpectName("an identifier"));
    while (FLexer.IsSymbol(',')) {
      FLexer.Advance();
      Put(items, count, ExpectName("an identifier"));
    }
  }
  ExpectSymbol(']');
  return TContentValue::Set(line, items.first(count));
}

TContentValue TContentParser::ParseList() {
  const int line = FLexer.Current().Line;
  FLexer.Advance();
  const std::span<TContentValue> items = FArena.Array<TContentValue>(CountItems(')'));
  std::size_t count = 0;
  while (!FLexer.IsSymbol(')')) {
    if (FLexer.Current().Kind == Kind::EndOfText)
      FLexer.Fail(FLexer.Current().Line, "list opened at line " + std::to_string(line) + " is not closed");
    Put(items, count, ParseScalar());
  }
  FLexer.Advance();
  return TContentValue::List(line, items.first(count));
}

TContentValue TContentParser::ParseCollection(int depth) {
  CheckDepth(depth);
  const int line = FLexer.Current().Line;
  FLexer.Advance();
  TContentChain<TContentItem> items;
  while (!FLexer.IsSymbol('>')) {
    if (!IsKeyword("item")) Unexpected("'item' or '>'");
    TContentItem& item = FArena.New<TContentItem>();
    item.Line = FLexer.Current().Line;
    FLexer.Advance();
    while (!IsKeyword("end")) {
      if (FLexer.Current().Kind != Kind::Identifier || IsAnyKeyword()) Unexpected("a property or 'end'");
      item.Properties.Append(ParseProperty(depth));
    }
    FLexer.Advance();
    items.Append(item);
  }
  FLexer.Advance();
  // The chain is kept only when it holds something: "<>" is as common as a collection.
  static const TContentChain<TContentItem> none;
  return TContentValue::Collection(line, items.empty() ? none : FArena.New<TContentChain<TContentItem>>() = items);
}

// A list or a set is kept as one array, so its items are counted first, from the current token
// (the one after the opening bracket) on a copy of the lexer: an array grown as items arrive
// holds up to three times its size while it moves. The count is of the values or names that
// can start an item (a string joined by '+' is one), exact for well-formed content; broken
// content stops parsing at the token where the count stopped, or sooner.
std::size_t TContentParser::CountItems(char close) const {
  TContentLexer ahead = FLexer;
  std::size_t count = 0;
  try {
    bool joined = false;
    for (; !ahead.IsSymbol(close) && ahead.Current().Kind != Kind::EndOfText; ahead.Advance()) {
      if (ahead.Current().Kind != Kind::Symbol && !joined) ++count;
      joined = ahead.IsSymbol('+');
    }
  } catch (const TContentError&) {
    // Parsing raises this error when it gets there.
  }
  return count;
}

std::string_view TContentParser::ExpectName(const std::string& what) {
  const TContentToken& token = FLexer.Current();
  if (token.Kind != Kind::Identifier || IsAnyKeyword() || token.Text.find('.') != std::string::npos) Unexpected(what);
  const std::string_view name = FArena.Text(token.Text);
  FLexer.Advance();
  return name;
}

void TContentParser::ExpectSymbol(char symbol) {
  if (!FLexer.IsSymbol(symbol)) Unexpected(std::string("'") + symbol + "'");
  FLexer.Advance();
}

bool TContentParser::IsKeyword(std::string_view keyword) const {
  return FLexer.Current().Kind == Kind::Identifier && SameText(FLexer.Current().Text, keyword);
}

bool TContentParser::IsAnyKeyword() const {
  return IsKeyword("object") || IsKeyword("end") || IsKeyword("item") || IsKeyword("inherited") || IsKeyword("inline");
}

void TContentParser::CheckDepth(int depth) const {
  if (depth > MaxDepth)
    FLexer.Fail(FLexer.Current().Line, "content nested deeper than " + std::to_string(MaxDepth) + " levels");
}

void TContentParser::Unexpected(const std::string& expected) const {
  FLexer.Fail(FLexer.Current().Line, expected + " expected, found " + FLexer.Describe());
}

}  // namespace tk
