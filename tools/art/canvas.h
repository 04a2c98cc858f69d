// The painting surface of our art: a picture of palette indices with the ramps of its
// palette, and the one primitive every painter builds on: a continuous shade turned into
// a ramp entry by ordered dithering, so gradients read smooth in 256 colours.
#pragma once

#include <cstdint>
#include <vector>

#include "../writers/picture_files.h"

// A run of palette entries from dark to light.
struct Ramp {
    uint8_t first = 0;
    uint8_t count = 1;
    uint8_t at(int i) const { return uint8_t(first + (i < 0 ? 0 : i >= count ? count - 1 : i)); }
};

// The named ramps of one program's palette; every picture of a program paints with these.
struct ArtPalette {
    Palette6 rgb{};
    Ramp grey, stone, wood, skin, green, sky, red, gold, violet, fire, parchment, earth, steel, rose, water,
        leather;
    uint8_t black = 0;
    uint8_t white = 255;
};

struct Canvas {
    int width = PICTURE_WIDTH;
    int height = PICTURE_HEIGHT;
    std::vector<uint8_t> pixels;

    Canvas(int w = PICTURE_WIDTH, int h = PICTURE_HEIGHT, uint8_t fill = 0)
        : width(w), height(h), pixels(size_t(w) * size_t(h), fill) {}

    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    uint8_t get(int x, int y) const { return inside(x, y) ? pixels[size_t(y) * size_t(width) + size_t(x)] : 0; }
    void set(int x, int y, uint8_t v) {
        if (inside(x, y)) pixels[size_t(y) * size_t(width) + size_t(x)] = v;
    }
};

// Ordered-dither threshold of the 4 x 4 Bayer matrix, in [0, 1).
float bayer4(int x, int y);

// The ramp entry for a shade level in [0, 1], dithered by the pixel's place.
uint8_t ditheredShade(const Ramp& ramp, float level, int x, int y);
void shadePixel(Canvas& canvas, int x, int y, const Ramp& ramp, float level);
// As ditheredShade, but levels below the ramp's first step fade into colour 0, so a glow
// ends in the black around it without a visible rim.
uint8_t ditheredShadeFromBlack(const Ramp& ramp, float level, int x, int y);

void fillRect(Canvas& canvas, int x0, int y0, int x1, int y1, uint8_t colour);   // inclusive bounds
// Copies src into dst at (dx, dy); with skipZero, colour 0 of src stays transparent.
void blit(Canvas& dst, const Canvas& src, int dx, int dy, bool skipZero = true);
// Copies the w x h block at (sx, sy) of src to (dx, dy) of dst.
void blitPart(Canvas& dst, const Canvas& src, int sx, int sy, int w, int h, int dx, int dy, bool skipZero);

float clamp01(float v);
float smoothstep(float e0, float e1, float v);
