// The glyph table behind our lettering and the UTF-8 decoding of the texts drawn with it.
#pragma once

#include <cstdint>
#include <string>

constexpr int GLYPH_COLUMNS = 5;
constexpr int GLYPH_ROWS = 7;

// Bit c of rows[r] is column c of row r. False for a character without a glyph.
bool glyphRows(char32_t code, uint8_t rows[GLYPH_ROWS]);
std::u32string decodeUtf8(const std::string& text);
