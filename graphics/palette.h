// The active palette and its working copy, palette files, the DAC, the fade to black,
// and the dissolves that reveal a buffer on the screen pixel by pixel in a fixed
// pseudo-random order. Loaders only fill the palette buffers; `applyPalette` shows them.
#pragma once

#include <cstdint>

#include "screen_buffers.h"

constexpr uint16_t PALETTE_BYTES = 768;   // 256 entries of red, green, blue, each 0..63
using Palette = uint8_t[PALETTE_BYTES];

extern Palette paletteBuffer;   // the active palette, what applyPalette loads
extern Palette fadeBuffer;      // working copy of the fades; bank palettes of mode 0

// Positions a dissolve handles: one whole cycle of its generator and 1535 more.
constexpr uint32_t DISSOLVE_STEPS = 65535;

void applyPalette();
void loadPaletteFile(const char* fileName);
void dissolveToScreen(ScreenBufferId buffer);
void dissolveRectToScreen(ScreenBufferId buffer, int16_t x0, int16_t y0, int16_t x1, int16_t y1, int16_t dx,
                          int16_t dy, uint8_t skipZero);
void fadeOutPalette();

// game only (graphics/game_only/)
void blackOutPalette();
