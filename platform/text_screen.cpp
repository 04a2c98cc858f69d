// Placeholder text renderer: every non-blank cell as a block in its attribute colour.
#include "text_screen.h"

#include <cstddef>

#include "vga.h"

bool textFontLoaded() { return false; }

void renderTextScreen(ScreenImage& image) {
    constexpr int CELL_W = 8, CELL_H = 16;
    image.width = TEXT_COLUMNS * CELL_W;
    image.height = TEXT_ROWS * CELL_H;
    image.indices.assign(size_t(image.width) * size_t(image.height), 0);
    const uint8_t* text = textMemory();
    for (int i = 0; i < 16; ++i) {
        image.palette[i * 3] = uint8_t(i & 4 ? 170 : 0);
        image.palette[i * 3 + 1] = uint8_t(i & 2 ? 170 : 0);
        image.palette[i * 3 + 2] = uint8_t(i & 1 ? 170 : 0);
    }
    for (int r = 0; r < TEXT_ROWS; ++r)
        for (int c = 0; c < TEXT_COLUMNS; ++c) {
            uint8_t ch = text[(r * TEXT_COLUMNS + c) * 2];
            uint8_t attr = text[(r * TEXT_COLUMNS + c) * 2 + 1];
            if (ch == ' ' || ch == 0) continue;
            for (int y = 4; y < 12; ++y)
                for (int x = 1; x < 7; ++x)
                    image.indices[size_t(r * CELL_H + y) * size_t(image.width) + size_t(c * CELL_W + x)] =
                        uint8_t(attr & 0x0F);
        }
}
