#pragma once
// Reads the RTF that rich-text views are given into a TRichDocument.
//
// Read: groups (formatting comes back at '}'), the font table, the colour table, \deff, \plain,
// \f, \fs, \cf, \b, \par (also \sect, \page and a backslash before a line end), \line (U+2028),
// \tab, \emdash, \endash, the quote and space words, \bullet, \~, \-, \_, the escaped \ { },
// \'hh and 8-bit text in code page 1252, \uN with \ucN fallback skipping (surrogate pairs
// joined), \binN data skipped (a \binN with its data is one character of a \uN fallback).
// Skipped: unknown control words and symbols, {\* ...} destinations and the other known
// non-text destinations (\info, \stylesheet, \pict, headers, footers, ...). \ansicpg is not
// honoured: every document is read as code page 1252.
//
// Outside input never crashes, hangs or takes memory beyond a bounded multiple of its size:
// - text that does not start with "{\rtf" is plain UTF-8 text (invalid bytes become U+FFFD),
//   one paragraph per line;
// - font names are cut after 127 bytes;
// - paragraphs and runs stop growing in number at TRichDocument's bounds (RichDocument.h);
// - a colour index past the table's end, or an empty table entry, is the automatic colour
//   (clWindowText); a font number missing from the table is the view's own font (empty name);
// - \fs of zero or less is the default 12 points, more than 1638 points is 1638 points;
//   numeric parameters saturate at the range of int;
// - groups nested deeper than 256 are read flat: their text is kept, but their formatting
//   changes last until the group at depth 256 ends;
// - the document ends at the '}' that closes its first group; what follows is ignored; groups
//   still open at the end of the text are closed;
// - a cut or malformed escape (\'4 at the end, \' before a non-hex digit, \ at the end, \u
//   without digits) means nothing.

#include <string_view>

#include "toolkit/richtext/RichDocument.h"

namespace tk {

TRichDocument ReadRtf(std::string_view text);

}  // namespace tk
