// Texture painters. Each derives a shade level per pixel from noise and geometry and
// leaves the choice of palette entry to the dithered ramp, so they suit any ramp.
#include "surfaces.h"

#include <algorithm>
#include <cmath>

#include "noise.h"

// Fills rectangles and ellipses of the canvas with shaded materials, bevelled edges and light. The
// painters work out a level for each pixel and pass it to shadePixel with the ramp; bevel instead
// picks ramp entries directly, for crisp lines. buttonFace and recess are built from
// verticalGradient and bevel, while lightPool reads back what was painted earlier and so has to
// run after it. Patterns are placed from the rectangle's corner, but the noise in stoneBlocks,
// roughRock and parchment follows canvas coordinates.
void verticalGradient(Canvas& canvas, Rect r, const Ramp& ramp, float top, float bottom) {
    // A rectangle one row high would divide by zero; with the floor of 1 it simply gets the top
    // level.
    const float h = float(std::max(1, r.y1 - r.y0));
    for (int y = r.y0; y <= r.y1; ++y)
        for (int x = r.x0; x <= r.x1; ++x) shadePixel(canvas, x, y, ramp, top + (bottom - top) * float(y - r.y0) / h);
}

void stoneBlocks(Canvas& canvas, Rect r, const Ramp& ramp, int blockW, int blockH, uint32_t seed, float base) {
    for (int y = r.y0; y <= r.y1; ++y) {
        const int row = (y - r.y0) / blockH, inRow = (y - r.y0) % blockH;
        // Odd rows move by half a block, so upright joints do not line up: with blockW 16, row 1
        // starts in the middle of a block.
        const int shift = (row & 1) ? blockW / 2 : 0;
        for (int x = r.x0; x <= r.x1; ++x) {
            const int col = (x - r.x0 + shift) / blockW, inCol = (x - r.x0 + shift) % blockW;
            float level;
            if (inRow == blockH - 1 || inCol == blockW - 1) {
                level = base * 0.25f;   // mortar
            } else {
                // Hashed by block, not by pixel, so the whole block shares one offset from its
                // neighbours.
                level = base + (hashNoise(col, row, seed) - 0.5f) * 0.22f;
                level += (fractalNoise(float(x) * 0.35f, float(y) * 0.35f, 3, seed + 7) - 0.5f) * 0.25f;
                if (inRow == 0 || inCol == 0) level += 0.2f;                       // lit edges
                if (inRow == blockH - 2 || inCol == blockW - 2) level -= 0.15f;    // shaded edges
                if (hashNoise(x, y, seed + 3) > 0.97f) level -= 0.15f;            // pits
            }
            shadePixel(canvas, x, y, ramp, level);
        }
    }
}

void roughRock(Canvas& canvas, Rect r, const Ramp& ramp, uint32_t seed, float base, float scale) {
    for (int y = r.y0; y <= r.y1; ++y)
        for (int x = r.x0; x <= r.x1; ++x) {
            const float fx = float(x) * 0.06f / scale, fy = float(y) * 0.06f / scale;
            const float n = fractalNoise(fx, fy, 5, seed);
            // Peaks at 1 where the noise passes through its middle value. The cut at 0.93 below
            // keeps only values within 0.035 of 0.5, which form thin winding lines.
            const float ridge = 1 - std::fabs(fractalNoise(fx * 1.7f, fy * 1.7f, 3, seed + 11) * 2 - 1);
            // Light falls on faces whose noise rises to the upper left.
            const float slope = fractalNoise(fx - 0.08f, fy - 0.08f, 4, seed) - n;
            // The slope is a small difference between two close samples, hence the large factor.
            float level = base + (n - 0.5f) * 0.5f + slope * 4.0f;
            if (ridge > 0.93f) level -= 0.25f;   // cracks
            shadePixel(canvas, x, y, ramp, level);
        }
}

void woodPlanks(Canvas& canvas, Rect r, const Ramp& ramp, int plankSize, bool horizontal, uint32_t seed, float base) {
    for (int y = r.y0; y <= r.y1; ++y)
        for (int x = r.x0; x <= r.x1; ++x) {
            const int across = horizontal ? y - r.y0 : x - r.x0;
            const int along = horizontal ? x - r.x0 : y - r.y0;
            const int plank = across / plankSize, inPlank = across % plankSize;
            float level;
            if (inPlank == plankSize - 1) {
                level = base * 0.2f;   // gap between planks
            } else {
                // A seed for each plank, so the grain does not run on across the gap into the next
                // one.
                const uint32_t ps = seed + uint32_t(plank) * 131u;
                // The phase turns fast across the plank, a cycle in about 7 pixels, and slowly
                // along it, in about 126, so the lines follow its length; the noise bends them.
                const float grain = std::sin(float(along) * 0.05f + float(inPlank) * 0.9f +
                                             fractalNoise(float(along) * 0.04f, float(inPlank) * 0.3f, 3, ps) * 6);
                level = base + (hashNoise(plank, 0, seed) - 0.5f) * 0.2f + grain * 0.09f;
                level += (valueNoise(float(along) * 0.5f, float(inPlank) * 1.5f, ps + 5) - 0.5f) * 0.12f;
                if (inPlank == 0) level += 0.15f;
                if (inPlank == plankSize - 2) level -= 0.12f;
                // A knot here and there.
                const int knotAt = int(hashNoise(plank, 1, seed) * 400);
                const float kd = std::hypot(float((along - knotAt) % 97) * 0.5f, float(inPlank - plankSize / 2));
                // Darkest in the middle, by 0.30, easing to 0.05 at the rim. Distance along the
                // plank counts half, so the knot is stretched with the grain.
                if (kd < 2.5f) level -= 0.25f * (1 - kd / 2.5f) + 0.05f;
            }
            shadePixel(canvas, x, y, ramp, level);
        }
}

