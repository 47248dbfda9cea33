/*
 * Builds a tree of TContentObject from the lexer's tokens by recursive descent. The method for a
 * construct starts with its first token current and leaves the token after its last one current.
 * ParseObject calls itself for nested objects, and ParseProperty goes through ParseValue, where a
 * collection leads back to ParseProperty. The depth passed down counts objects and collections
 * together, which bounds the recursion. The first mismatch raises through the lexer's Fail, and
 * nothing is returned.
 */
#include "toolkit/ContentParser.h"

#include "toolkit/Component.h"

namespace tk {

using Kind = TContentTokenKind;

TContentParser::TContentParser(std::string_view text, const std::string& resourceName) : FLexer(text, resourceName) {}

TContentObject TContentParser::Parse() {
  TContentObject root = ParseObject(1);
  // The content holds exactly one root object.
  if (FLexer.Current().Kind != Kind::EndOfText) Unexpected("end of text after the last 'end'");
  return root;
}

TContentObject TContentParser::ParseObject(int depth) {
  CheckDepth(depth);
  if (IsKeyword("inherited") || IsKeyword("inline"))
    FLexer.Fail(FLexer.Current().Line, "'" + FLexer.Current().Text + "' objects are not supported");
  if (!IsKeyword("object")) Unexpected("'object'");
  TContentObject object;
  object.Line = FLexer.Current().Line;
  FLexer.Advance();
  object.Name = ExpectName("a component name");
  ExpectSymbol(':');
  object.ClassName = ExpectName("a class name");
  for (;;) {
    // This refers to the lexer's own token, which Advance replaces, so a branch uses it only
    // before moving on.
    const TContentToken& token = FLexer.Current();
    if (IsKeyword("end")) {
      FLexer.Advance();
      return object;
    }
    // 'inherited' and 'inline' are let through so that ParseObject can report them as unsupported
    // instead of as a stray word.
    if (IsKeyword("object") || IsKeyword("inherited") || IsKeyword("inline")) {
      object.Children.push_back(ParseObject(depth + 1));
    } else if (token.Kind == Kind::Identifier && !IsAnyKeyword()) {
      // Properties first: the reader applies them before it creates the nested objects.
      if (!object.Children.empty())
        FLexer.Fail(token.Line, "property '" + token.Text + "' of '" + object.Name + "' follows a nested object");
      object.Properties.push_back(ParseProperty(depth));
    } else if (token.Kind == Kind::EndOfText) {
      FLexer.Fail(token.Line,
                  "'end' of object '" + object.Name + "' (line " + std::to_string(object.Line) + ") is missing");
    } else {
      Unexpected("a property, 'object' or 'end'");
    }
  }
}

TContentProperty TContentParser::ParseProperty(int depth) {
  // Copied, because Advance replaces the current token. The property keeps the line of its name;
  // the value records its own.
  std::string name = FLexer.Current().Text;
  const int line = FLexer.Current().Line;
  FLexer.Advance();
  ExpectSymbol('=');
  return {std::move(name), line, ParseValue(depth)};
}

TContentValue TContentParser::ParseValue(int depth) {
  if (FLexer.IsSymbol('[')) return ParseSet();
  if (FLexer.IsSymbol('(')) return ParseList();
  if (FLexer.IsSymbol('<')) return ParseCollection(depth + 1);
  const TContentToken& token = FLexer.Current();
  // Handled here and not in ParseScalar, so a list cannot contain binary data.
  if (token.Kind == Kind::Binary) return Take(TContentValue::Binary(token.Line, token.Bytes));
  return ParseScalar();
}

// The value was made from the current token, which is done with.
TContentValue TContentParser::Take(TContentValue value) {
  // The argument was built before this call, while the token still held the text or bytes it is
  // made from.
  FLexer.Advance();
  return value;
}

// A number, a string (pieces joined by '+' across lines) or an identifier.
TContentValue TContentParser::ParseScalar() {
  const TContentToken& token = FLexer.Current();
  const int line = token.Line;
  if (token.Kind == Kind::Integer) return Take(TContentValue::Integer(line, token.Integer));
  if (token.Kind == Kind::Float) return Take(TContentValue::Float(line, token.Float));
  if (token.Kind == Kind::Identifier && !IsAnyKeyword()) return Take(TContentValue::Identifier(line, token.Text));
  if (token.Kind != Kind::String) Unexpected("a value");
  // 'ab' + 'cd' gives abcd, with the line of the first piece.
  std::string text = token.Text;
  FLexer.Advance();
  while (FLexer.IsSymbol('+')) {
    FLexer.Advance();
    if (FLexer.Current().Kind != Kind::String) Unexpected("a string after '+'");
    text += FLexer.Current().Text;
    FLexer.Advance();
  }
  return TContentValue::String(line, std::move(text));
}

TContentValue TContentParser::ParseSet() {
  const int line = FLexer.Current().Line;
  FLexer.Advance();
  std::vector<std::string> items;
  // [] is an empty set. After a comma a name is required, so [a,] fails.
  if (!FLexer.IsSymbol(']')) {
    items.push_back(ExpectName("an identifier"));
    while (FLexer.IsSymbol(',')) {
      FLexer.Advance();
      items.push_back(ExpectName("an identifier"));
    }
  }
  ExpectSymbol(']');
  return TContentValue::Set(line, std::move(items));
}

TContentValue TContentParser::ParseList() {
  const int line = FLexer.Current().Line;
  FLexer.Advance();
  std::vector<TContentValue> items;
  while (!FLexer.IsSymbol(')')) {
    // Tested here to name the line where the list opens; ParseScalar would only report a missing
    // value. Items stand side by side without commas: ('a' + 'b' 'c') holds two, ab and c.
    if (FLexer.Current().Kind == Kind::EndOfText)
      FLexer.Fail(FLexer.Current().Line, "list opened at line " + std::to_string(line) + " is not closed");
    items.push_back(ParseScalar());
  }
  FLexer.Advance();
  return TContentValue::List(line, std::move(items));
}

TContentValue TContentParser::ParseCollection(int depth) {
  CheckDepth(depth);
  const int line = FLexer.Current().Line;
  FLexer.Advance();
  std::vector<TContentItem> items;
  while (!FLexer.IsSymbol('>')) {
    if (!IsKeyword("item")) Unexpected("'item' or '>'");
    TContentItem item;
    item.Line = FLexer.Current().Line;
    FLexer.Advance();
    while (!IsKeyword("end")) {
      // The end of the text is no identifier, so an item without its 'end' fails here instead of
      // looping on.
      if (FLexer.Current().Kind != Kind::Identifier || IsAnyKeyword()) Unexpected("a property or 'end'");
      // The collection's own depth goes on, so a collection inside an item counts one level more.
      item.Properties.push_back(ParseProperty(depth));
    }
    FLexer.Advance();
    items.push_back(std::move(item));
  }
  FLexer.Advance();
  return TContentValue::Collection(line, std::move(items));
}

std::string TContentParser::ExpectName(const std::string& what) {
  const TContentToken& token = FLexer.Current();
  // The lexer delivers Font.Name as one identifier. That is accepted as a property name or a
  // value, but not as the name of a component, a class or a set element.
  if (token.Kind != Kind::Identifier || IsAnyKeyword() || token.Text.find('.') != std::string::npos) Unexpected(what);
  std::string name = token.Text;
  FLexer.Advance();
  return name;
}

void TContentParser::ExpectSymbol(char symbol) {
  if (!FLexer.IsSymbol(symbol)) Unexpected(std::string("'") + symbol + "'");
  FLexer.Advance();
}

bool TContentParser::IsKeyword(std::string_view keyword) const {
  // Case does not matter, so END closes an object too. The test of the kind keeps a quoted 'end'
  // from counting as a keyword.
  return FLexer.Current().Kind == Kind::Identifier && SameText(FLexer.Current().Text, keyword);
}

bool TContentParser::IsAnyKeyword() const {
  // These words are reserved wherever a name may stand, so a component or property cannot be
  // called just Item.
  return IsKeyword("object") || IsKeyword("end") || IsKeyword("item") || IsKeyword("inherited") || IsKeyword("inline");
}

void TContentParser::CheckDepth(int depth) const {
  // The root is level 1 and a collection in one of its properties level 2; a level equal to
  // MaxDepth still passes.
  if (depth > MaxDepth)
    FLexer.Fail(FLexer.Current().Line, "content nested deeper than " + std::to_string(MaxDepth) + " levels");
}

void TContentParser::Unexpected(const std::string& expected) const {
  FLexer.Fail(FLexer.Current().Line, expected + " expected, found " + FLexer.Describe());
}

}  // namespace tk
