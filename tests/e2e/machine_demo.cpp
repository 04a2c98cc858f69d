// Draws colour bars in mode 13h, waits for a left click polling the mouse driver at the
// retrace, marks the click, waits for a key, and says goodbye on the text console.
#include <cstring>

#include "address_space.h"
#include "dos.h"
#include "mouse_driver.h"
#include "ports.h"
#include "vga.h"

namespace {

void waitRetrace() {
    while (!(inPort(VGA_INPUT_STATUS_PORT) & VGA_STATUS_RETRACE)) {
    }
}

MouseRegisters mouse(uint16_t function) {
    MouseRegisters r;
    r.ax = function;
    mouseInterrupt(r);
    return r;
}

}  // namespace

int programMain(int, char**) {
    videoSetMode(VIDEO_MODE_13H);
    uint8_t palette[DAC_BYTES];
    for (int i = 0; i < DAC_ENTRIES; ++i) {
        palette[i * 3] = uint8_t(i / 4);
        palette[i * 3 + 1] = uint8_t(63 - i / 4);
        palette[i * 3 + 2] = uint8_t((i * 7) % 64);
    }
    videoSetDacBlock(0, DAC_ENTRIES, palette);
    uint8_t* screen = screenMemory();
    for (int y = 0; y < SCREEN_PIXELS_HIGH; ++y)
        std::memset(screen + y * SCREEN_PIXELS_WIDE, y + 16, SCREEN_PIXELS_WIDE);
    chargeScreenBlockWrite(SCREEN_PLANE_BYTES);

    mouse(MOUSE_RESET);
    mouse(MOUSE_SHOW_CURSOR);
    MouseRegisters r;
    do {
        waitRetrace();
        r = mouse(MOUSE_GET_POSITION);
    } while (!(r.bx & MOUSE_LEFT));
    int x = r.cx / 2, y = r.dx;
    for (int dy = 0; dy < 10 && y + dy < SCREEN_PIXELS_HIGH; ++dy)
        for (int dx = 0; dx < 10 && x + dx < SCREEN_PIXELS_WIDE; ++dx) screen[(y + dy) * SCREEN_PIXELS_WIDE + x + dx] = 255;
    chargeScreenSingleWrites(100);

    int key = dosGetch();
    dosTextMode();
    dosGotoXY(1, 2);
    dosPrintf("TASTE %d GEDR\x9A" "CKT.", key);
    return 0;
}
