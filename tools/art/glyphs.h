// The glyph table behind our lettering and the UTF-8 decoding of the texts drawn with it.
#pragma once

#include <cstdint>
#include <string>

constexpr int GLYPH_COLUMNS = 5;
constexpr int GLYPH_ROWS = 7;

// Rows above the cell that umlaut dots take: a blank row, then the dots.
constexpr int GLYPH_ACCENT_ROWS = 2;

// The plain letter under an umlaut, or 0 for any other character.
char32_t umlautBase(char32_t code);
// Bit c of rows[r] is column c of row r. False for a character without a glyph. The bold
// cut is six columns wide: every stroke doubled where a gap stays before the next.
bool glyphRows(char32_t code, uint8_t rows[GLYPH_ROWS], bool bold = false);
std::u32string decodeUtf8(const std::string& text);
