#include "toolkit/richtext/RtfReader.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/richtext/RtfLexer.h"
#include "toolkit/richtext/TextEncoding.h"

namespace tk {

namespace {
constexpr std::string_view RtfSignature = "{\\rtf";
constexpr std::size_t MaxGroupDepth = 256;
constexpr int DefaultHalfPoints = 24;
constexpr int MaxHalfPoints = 3276;
// Every run carries its font's name, so a long one must not be copied into each of them.
constexpr std::size_t MaxFontName = 127;

// Destinations whose content is not text; the ones marked with \* are skipped whatever their name.
constexpr std::string_view SkippedDestinations[] = {
    "author",    "buptim",       "colorschememapping",
    "comment",   "creatim",      "datastore",
    "doccomm",   "fldinst",      "footer",
    "footerf",   "footerl",      "footerr",
    "footnote",  "ftncn",        "ftnsep",
    "ftnsepc",   "header",       "headerf",
    "headerl",   "headerr",      "info",
    "keywords",  "latentstyles", "listoverridetable",
    "listtable", "nonshppict",   "object",
    "pict",      "stylesheet",   "themedata",
    "title",
};

struct TSpecialCharacter {
  std::string_view Word;
  char32_t Char;
};
constexpr TSpecialCharacter SpecialCharacters[] = {
    {"tab", U'\t'},     {"line", LineSeparator}, {"emdash", 0x2014},    {"endash", 0x2013},
    {"lquote", 0x2018}, {"rquote", 0x2019},      {"ldblquote", 0x201C}, {"rdblquote", 0x201D},
    {"bullet", 0x2022}, {"emspace", 0x2003},     {"enspace", 0x2002},   {"qmspace", 0x2005},
};

enum class TDestination { Text, FontTable, ColorTable, Skipped };

struct TGroupState {
  TDestination Destination = TDestination::Text;
  std::optional<int> Font;  // none: the document's default font (\deff)
  int HalfPoints = DefaultHalfPoints;
  int ColorIndex = 0;
  bool Bold = false;
  int FallbackLength = 1;  // \ucN: characters that stand in for each \uN
};

bool IsHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

class TRtfReader {
 public:
  // `body` follows the opening brace of the document's group.
  explicit TRtfReader(std::string_view body) : FLexer(body), FStack(1) {}
  TRichDocument Read();

 private:
  TGroupState& State() { return FStack.back(); }
  const TGroupState& State() const { return FStack.back(); }
  TRichFormat Format() const;
  void StartGroup();
  // True when the '}' closes the document's group.
  bool EndGroup();
  void Escape(const TRtfToken& token);
  void ControlWord(const TRtfToken& token);
  void FormattingWord(const TRtfToken& token);
  bool TableWord(const TRtfToken& token);
  void SkipBinary(const TRtfToken& token);
  void ControlSymbol(char symbol);
  void Text(std::string_view bytes);
  void Character(char32_t c);
  void TextCharacter(char32_t c);
  void FlushHighSurrogate();
  void BreakParagraph();
  void EndFontEntry();
  void EndColorEntry();

