// Text mode drawn as a picture: the 80 x 25 cells of text memory with a console font
// of the system (a PSF font from Debian's console packages), 8 x 16 pixels per cell.
// The font reader and the cell renderer are separate so they can be tested alone.
#pragma once

#include <cstdint>

#include "screen_image.h"

constexpr int TEXT_CELL_WIDTH = 8;
constexpr int TEXT_CELL_HEIGHT = 16;

// One glyph per code page 437 byte, a byte per pixel row, the leftmost pixel in bit 7.
struct TextFont {
    uint8_t glyphs[256][TEXT_CELL_HEIGHT] = {};
};

// Reads a PSF font (version 1 or 2, gzip-compressed or plain) of 8 x 16 glyphs. With a
// Unicode table each byte gets the glyph of its code page 437 character; without one
// the font is taken to be in code page 437 order. False when the file is no such font.
bool loadPsfFont(const char* path, TextFont& font);

// Draws `cells` (80 x 25 pairs of character and attribute) into a 640 x 400 image whose
// palette is `dac` (6-bit, as the DAC holds it); the attribute's low nibble is the
// foreground, bits 4-6 the background. Without a font, non-blank cells are blocks.
void renderTextCells(const uint8_t* cells, const uint8_t* dac, const TextFont* font, ScreenImage& image);

// Text memory and the DAC drawn with the system's console font (loaded once).
void renderTextScreen(ScreenImage& image);
