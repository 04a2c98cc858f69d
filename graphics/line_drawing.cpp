// The line routine: an integer stepper whose error term starts at 0 and is compared with
// the whole longer delta, so the steps along the shorter axis come late; the puzzle and
// game-over pictures were drawn with exactly these pixels.
#include "line_drawing.h"

#include "vga.h"

namespace {

constexpr int16_t ROW_BYTES = 320;
constexpr uint32_t SCREEN_START = uint32_t(VGA_SEGMENT) * 16;

int16_t magnitude(int16_t v) { return v < 0 ? int16_t(-v) : v; }

}  // namespace

void drawLine(int16_t x0, int16_t y0, int16_t x1, int16_t y1, uint8_t colour, FarPtr plane) {
    // A 16-bit offset into the plane's segment, as the far pointer was stepped.
    uint16_t position = uint16_t(uint16_t(y0) * ROW_BYTES + uint16_t(x0));
    int16_t dy = magnitude(int16_t(y1 - y0));
    int16_t rowStep = y1 >= y0 ? ROW_BYTES : int16_t(-ROW_BYTES);
    int16_t dx = magnitude(int16_t(x1 - x0));
    int16_t columnStep = x1 >= x0 ? 1 : -1;

    int16_t longStep = columnStep, shortStep = rowStep, longDelta = dx, shortDelta = dy;
    if (dx < dy) {
        longStep = rowStep;
        shortStep = columnStep;
        longDelta = dy;
        shortDelta = dx;
    }
    int16_t error = 0;
    for (int32_t drawn = 0; drawn <= longDelta; ++drawn) {
        // Past the plane's 64000 bytes is a neighbouring buffer: such a pixel is dropped.
        if (position < SCREEN_PLANE_BYTES)
            *memoryAt(FarPtr{plane.segment, uint16_t(plane.offset + position)}) = colour;
        position = uint16_t(position + longStep);
        error = int16_t(error + shortDelta);
        if (error >= longDelta) {
            error = int16_t(error - longDelta);
            position = uint16_t(position + shortStep);
        }
    }
    uint32_t start = physicalAddress(plane);
    if (start >= SCREEN_START && start < SCREEN_START + SCREEN_PLANE_BYTES)
        chargeScreenSingleWrites(uint32_t(longDelta) + 1);
}
