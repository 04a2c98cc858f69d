// The five off-screen picture buffers, the screen, and the copies, fills and wipes
// between them. Offsets wrap in 16 bits as they did inside a segment; a byte that would
// land past the 64000-byte plane is dropped, so no caller can reach a neighbour buffer.
#include "screen_buffers.h"

#include <cstring>

#include "dos.h"
#include "ports.h"
#include "vga.h"

uint16_t sourceSegment = VGA_SEGMENT;
uint16_t targetSegment = VGA_SEGMENT;
// Set again by each program at start-up; pointing at the screen from the first moment
// keeps a stray early write off the interrupt vectors at 0000:0000.
FarPtr screenPointer{VGA_SEGMENT, 0};

int16_t scratchA = 0, scratchB = 0, scratchC = 0, loopIndex = 0, loopIndex2 = 0, scratchResult = 0;

uint16_t wipeDelay = 4;

namespace {

constexpr uint16_t PLANE_PARAGRAPHS = SCREEN_BYTES / 16;
// Where buffer n lies in `pictureBuffers`: the order 1, 2, 5, 3, 4, as the program's data
// segment placed them.
constexpr uint8_t PLACE_OF_BUFFER[PICTURE_BUFFER_COUNT + 1] = {0, 0, 1, 3, 4, 2};

bool isBuffer(ScreenBufferId buffer) { return buffer >= 1 && buffer <= PICTURE_BUFFER_COUNT; }

// Copies `h` rows of `w` bytes from offset `s` of one plane to offset `t` of another
// (or the same), left to right, both strides 320. Returns the bytes written.
uint32_t copyRows(const uint8_t* from, uint16_t s, uint8_t* to, uint16_t t, int16_t w, int16_t h,
                  bool skipZero) {
    if (w <= 0 || h <= 0) return 0;
    uint32_t written = 0;
    const uint32_t width = uint32_t(w);
    for (int16_t row = 0; row < h; ++row) {
        const bool inside = s + width <= SCREEN_BYTES && t + width <= SCREEN_BYTES;
        // A forward byte copy smears when the target starts inside its own source row;
        // a block move would not, so that case stays byte by byte.
        const bool smears = from == to && t > s && t < s + width;
        if (inside && !skipZero && !smears) {
            std::memmove(to + t, from + s, width);
            written += width;
        } else {
            for (uint32_t i = 0; i < width; ++i) {
                const uint16_t so = uint16_t(s + i), to16 = uint16_t(t + i);
                if (so >= SCREEN_BYTES || to16 >= SCREEN_BYTES) continue;
                const uint8_t v = from[so];
                if (skipZero && v == 0) continue;
                to[to16] = v;
                ++written;
            }
        }
        s = uint16_t(s + SCREEN_WIDTH);
        t = uint16_t(t + SCREEN_WIDTH);
    }
    return written;
}

void copyPlane(const uint8_t* from, uint8_t* to, bool toScreen) {
    std::memmove(to, from, SCREEN_BYTES);
    if (toScreen) chargeScreenBlockWrite(SCREEN_BYTES);
}

uint16_t rowOffset(int16_t row) { return uint16_t(int32_t(row) * SCREEN_WIDTH); }

// One row of a wipe: the same row of the buffer onto the screen.
void copyRowToScreen(const uint8_t* from, int16_t row) {
    const uint16_t offset = rowOffset(row);
    chargeScreenBlockWrite(copyRows(from, offset, bufferPlane(0), offset, int16_t(SCREEN_WIDTH), 1, false));
}

}  // namespace

uint16_t bufferSegment(ScreenBufferId buffer) {
    if (!isBuffer(buffer)) return VGA_SEGMENT;
    return uint16_t(pictureBuffers.segment + PLACE_OF_BUFFER[buffer] * PLANE_PARAGRAPHS);
}

uint8_t* bufferPlane(ScreenBufferId buffer) { return memoryAt(uint32_t(bufferSegment(buffer)) * 16); }

bool isScreenSegment(uint16_t segment) { return segment == VGA_SEGMENT; }

void setVideoMode(uint8_t mode) { videoSetMode(mode); }

void selectSourceBuffer(ScreenBufferId buffer) { sourceSegment = bufferSegment(buffer); }

void selectTargetBuffer(ScreenBufferId buffer) { targetSegment = bufferSegment(buffer); }

