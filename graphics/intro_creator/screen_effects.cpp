// The effects run as fast as their copies allow, with no delay between frames: their
// pace comes from the cost the machine model charges for each write into picture
// memory, as it came from the VGA bus on a PC of the time.
#include "screen_effects.h"

#include <cstring>

#include "dos.h"
#include "mouse.h"
#include "music.h"
#include "palette.h"
#include "pictures.h"
#include "random.h"
#include "vga.h"

// Full-screen transitions and a starfield, drawn by copying picture buffers or single pixels to
// buffer 0, the screen. risePicture builds each frame in a composition buffer before showing it,
// and showLogoSequence chains it with picture loads, dissolves and fades. The stars array is
// shared: meltReveal overwrites y in its first 320 entries, so runStarfield restarts every star
// before it draws.
Star stars[STAR_COUNT] = {};

namespace {

constexpr int16_t MELT_COLUMNS = 320;
constexpr int BLIND_COUNT = 16;
constexpr int16_t BLIND_WIDTH = 20;
constexpr uint16_t PALETTE_ENTRY_BYTES = 3;

void restartStar(Star& star) {
    star.x = 319;
    star.y = randomBelow(200);
    star.speed = uint8_t(randomBelow(256));
}

}  // namespace

// Each frame starts from a fresh background, so the moving part leaves no trail. With startY 199,
// stopY 64 and maxHeight 40, the part grows from one row at y 199 to 40 rows at y 160, its lower
// edge staying on row 199, then moves up whole. The last frame is at y 65, as stopY itself is not
// drawn.
void risePicture(ScreenBufferId source, int16_t sx, int16_t sy, int16_t width, int16_t dx,
                 ScreenBufferId background, ScreenBufferId composition, int16_t maxHeight, int16_t startY,
                 int16_t stopY) {
    int16_t height = 1;
    int16_t y = startY;
    do {
        copyBuffer(background, composition);
        copyRectTransparent(source, sx, sy, width, height, composition, dx, y);
        copyBuffer(composition, 0);
        if (height < maxHeight) ++height;
        --y;
    } while (y > stopY);
}

void showLogoSequence() {
    loadPcxPicture(5, 1, "KVT1.QXP", 1);
    applyPalette();
    copyBuffer(1, 0);
    waitScaled(1000);
    fadeOutPalette();
    // The faded picture's pixels are still in screen memory; without this clear the next
    // applyPalette would show them again in the new colours.
    fillBuffer(0, 0);

    loadPcxPicture(5, 1, "KVT0.QXP", 1);
    fillBuffer(0, 2);
    // Loaded without its palette, so the colours of the picture in buffer 1 stay active; both
    // rises below take their parts from that buffer.
    loadPcxPicture(5, 3, "KVT2.QXP", 0);
    applyPalette();
    dissolveToScreen(2);
    risePicture(1, 0, 0, 320, 0, 2, 4, 40, 199, 64);

    waitScaled(2000);
    dissolveToScreen(3);
    risePicture(1, 0, 155, 100, 135, 3, 4, 16, 199, 130);

    waitScaled(1000);
    fadeOutPalette();
    fillBuffer(0, 0);
}

void meltReveal(ScreenBufferId buffer) {
    // The columns are counted on the shared loopIndex, which callers may not rely on.
    for (loopIndex = 0; loopIndex < MELT_COLUMNS; ++loopIndex) stars[loopIndex].y = int16_t(1 + randomBelow(5));
    bool unfinished = true;
    while (unfinished) {
        unfinished = false;
        for (loopIndex = 0; loopIndex < MELT_COLUMNS; ++loopIndex) {
            int16_t& height = stars[loopIndex].y;
            height = int16_t(height + randomBelow(5));
            // The clamp keeps the copy within the picture's rows and lets the loop end once all
            // columns are full height.
            if (height > SCREEN_HEIGHT) height = SCREEN_HEIGHT;
            copyRect(buffer, loopIndex, 0, 1, height, 0, loopIndex, 0);
            if (height < SCREEN_HEIGHT) unfinished = true;
        }
    }
}