  TRtfLexer FLexer;
  TRichDocument FDocument;
  std::vector<TGroupState> FStack;
  std::size_t FFlatGroups = 0;  // groups opened past MaxGroupDepth and still open
  int FFallbackLeft = 0;
  char32_t FHighSurrogate = 0;  // the first half of a pair written as two \uN
  int FDefaultFont = 0;
  std::map<int, std::string> FFonts;
  int FFontEntry = 0;
  std::string FFontName;
  std::vector<TColor> FColors;
  std::optional<TColor> FColorEntry;
};

TRichDocument TRtfReader::Read() {
  for (TRtfToken token = FLexer.Next(); token.Kind != TRtfTokenKind::End; token = FLexer.Next()) {
    switch (token.Kind) {
      case TRtfTokenKind::GroupStart:
        FFallbackLeft = 0;
        StartGroup();
        break;
      case TRtfTokenKind::GroupEnd:
        FFallbackLeft = 0;
        if (EndGroup()) return std::move(FDocument);
        break;
      case TRtfTokenKind::Text:
        Text(token.Word);
        break;
      default:
        // Raw data is passed over wherever it is, a fallback included, so that its bytes are
        // never read as braces; the word and its data are one character of a fallback.
        if (token.Kind == TRtfTokenKind::ControlWord && token.Word == "bin") SkipBinary(token);
        // An escape that stands in for the last \uN counts as one character of its fallback.
        if (FFallbackLeft > 0)
          --FFallbackLeft;
        else
          Escape(token);
        break;
    }
  }
  // The text ended inside the document's group: what was read stands.
  while (!EndGroup()) continue;
  return std::move(FDocument);
}

TRichFormat TRtfReader::Format() const {
  TRichFormat format;
  const auto font = FFonts.find(State().Font.value_or(FDefaultFont));
  if (font != FFonts.end()) format.FontName = font->second;
  format.Size = State().HalfPoints / 2.0;
  const int color = State().ColorIndex;
  if (color >= 0 && static_cast<std::size_t>(color) < FColors.size()) format.Color = FColors[color];
  format.Bold = State().Bold;
  return format;
}

void TRtfReader::StartGroup() {
  if (FStack.size() < MaxGroupDepth)
    FStack.push_back(State());
  else
    ++FFlatGroups;
}

bool TRtfReader::EndGroup() {
  if (FFlatGroups > 0) {
    --FFlatGroups;
    return false;
  }
  // A font entry may end with its group instead of a semicolon.
  if (State().Destination == TDestination::FontTable && !Trimmed(FFontName).empty()) EndFontEntry();
  if (FStack.size() > 1) {
    FStack.pop_back();
    return false;
  }
  FlushHighSurrogate();
  FDocument.SetParagraphMark(Format());
  return true;
}

void TRtfReader::Escape(const TRtfToken& token) {
  if (token.Kind == TRtfTokenKind::ControlWord) ControlWord(token);
  if (token.Kind == TRtfTokenKind::ControlSymbol) ControlSymbol(token.Symbol);
  if (token.Kind == TRtfTokenKind::HexByte) Character(Cp1252ToUnicode(token.Byte));
}

void TRtfReader::ControlWord(const TRtfToken& token) {
  const std::string_view word = token.Word;
  const int parameter = token.Parameter;
  if (State().Destination == TDestination::Skipped) return;
  if (word == "fonttbl") {
    State().Destination = TDestination::FontTable;
  } else if (word == "colortbl") {
    State().Destination = TDestination::ColorTable;
  } else if (std::ranges::find(SkippedDestinations, word) != std::end(SkippedDestinations)) {
    State().Destination = TDestination::Skipped;
  } else if (word == "deff") {
    FDefaultFont = parameter;
  } else if (word == "uc") {
    State().FallbackLength = std::max(parameter, 0);
  } else if (word == "u") {
    if (!token.HasParameter) return;
    // Parameters are signed 16-bit numbers: characters past U+7FFF come negative.
    const int code = parameter < 0 ? parameter + 0x10000 : parameter;
    Character(code < 0 ? ReplacementCharacter : static_cast<char32_t>(code));
    FFallbackLeft = State().FallbackLength;
  } else if (!TableWord(token)) {
    FormattingWord(token);
  }
}

bool TRtfReader::TableWord(const TRtfToken& token) {
  const std::string_view word = token.Word;
  if (State().Destination == TDestination::FontTable) {
    if (word == "f") {
      FFontEntry = token.Parameter;
      FFontName.clear();
    }
    return true;
  }
  if (State().Destination == TDestination::ColorTable) {
    const auto component = static_cast<TColor>(std::clamp(token.Parameter, 0, 255));
    const TColor color = FColorEntry.value_or(clBlack);
    if (word == "red") FColorEntry = (color & 0xFFFF00) | component;
    if (word == "green") FColorEntry = (color & 0xFF00FF) | (component << 8);
    if (word == "blue") FColorEntry = (color & 0x00FFFF) | (component << 16);
    return true;
  }
  return false;
}

void TRtfReader::FormattingWord(const TRtfToken& token) {
  const std::string_view word = token.Word;
  const int parameter = token.Parameter;
  TGroupState& state = State();
  if (word == "par" || word == "sect" || word == "page") {
    BreakParagraph();
  } else if (word == "plain") {
    state.Font.reset();
    state.HalfPoints = DefaultHalfPoints;
    state.ColorIndex = 0;
    state.Bold = false;
  } else if (word == "f") {
    state.Font = parameter;
  } else if (word == "fs") {
    state.HalfPoints = parameter > 0 ? std::min(parameter, MaxHalfPoints) : DefaultHalfPoints;
  } else if (word == "cf") {
    state.ColorIndex = parameter;
  } else if (word == "b") {
    state.Bold = !token.HasParameter || parameter != 0;
  } else {
    const auto special = std::ranges::find(SpecialCharacters, word, &TSpecialCharacter::Word);
    if (special != std::end(SpecialCharacters)) Character(special->Char);
  }
}

void TRtfReader::SkipBinary(const TRtfToken& token) {
  if (token.HasParameter && token.Parameter > 0) FLexer.SkipBytes(static_cast<std::size_t>(token.Parameter));
}

void TRtfReader::ControlSymbol(char symbol) {
  switch (symbol) {
    case '\\':
    case '{':
    case '}':
      Character(static_cast<char32_t>(symbol));
      break;
    case '~':
      Character(0x00A0);
      break;
    case '-':
      Character(0x00AD);
      break;
    case '_':
      Character(0x2011);
      break;
    case '*':
      State().Destination = TDestination::Skipped;
      break;
    case '\r':
    case '\n':
      BreakParagraph();
      break;
    default:
      break;
  }
}

void TRtfReader::Text(std::string_view bytes) {
  for (const char byte : bytes) {
    if (FFallbackLeft > 0) {
      --FFallbackLeft;
      continue;
    }
    Character(Cp1252ToUnicode(static_cast<std::uint8_t>(byte)));
  }
}

void TRtfReader::Character(char32_t c) {
  switch (State().Destination) {
    case TDestination::Text:
      TextCharacter(c);
      break;
    case TDestination::FontTable:
      if (c == U';')
        EndFontEntry();
      else if (FFontName.size() < MaxFontName)
        AppendUtf8(FFontName, c);
      break;
    case TDestination::ColorTable:
      if (c == U';') EndColorEntry();
      break;
    case TDestination::Skipped:
      break;
  }
}

void TRtfReader::TextCharacter(char32_t c) {
  if (IsHighSurrogate(c)) {
    FlushHighSurrogate();
    FHighSurrogate = c;
    return;
  }
  if (IsLowSurrogate(c) && FHighSurrogate != 0) {
    c = 0x10000 + ((FHighSurrogate - 0xD800) << 10) + (c - 0xDC00);
    FHighSurrogate = 0;
  }
  FlushHighSurrogate();
  FDocument.AddCharacter(c, Format());
}

void TRtfReader::FlushHighSurrogate() {
  if (FHighSurrogate == 0) return;
  FHighSurrogate = 0;
  FDocument.AddCharacter(ReplacementCharacter, Format());
}

void TRtfReader::BreakParagraph() {
  if (State().Destination != TDestination::Text) return;
  FlushHighSurrogate();
  FDocument.SetParagraphMark(Format());
  FDocument.StartParagraph();
}

void TRtfReader::EndFontEntry() {
  FFonts[FFontEntry] = Trimmed(FFontName);
  FFontName.clear();
}

void TRtfReader::EndColorEntry() {
  // An entry without components is the automatic colour.
  FColors.push_back(FColorEntry.value_or(clWindowText));
  FColorEntry.reset();
}

TRichDocument ReadPlainText(std::string_view text) {
  TRichDocument document;
  const TRichFormat format;
  const std::u32string characters = DecodeUtf8(text);
  for (std::size_t i = 0; i < characters.size(); ++i) {
    const char32_t c = characters[i];
    if (c == U'\r' || c == U'\n') {
      if (c == U'\r' && i + 1 < characters.size() && characters[i + 1] == U'\n') ++i;
      document.StartParagraph();
    } else {
      document.AddCharacter(c, format);
    }
  }
  return document;
}
}  // namespace

TRichDocument ReadRtf(std::string_view text) {
  if (!text.starts_with(RtfSignature)) return ReadPlainText(text);
  return TRtfReader(text.substr(1)).Read();
}

}  // namespace tk
