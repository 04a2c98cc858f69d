// The bitmap font file (".FNT"): 256 glyphs of 8 row bytes, glyph c at byte 8c, one
// byte per row from the top, bit k = column k (bit 0 leftmost); only columns 0 to 4 draw.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "byte_writer.h"

constexpr size_t FONT_GLYPHS = 256;
constexpr size_t FONT_GLYPH_ROWS = 8;
constexpr size_t FONT_FILE_SIZE = FONT_GLYPHS * FONT_GLYPH_ROWS;
constexpr uint8_t FONT_DRAWN_COLUMNS_MASK = 0x1F;   // columns 0 to 4

using Glyph = std::array<uint8_t, FONT_GLYPH_ROWS>;
using FontGlyphs = std::array<Glyph, FONT_GLYPHS>;

// Throws when a glyph sets a column the programs never draw (bits 5 to 7): such a
// pixel would be a design mistake that nobody could see.
Bytes encodeFont(const FontGlyphs& glyphs);
bool writeFontFile(const std::string& path, const FontGlyphs& glyphs);
