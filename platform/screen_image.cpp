// Builds the player's picture from picture memory and the DAC.
#include "screen_image.h"

#include <cstddef>

#include "mouse_driver.h"
#include "text_screen.h"
#include "vga.h"

namespace {

uint8_t expandComponent(uint8_t sixBit) { return uint8_t((sixBit & 0x3F) * 255 / 63); }

// The driver's cursor works on palette indices: it clears the screen mask's pixels to 0
// and flips the cursor mask's with 15, whatever colours the program gave them.
constexpr uint8_t CURSOR_WHITE = 0x0F;

}  // namespace

void captureScreen(ScreenImage& image) {
    if (videoMode() == VIDEO_MODE_13H) {
        image.width = SCREEN_PIXELS_WIDE;
        image.height = SCREEN_PIXELS_HIGH;
        image.indices.assign(screenMemory(), screenMemory() + SCREEN_PLANE_BYTES);
        const uint8_t* dac = dacRegisters();
        for (int i = 0; i < DAC_BYTES; ++i) image.palette[i] = expandComponent(dac[i]);
        return;
    }
    renderTextScreen(image);
}

void overlayMouseCursor(ScreenImage& image) {
    if (!mouseCursorVisible() || image.width != SCREEN_PIXELS_WIDE) return;
    int hotX = mouseDriverX() / 2, hotY = mouseDriverY();
    for (int row = 0; row < 16; ++row) {
        for (int column = 0; column < 16; ++column) {
            int x = hotX + column, y = hotY + row;
            if (x >= image.width || y >= image.height) continue;
            uint16_t bit = uint16_t(0x8000 >> column);
            uint8_t& pixel = image.indices[size_t(y) * size_t(image.width) + size_t(x)];
            if (!(MOUSE_SCREEN_MASK[row] & bit)) pixel = 0;
            if (MOUSE_CURSOR_MASK[row] & bit) pixel ^= CURSOR_WHITE;
        }
    }
}
