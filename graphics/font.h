// The 8 x 8 bitmap font of every program, drawn 5 pixels wide: the ".FNT" loader, the
// glyph test, plain text and numbers into any buffer, and the two typewriter outputs
// that draw straight onto the screen column by column.
#pragma once

#include <cstdint>

#include "font_layout.h"
#include "screen_buffers.h"

constexpr uint16_t FONT_BYTES = FONT_FILE_SIZE;        // the file as it lies in memory
constexpr int16_t FONT_WIDTH = FONT_DRAWN_COLUMNS;     // drawn columns of a glyph (bits 0 to 4)
constexpr int16_t FONT_HEIGHT = FONT_GLYPH_ROWS;
constexpr int16_t GLYPH_ADVANCE = FONT_WIDTH + 1;   // every character but the blank
constexpr int16_t BLANK_ADVANCE = 3;                // the blank draws nothing

using BitmapFont = uint8_t[FONT_BYTES];   // a ".FNT" file as it lies in memory

extern BitmapFont fontBitmap;
extern uint16_t textDelay;   // milliseconds of busy wait per typewriter column and blank; 5

void loadFont(const char* fileName);
uint8_t isGlyphPixelSet(uint8_t ch, uint8_t row, uint8_t column);

// background >= 0 paints the clear pixels of each glyph cell (its low 8 bits); < 0 leaves them.
void drawText(ScreenBufferId buffer, const char* text, int16_t x, int16_t y, uint8_t colour,
              int16_t background);
void drawNumberRight(ScreenBufferId buffer, int32_t value, int16_t xRight, int16_t y, uint8_t colour,
                     int16_t background);
void drawNumber(ScreenBufferId buffer, int32_t value, int16_t x, int16_t y, uint8_t colour,
                int16_t background);
void typeText(const char* text, int16_t x, int16_t y, uint8_t colour, int16_t background);
void typeTextCentred(const char* text, int16_t x0, int16_t x1, int16_t y, uint8_t colour, int16_t background);