void copyBuffer(ScreenBufferId source, ScreenBufferId target) {
    selectSourceBuffer(source);
    selectTargetBuffer(target);
    copyPlane(bufferPlane(source), bufferPlane(target), isScreenSegment(targetSegment));
}

void showBuffer(ScreenBufferId buffer) {
    selectSourceBuffer(buffer);
    copyPlane(bufferPlane(buffer), bufferPlane(0), true);
}

void fillBuffer(uint8_t colour, ScreenBufferId buffer) {
    selectTargetBuffer(buffer);
    std::memset(bufferPlane(buffer), colour, SCREEN_BYTES);
    if (isScreenSegment(targetSegment)) chargeScreenBlockWrite(SCREEN_BYTES);
}

void copyRect(ScreenBufferId source, int16_t sx, int16_t sy, int16_t w, int16_t h, ScreenBufferId target,
              int16_t dx, int16_t dy) {
    selectSourceBuffer(source);
    selectTargetBuffer(target);
    const uint16_t s = uint16_t(int32_t(sy) * SCREEN_WIDTH + sx);
    const uint16_t t = uint16_t(int32_t(dy) * SCREEN_WIDTH + dx);
    const uint32_t written = copyRows(bufferPlane(source), s, bufferPlane(target), t, w, h, false);
    if (isScreenSegment(targetSegment)) chargeScreenBlockWrite(written);
}

void copyRectTransparent(ScreenBufferId source, int16_t sx, int16_t sy, int16_t w, int16_t h,
                         ScreenBufferId target, int16_t dx, int16_t dy) {
    selectSourceBuffer(source);
    selectTargetBuffer(target);
    const uint16_t s = uint16_t(int32_t(sy) * SCREEN_WIDTH + sx);
    const uint16_t t = uint16_t(int32_t(dy) * SCREEN_WIDTH + dx);
    // Each kept byte is a store of its own after a test, not part of a block move.
    const uint32_t written = copyRows(bufferPlane(source), s, bufferPlane(target), t, w, h, true);
    if (isScreenSegment(targetSegment)) chargeScreenSingleWrites(written);
}

void waitVerticalRetrace() {
    // Returns at once inside a retrace: the loop tests the bit, not its rising edge.
    while (!(inPort(VGA_INPUT_STATUS_PORT) & VGA_STATUS_RETRACE)) {
    }
}

void copyLineToScreen(ScreenBufferId buffer, int16_t row) {
    selectSourceBuffer(buffer);
    copyRowToScreen(bufferPlane(buffer), row);
}

void copySpanToScreen(ScreenBufferId buffer, int16_t sourceRow, int16_t targetRow, int16_t sourceColumn,
                      int16_t targetColumn, int16_t count) {
    const uint16_t s = uint16_t(int32_t(sourceRow) * SCREEN_WIDTH + sourceColumn);
    const uint16_t t = uint16_t(int32_t(targetRow) * SCREEN_WIDTH + targetColumn);
    chargeScreenBlockWrite(copyRows(bufferPlane(buffer), s, bufferPlane(0), t, count, 1, false));
}

void wipeInterlacedToScreen(ScreenBufferId buffer) {
    const uint8_t* from = bufferPlane(buffer);
    for (int16_t first = 0; first < 2; ++first)
        for (int16_t row = first; row < int16_t(SCREEN_HEIGHT); row = int16_t(row + 2)) {
            copyRowToScreen(from, row);
            dosDelay(wipeDelay);
        }
}

void wipeOutwardToScreen(ScreenBufferId buffer) {
    const uint8_t* from = bufferPlane(buffer);
    for (int16_t step = 0; step < int16_t(SCREEN_HEIGHT / 2); ++step) {
        copyRowToScreen(from, int16_t(SCREEN_HEIGHT / 2 + step));
        copyRowToScreen(from, int16_t(SCREEN_HEIGHT / 2 - 1 - step));
        dosDelay(wipeDelay);
    }
}

void wipeInwardToScreen(ScreenBufferId buffer) {
    const uint8_t* from = bufferPlane(buffer);
    for (int16_t step = 0; step < int16_t(SCREEN_HEIGHT / 2); ++step) {
        copyRowToScreen(from, step);
        copyRowToScreen(from, int16_t(SCREEN_HEIGHT - 1 - step));
        dosDelay(wipeDelay);
    }
}