void parchment(Canvas& canvas, Rect r, const Ramp& ramp, uint32_t seed) {
    const float w = float(r.x1 - r.x0), h = float(r.y1 - r.y0);
    for (int y = r.y0; y <= r.y1; ++y)
        for (int x = r.x0; x <= r.x1; ++x) {
            const float edge = std::min(std::min(float(x - r.x0), float(r.x1 - x)), std::min(float(y - r.y0), float(r.y1 - y)));
            const float rag = fractalNoise(float(x) * 0.3f, float(y) * 0.3f, 2, seed) * 3.0f;
            // The noise eats into the border by a varying depth: where rag is 2, pixels 0 and 1
            // from the edge are skipped and pixel 2 is painted.
            if (edge < rag - 0.5f) continue;
            const float stain = fractalNoise(float(x) * 0.05f, float(y) * 0.07f, 4, seed + 1);
            float level = 0.78f + (stain - 0.5f) * 0.3f;
            // Measured from the ragged edge, not the rectangle's, so the dark rim follows the
            // tears and is gone 7 pixels further in.
            level -= 0.5f * (1 - smoothstep(0, 7, edge - rag));
            level -= 0.1f * std::fabs(float(x - r.x0) / w - 0.5f) + 0.1f * std::fabs(float(y - r.y0) / h - 0.5f);
            shadePixel(canvas, x, y, ramp, level);
        }
}

void bevel(Canvas& canvas, Rect r, int width, const Ramp& ramp, bool raised) {
    for (int i = 0; i < width; ++i) {
        // Each ring further in is closer to the middle of the ramp. On a raised edge with 16
        // entries the outer ring takes entry 13 for the lit sides and 1 for the dark ones.
        const float lit = raised ? 0.92f - 0.1f * float(i) : 0.12f + 0.05f * float(i);
        const float dark = raised ? 0.12f + 0.06f * float(i) : 0.85f - 0.1f * float(i);
        for (int x = r.x0 + i; x <= r.x1 - i; ++x) {
            canvas.set(x, r.y0 + i, ramp.at(int(lit * float(ramp.count - 1))));
            canvas.set(x, r.y1 - i, ramp.at(int(dark * float(ramp.count - 1))));
        }
        // Drawn after the rows and over their ends, so the upright sides own the corners: top
        // right takes the dark shade, bottom left the lit one.
        for (int y = r.y0 + i; y <= r.y1 - i; ++y) {
            canvas.set(r.x0 + i, y, ramp.at(int(lit * float(ramp.count - 1))));
            canvas.set(r.x1 - i, y, ramp.at(int(dark * float(ramp.count - 1))));
        }
    }
}

void buttonFace(Canvas& canvas, Rect r, const Ramp& ramp, float level) {
    // The face goes first because it fills all of r and would paint over the bevel. At level 0.55
    // it runs from 0.73 at the top to 0.37 at the bottom.
    verticalGradient(canvas, r, ramp, level + 0.18f, level - 0.18f);
    bevel(canvas, r, 2, ramp, true);
}

void recess(Canvas& canvas, Rect r, const Ramp& ramp, float level) {
    // The gradient runs the other way from a button's, darker at the top, as under an overhanging
    // edge.
    verticalGradient(canvas, r, ramp, level - 0.04f, level + 0.04f);
    bevel(canvas, r, 1, ramp, false);
}

void lightPool(Canvas& canvas, float cx, float cy, float rx, float ry, const Ramp& ramp, float amount) {
    for (int y = int(cy - ry); y <= int(cy + ry); ++y)
        for (int x = int(cx - rx); x <= int(cx + rx); ++x) {
            // The ellipse may hang over the canvas edge, so this has to come before the pixel is
            // read.
            if (!canvas.inside(x, y)) continue;
            const uint8_t v = canvas.get(x, y);
            if (v < ramp.first || v >= ramp.first + ramp.count) continue;
            const float dx = (float(x) - cx) / rx, dy = (float(y) - cy) / ry, d = dx * dx + dy * dy;
            if (d >= 1) continue;
            // Turns the palette index back into a level and adds light that fades with the squared
            // distance. In a ramp of 16, entry 6 is 0.4; halfway out, d is 0.25 and an amount of
            // 0.3 lifts it to 0.625.
            const float level = float(v - ramp.first) / float(ramp.count - 1) + amount * (1 - d);
            shadePixel(canvas, x, y, ramp, level);
        }
}
