// The writer of the bitmap font file (".FNT"); its layout is layouts/font_layout.h.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "byte_writer.h"
#include "font_layout.h"

using Glyph = std::array<uint8_t, FONT_GLYPH_ROWS>;
using FontGlyphs = std::array<Glyph, FONT_GLYPHS>;

// Throws when a glyph sets a column the programs never draw (bits 5 to 7): such a
// pixel would be a design mistake that nobody could see.
Bytes encodeFont(const FontGlyphs& glyphs);
bool writeFontFile(const std::string& path, const FontGlyphs& glyphs);
