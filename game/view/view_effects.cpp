// The two view effects, pixel by pixel through the screen pointer, each write paying
// the screen's bus time like any other.
#include "view_effects.h"

#include "screen_buffers.h"
#include "vga.h"
#include "view_renderer.h"

namespace {

uint8_t* screenPlane() { return memoryAt(screenPointer); }

// Every second pixel of the view, doubled across and down.
void coarseView() {
    const uint8_t* view = bufferPlane(5);
    uint8_t* screen = screenPlane();
    for (int b = 0; b < VIEW_HEIGHT / 2; ++b)
        for (int a = 0; a < VIEW_WIDTH / 2; ++a) {
            const int at = SCREEN_WIDTH * (2 * b) + VIEW_X + 2 * a;
            const uint8_t pixel = view[at];
            screen[at] = screen[at + 1] = screen[at + SCREEN_WIDTH] = screen[at + SCREEN_WIDTH + 1] = pixel;
        }
    chargeScreenBlockWrite(uint32_t(VIEW_WIDTH) * VIEW_HEIGHT);
}

// The view jolts forward: 168 x 112 from (36, 4) stretched to 175 x 119 at (32, 0) by
// repeating every 22nd column and seven chosen rows.
void bump() {
    constexpr int SOURCE_X = 36, SOURCE_Y = 4, WIDTH = 168, HEIGHT = 112, REPEAT_EVERY = 22;
    constexpr int DOUBLED_ROWS[] = {10, 20, 30, 40, 50, 60, 80};
    const uint8_t* view = bufferPlane(5);
    uint8_t* screen = screenPlane();
    uint32_t written = 0;
    int screenRow = 0;
    for (int r = 0; r < HEIGHT; ++r, ++screenRow) {
        const uint8_t* source = view + SCREEN_WIDTH * (SOURCE_Y + r) + SOURCE_X;
        uint8_t* target = screen + SCREEN_WIDTH * screenRow + VIEW_X;
        int column = 0;
        for (int c = 0; c < WIDTH; ++c) {
            target[column++] = source[c];
            if (c % REPEAT_EVERY == REPEAT_EVERY - 1 && c < WIDTH - 1) target[column++] = source[c];
        }
        written += uint32_t(column);
        bool doubled = false;
        for (int d : DOUBLED_ROWS) doubled = doubled || d == r;
        if (!doubled) continue;
        // The second copy takes the source pixels at the first copy's places; the repeated
        // columns keep what the screen showed.
        ++screenRow;
        uint8_t* second = screen + SCREEN_WIDTH * screenRow + VIEW_X;
        column = 0;
        for (int c = 0; c < WIDTH; ++c) {
            second[column++] = source[c];
            if (c % REPEAT_EVERY == REPEAT_EVERY - 1 && c < WIDTH - 1) ++column;
        }
        written += WIDTH;
    }
    chargeScreenBlockWrite(written);
}

}  // namespace

void playViewEffect(uint8_t kind) {
    if (kind == VIEW_EFFECT_COARSE) coarseView();
    if (kind == VIEW_EFFECT_BUMP) bump();
}
