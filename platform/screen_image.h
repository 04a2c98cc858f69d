// The picture a player sees, built from the machine's display state: in mode 13h the
// 320 x 200 picture memory with the DAC as its palette; in text mode the 80 x 25 cells
// drawn with a console font. Both hosts show or capture this image.
#pragma once

#include <cstdint>
#include <vector>

struct ScreenImage {
    int width = 0, height = 0;
    std::vector<uint8_t> indices;   // width x height palette indices
    uint8_t palette[256 * 3] = {};  // 8-bit red, green, blue per entry
};

// The screen as it is now, without the mouse cursor.
void captureScreen(ScreenImage& image);

// Draws the mouse driver's cursor over a captured mode 13h image, as the driver's
// overlay would appear (the picture memory itself never holds it).
void overlayMouseCursor(ScreenImage& image);

// Text mode is drawn with a console font; where none can be loaded, cells show as
// blocks, so a message is still visibly there.
bool textFontLoaded();
