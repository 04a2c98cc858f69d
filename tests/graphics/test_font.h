// A font the tests can read back: glyph c carries its code in rows 0 and 1 and a full
// row 2 as its mark, so the text a screen drew at a place can be decoded from the plane.
#pragma once

#include <cstdint>
#include <string>

#include "font.h"
#include "screen_buffers.h"

inline void installReadableFont() {
    for (int c = 0; c < 256; ++c) {
        uint8_t* glyph = fontBitmap + c * 8;
        for (int row = 0; row < 8; ++row) glyph[row] = 0;
        glyph[0] = uint8_t(c & 0x1F);
        glyph[1] = uint8_t(c >> 5);
        glyph[2] = 0x1F;
    }
}

// The text drawn in `colour` from (x, y) on, blanks included, up to the first gap that
// is no blank.
inline std::string readText(ScreenBufferId buffer, int x, int y, uint8_t colour) {
    const uint8_t* plane = bufferPlane(buffer);
    auto at = [&](int px, int py) { return px < SCREEN_WIDTH && plane[py * SCREEN_WIDTH + px] == colour; };
    auto glyphAt = [&](int px) {
        for (int k = 0; k < 5; ++k)
            if (!at(px + k, y + 2)) return false;
        return true;
    };
    std::string text;
    while (x + 4 < SCREEN_WIDTH) {
        if (glyphAt(x)) {
            int code = 0;
            for (int k = 0; k < 5; ++k) code |= (at(x + k, y) ? 1 : 0) << k;
            for (int k = 0; k < 3; ++k) code |= (at(x + k, y + 1) ? 1 : 0) << (5 + k);
            text += char(code);
            x += 6;
            continue;
        }
        int blanks = 1;
        while (blanks <= 4 && !glyphAt(x + 3 * blanks)) ++blanks;
        if (blanks > 4) break;
        for (int px = x; px < x + 3 * blanks; ++px)
            if (at(px, y + 2)) return text;
        text.append(size_t(blanks), ' ');
        x += 3 * blanks;
    }
    return text;
}
