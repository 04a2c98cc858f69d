// Writes ".FNT" files from a table of 256 glyphs.
#include "font_file.h"

#include <stdexcept>

// Flattens the glyphs to one byte per row, glyph 0 first and with no header. A row with a bit
// outside the mask throws, so no file is written from it.
Bytes encodeFont(const FontGlyphs& glyphs) {
    Bytes out;
    out.reserve(FONT_FILE_SIZE);
    ByteWriter w(out);
    for (size_t c = 0; c < FONT_GLYPHS; ++c)
        for (uint8_t row : glyphs[c]) {
            if (row & ~FONT_DRAWN_COLUMNS_MASK)
                throw std::invalid_argument("glyph " + std::to_string(c) + " uses a column beyond 4");
            w.u8(row);
        }
    return out;
}

bool writeFontFile(const std::string& path, const FontGlyphs& glyphs) {
    return writeFileBytes(path, encodeFont(glyphs));
}
