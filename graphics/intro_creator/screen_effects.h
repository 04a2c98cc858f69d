// The transitions of `intro` (and of `creator`, which uses the blinds): a picture part
// rising over a background, the logo sequence, the melt, the venetian blinds; and the
// starfield, bank-count reader and palette-entry move that no program calls.
#pragma once

#include <cstdint>

#include "address_space.h"
#include "screen_buffers.h"

struct Star {
    int16_t x;
    int16_t y;       // meltReveal keeps its column heights here
    uint8_t speed;   // 0..255; moves (speed >> 5) + 1 pixels a frame, drawn in speed >> 4
};

constexpr int STAR_COUNT = 500;
constexpr uint8_t STAR_OCCLUSION_LIMIT = 140;   // stars pass behind higher colour indices

extern Star stars[STAR_COUNT];

void risePicture(ScreenBufferId source, int16_t sx, int16_t sy, int16_t width, int16_t dx,
                 ScreenBufferId background, ScreenBufferId composition, int16_t maxHeight, int16_t startY,
                 int16_t stopY);
void showLogoSequence();
void meltReveal(ScreenBufferId buffer);
// leftward 0: the blinds move right; clearFirst > 0 blackens the buffer first.
void blindsReveal(ScreenBufferId buffer, uint8_t leftward, int8_t clearFirst);

void runStarfield();
void plotStarPixel(int16_t x, int16_t y, uint8_t colour);
// The count byte of a picture bank; -1 when the file is missing or does not open.
int16_t readBankCount(const char* fileName);
// One step of a palette rotation: entry `from` is taken out and put in at `to`.
void movePaletteEntry(uint16_t from, uint16_t to, FarPtr palette);
