#pragma once
// Character encodings the toolkit meets in outside text: UTF-8, the toolkit's own, and Windows
// code page 1252, in which RTF documents carry their 8-bit characters.

#include <cstdint>
#include <string>
#include <string_view>

namespace tk {

constexpr char32_t ReplacementCharacter = 0xFFFD;
// A line break inside a paragraph.
constexpr char32_t LineSeparator = 0x2028;

// Surrogates and values beyond Unicode are not characters; they are appended as U+FFFD.
void AppendUtf8(std::string& out, char32_t cp);

// Decodes UTF-8. A byte that starts no well-formed sequence (overlong forms, surrogates and
// values beyond Unicode included) becomes one U+FFFD, and decoding goes on after it.
std::u32string DecodeUtf8(std::string_view text);
bool IsValidUtf8(std::string_view text);

// The five bytes that code page 1252 leaves undefined keep their Latin-1 value, as Windows maps
// them.
char32_t Cp1252ToUnicode(std::uint8_t byte);

}  // namespace tk