void blindsReveal(ScreenBufferId buffer, uint8_t leftward, int8_t clearFirst) {
    // This erases the source itself, so the blinds then wipe the screen to colour 0.
    if (clearFirst > 0) fillBuffer(0, buffer);
    int16_t column[BLIND_COUNT];
    // Rightward blinds start at columns 0, 20 to 300, leftward ones at 319, 299 to 19; twenty
    // one-column steps then cover all 320 columns.
    for (int k = 0; k < BLIND_COUNT; ++k)
        column[k] = int16_t(leftward == 0 ? BLIND_WIDTH * k : SCREEN_WIDTH - 1 - BLIND_WIDTH * k);
    const int16_t step = leftward == 0 ? 1 : -1;
    for (int16_t s = 0; s < BLIND_WIDTH; ++s) {
        waitVerticalRetrace();
        for (int16_t& c : column) {
            copyRect(buffer, c, 0, 1, int16_t(SCREEN_HEIGHT), 0, c, 0);
            c = int16_t(c + step);
        }
    }
}

void plotStarPixel(int16_t x, int16_t y, uint8_t colour) {
    const uint16_t offset = uint16_t(SCREEN_WIDTH * uint16_t(y) + uint16_t(x));
    uint8_t* pixel = memoryAt(FarPtr{screenPointer.segment, uint16_t(screenPointer.offset + offset)});
    // Erasing passes this test too, so higher indices survive both calls, while lower ones under a
    // star's path end up 0.
    if (*pixel > STAR_OCCLUSION_LIMIT) return;
    *pixel = colour;
    chargeScreenSingleWrites(1);
}

void runStarfield() {
    for (Star& star : stars) restartStar(star);
    do {
        keepMusicPlaying();
        waitVerticalRetrace();
        for (Star& star : stars) {
            plotStarPixel(star.x, star.y, 0);
            star.x = int16_t(star.x - ((star.speed >> 5) + 1));
            // Restarting before the draw keeps x from going negative in the offset calculation.
            if (star.x < 0) restartStar(star);
            plotStarPixel(star.x, star.y, uint8_t(star.speed >> 4));
        }
        mouseButtons = readMouseButtons();
    } while (mouseButtons == 0);
    // Waiting for the release keeps this click from being read as a new one by the caller.
    do mouseButtons = readMouseButtons();
    while (mouseButtons != 0);
}

int16_t readBankCount(const char* fileName) {
    if (!dosFileExists(fileName)) return -1;
    DosFile* file = dosOpen(fileName, DosOpenMode::Read);
    if (!file) return -1;
    uint8_t count = 0;
    dosRead(file, &count, 1);   // an empty file leaves 0
    dosClose(file);
    return count;
}

// Moving entry 2 to 5 shifts entries 3 to 5 down by one, 9 bytes, then writes the saved entry at
// 5. Neither index is checked, so the caller keeps both inside the palette.
void movePaletteEntry(uint16_t from, uint16_t to, FarPtr palette) {
    if (from == to) return;
    uint8_t* entries = memoryAt(palette);
    uint8_t taken[PALETTE_ENTRY_BYTES];
    std::memcpy(taken, entries + from * PALETTE_ENTRY_BYTES, PALETTE_ENTRY_BYTES);
    // The entries between close the gap at `from` and open one at `to`.
    if (from < to)
        std::memmove(entries + from * PALETTE_ENTRY_BYTES, entries + (from + 1) * PALETTE_ENTRY_BYTES,
                     size_t(to - from) * PALETTE_ENTRY_BYTES);
    else
        std::memmove(entries + (to + 1) * PALETTE_ENTRY_BYTES, entries + to * PALETTE_ENTRY_BYTES,
                     size_t(from - to) * PALETTE_ENTRY_BYTES);
    std::memcpy(entries + to * PALETTE_ENTRY_BYTES, taken, PALETTE_ENTRY_BYTES);
}
