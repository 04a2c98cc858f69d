// Dithered shading and the plain copies and fills of the painting surface.
#include "canvas.h"

#include <algorithm>
#include <cmath>

float bayer4(int x, int y) {
    static constexpr int MATRIX[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    // The mask also wraps negative coordinates, so -1 reads column 3. The half step keeps
    // thresholds between 1/32 and 31/32, so a fraction of 0 never rounds up.
    return (float(MATRIX[y & 3][x & 3]) + 0.5f) / 16.0f;
}

float clamp01(float v) { return v < 0 ? 0 : v > 1 ? 1 : v; }

float smoothstep(float e0, float e1, float v) {
    // e0 may exceed e1 for a falling edge, as paintFace does, but the two must differ.
    const float t = clamp01((v - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

uint8_t ditheredShade(const Ramp& ramp, float level, int x, int y) {
    const float scaled = clamp01(level) * float(ramp.count - 1);
    const int base = int(std::floor(scaled));
    const float frac = scaled - float(base);
    // With 16 entries, level 0.5 scales to 7.5, so half the pixels of each 4 x 4 tile take entry 8
    // and the rest entry 7.
    return ramp.at(frac > bayer4(x, y) ? base + 1 : base);
}

void shadePixel(Canvas& canvas, int x, int y, const Ramp& ramp, float level) {
    canvas.set(x, y, ditheredShade(ramp, level, x, y));
}

void fillRect(Canvas& canvas, int x0, int y0, int x1, int y1, uint8_t colour) {
    for (int y = std::max(0, y0); y <= std::min(canvas.height - 1, y1); ++y)
        for (int x = std::max(0, x0); x <= std::min(canvas.width - 1, x1); ++x) canvas.set(x, y, colour);
}

void blitPart(Canvas& dst, const Canvas& src, int sx, int sy, int w, int h, int dx, int dy, bool skipZero) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // get returns 0 outside src, which would overwrite dst with colour 0 when skipZero is
            // false.
            if (!src.inside(sx + x, sy + y)) continue;
            const uint8_t v = src.get(sx + x, sy + y);
            if (skipZero && v == 0) continue;
            dst.set(dx + x, dy + y, v);
        }
}

void blit(Canvas& dst, const Canvas& src, int dx, int dy, bool skipZero) {
    blitPart(dst, src, 0, 0, src.width, src.height, dx, dy, skipZero);
}

uint8_t ditheredShadeFromBlack(const Ramp& ramp, float level, int x, int y) {
    // The ramp's first entry takes the first step's place, so the fade from black runs on
    // into the ramp without skipping an entry.
    const float step = 1.0f / float(ramp.count);
    // Rescales the rest to start at 0, so both branches meet at ramp.first.
    if (level >= step) return ditheredShade(ramp, (level - step) / (1 - step), x, y);
    return level / step > bayer4(x, y) ? ramp.first : 0;
}
