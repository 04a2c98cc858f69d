// The bitmap font file (".FNT"): 256 glyphs of 8 row bytes, glyph c at byte 8c, one byte
// per row from the top, bit k = column k (bit 0 leftmost); only columns 0 to 4 are drawn.
// tools/ writes the fonts, every program's font loader reads them.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr std::size_t FONT_GLYPHS = 256;
constexpr std::size_t FONT_GLYPH_ROWS = 8;
constexpr std::size_t FONT_FILE_SIZE = FONT_GLYPHS * FONT_GLYPH_ROWS;   // 2048
constexpr int FONT_DRAWN_COLUMNS = 5;
constexpr uint8_t FONT_DRAWN_COLUMNS_MASK = (1u << FONT_DRAWN_COLUMNS) - 1;   // columns 0 to 4
static_assert(FONT_FILE_SIZE == 2048);
