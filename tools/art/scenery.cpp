// Scenery painters. Heights and shades come from seeded noise, so each scene keeps its
// own hills and stones while every build paints them the same.
#include "scenery.h"

#include <algorithm>
#include <cmath>

#include "lettering.h"
#include "noise.h"
#include "shapes.h"

// Draws column, row and brightness for a star in that fixed order, so one seed gives one sky.
// Another draw inside the loop would move every later star.
void starField(Canvas& c, Rect r, int count, uint32_t seed, const ArtPalette& p) {
    ArtRandom rng(seed);
    for (int i = 0; i < count; ++i) {
        const int x = rng.range(r.x0, r.x1), y = rng.range(r.y0, r.y1);
        const int b = rng.range(6, 14);
        c.set(x, y, p.grey.at(b));
        // Bright stars get a cross of four dimmer pixels six ramp steps down: a centre of 13 has
        // arms at 7. The arms may reach one pixel outside r, and they overwrite whatever was
        // painted there.
        if (b > 12) {
            c.set(x - 1, y, p.grey.at(b - 6));
            c.set(x + 1, y, p.grey.at(b - 6));
            c.set(x, y - 1, p.grey.at(b - 6));
            c.set(x, y + 1, p.grey.at(b - 6));
        }
    }
}

void moon(Canvas& c, float cx, float cy, float radius, const Ramp& ramp) {
    fillEllipse(c, cx, cy, radius * 1.8f, radius * 1.8f, [&](int x, int y) {
        const float d = std::hypot(float(x) - cx, float(y) - cy) / radius;
        if (d < 1) {
            // The noise is sampled at canvas positions with a fixed seed, so the spots depend on
            // where the moon stands: moving it changes its face.
            const float n = fractalNoise(float(x) * 0.3f, float(y) * 0.3f, 3, 77);
            // With n at 0.5 the level runs from 0.85 at the centre to 0.75 near the rim, a slight
            // rounding that leaves the disc bright throughout.
            return int(ditheredShade(ramp, 0.95f - 0.2f * n - 0.1f * d, x, y));
        }
        return -1;
    });
}

void clouds(Canvas& c, Rect r, const Ramp& ramp, uint32_t seed, float coverage, float level) {
    for (int y = r.y0; y <= r.y1; ++y)
        for (int x = r.x0; x <= r.x1; ++x) {
            // The frequency across is about a quarter of the one down, which stretches the noise
            // into long flat banks.
            const float n = fractalNoise(float(x) * 0.012f, float(y) * 0.045f, 5, seed);
            const float edge = n - (1 - coverage);
            // With coverage 0.4 just the noise above 0.6 becomes cloud. Skipped pixels keep what
            // is under them, so the sky must be painted first.
            if (edge <= 0) continue;
            const float above = fractalNoise(float(x) * 0.012f, float(y - 3) * 0.045f, 5, seed);
            shadePixel(c, x, y, ramp, level + (above - n) * 3.0f + edge * 0.6f);
        }
}

void mountainRange(Canvas& c, int baseY, int topY, int bottomY, float frequency, const Ramp& ramp, uint32_t seed,
                   float level, float snowAbove, const Ramp* snow) {
    // The whole ridge is worked out before any painting, because a column's slope needs the
    // heights of its neighbours on both sides.
    std::vector<float> ridge(size_t(c.width));
    for (int x = 0; x < c.width; ++x) {
        const float n = fractalNoise(float(x) * frequency, 0.5f, 5, seed);
        // Folding the noise about its middle turns a smooth swell into a pointed crest: 0.5 gives
        // 1, while 0 and 1 both give 0.
        const float sharp = 1 - std::fabs(valueNoise(float(x) * frequency * 2.2f, 3.5f, seed + 9) * 2 - 1);
        // A mix of 1 puts the ridge at topY and 0 at bottomY; with rows 40 and 100, a mix of 0.5
        // lands on row 70.
        ridge[size_t(x)] = float(bottomY) - (n * 0.75f + sharp * 0.25f) * float(bottomY - topY);
    }
    for (int x = 0; x < c.width; ++x) {
        // Rows count downwards, so a positive slope is ground falling to the right, and it gets
        // the lighter shade. At the canvas edges the clamped indices measure over a shorter span.
        const float slope = ridge[size_t(std::min(x + 2, c.width - 1))] - ridge[size_t(std::max(x - 2, 0))];
        for (int y = int(ridge[size_t(x)]); y <= baseY; ++y) {
            const float depth = float(y) - ridge[size_t(x)];
            const float n = fractalNoise(float(x) * 0.08f, float(y) * 0.12f, 3, seed + 4);
            float v = level + slope * 0.05f - depth * 0.004f + (n - 0.5f) * 0.25f;
            // Noise shifts the snow line by up to about five rows so that it looks ragged: with
            // snowAbove 60 and n 0.7 the limit is 62. Snow also stays within 25 rows of the ridge,
            // so low ridges stay bare.
            if (snow && float(y) < snowAbove + (n - 0.5f) * 10 && depth < 25) {
                shadePixel(c, x, y, *snow, 0.7f + slope * 0.08f + (n - 0.5f) * 0.3f);
                continue;
            }
            shadePixel(c, x, y, ramp, v);
        }
    }
}

void mountainPeak(Canvas& c, float peakX, float peakY, float halfWidth, int baseY, const Ramp& ramp, uint32_t seed,
                  float level) {
    // The rock's height: a cone whose crest line wanders down the face, with ribs.
    const auto peakHeight = [&](float x, float y) {
        // Runs from 0 at the summit to 1 at the foot; baseY must lie below peakY, or the division
        // fails or turns the scale over.
        const float down = clamp01((y - peakY) / float(baseY - peakY));
        // The crest starts exactly at peakX and may stray up to about 35 columns to either side by
        // the foot.
        const float crest = peakX + (valueNoise(y * 0.025f, 0.5f, seed + 5) - 0.5f) * 70.0f * down;
        // Folded noise again, changing much more slowly down than across, so its ridges run down
        // the face as ribs.
        const float ribs = 1 - std::fabs(valueNoise(x * 0.045f, y * 0.012f, seed + 6) * 2 - 1);
        return -std::fabs(x - crest) / halfWidth + ribs * 0.35f * (0.3f + down);
    };
    for (int x = int(peakX - halfWidth); x <= int(peakX + halfWidth); ++x) {
        if (x < 0 || x >= c.width) continue;
        const float t = std::fabs(float(x) - peakX) / halfWidth;
        // The outline is roughened more towards the sides: up to about 3.6 rows at the summit,
        // 15.6 at the outer edges.
        const float jag = (fractalNoise(float(x) * 0.05f, 1.5f, 4, seed) - 0.5f) * 24.0f * (0.3f + t);
        // Before the jag, the flank has dropped 35 percent of the height at half width and all of
        // it at full width, so it steepens outwards.
        const float top = peakY + t * t * 0.6f * float(baseY - peakY) + t * 0.4f * float(baseY - peakY) + jag;
        for (int y = int(top); y <= baseY; ++y) {
            const float n = fractalNoise(float(x) * 0.07f, float(y) * 0.07f, 4, seed + 2);
            // The light from the left falls on whatever faces it: the main flank, and on
            // both flanks the spurs and ribs running down, so the crest wanders instead
            // of splitting the peak into a lit and a dark half.
            const float slope = (peakHeight(float(x) + 1, float(y)) - peakHeight(float(x) - 1, float(y))) * 0.5f;
            // The tanh caps the effect at 0.2 either way, so a steep rib cannot burn out or go
            // black; a slope of 0.02 already gives about 0.19.
            const float side = 0.2f * std::tanh(slope * 90.0f);
            // Dark streaks appear where the sine passes near zero, roughly every 26 columns; the
            // noise in its argument bends them.
            const float gully = std::fabs(std::sin(float(x) * 0.12f + n * 4.0f)) < 0.12f ? -0.12f : 0.0f;
            shadePixel(c, x, y, ramp, level + side + gully + (n - 0.5f) * 0.22f - (float(y) - top) * 0.002f);
        }
    }
}

// Here top and bottom are ramp levels, not rows: the shade blends from one at r.y0 to the other at
// r.y1. The minimum of 1 keeps a one-row rectangle from dividing by zero.
void meadow(Canvas& c, Rect r, const Ramp& ramp, uint32_t seed, float top, float bottom) {
    const float h = float(std::max(1, r.y1 - r.y0));
    for (int y = r.y0; y <= r.y1; ++y)
        for (int x = r.x0; x <= r.x1; ++x) {
            const float t = float(y - r.y0) / h;
            const float n = fractalNoise(float(x) * 0.05f, float(y) * 0.15f, 4, seed);
            const float blade = hashNoise(x, y, seed + 1) > 0.9f ? 0.12f : 0.0f;
            shadePixel(c, x, y, ramp, top + (bottom - top) * t + (n - 0.5f) * 0.3f + blade);
        }
}

void conifer(Canvas& c, float x, float baseY, float height, const Ramp& ramp, float level) {
    const int tiers = 4;
    for (int i = 0; i < tiers; ++i) {
        const float t0 = float(i) / float(tiers), t1 = float(i + 1) / float(tiers);
        // Tiers go from the tip down, each overlapping the one before. For height 100 on row 100,
        // the first spans rows 0 to 43.75 and the second starts at 20, so no gap shows between
        // them.
        const float top = baseY - height + t0 * height * 0.8f, bottom = baseY - height * 0.15f - (1 - t1) * height * 0.55f;
        const float half = height * (0.14f + 0.1f * t1);
        litPolygon(c, {{x, top}, {x + half, bottom}, {x - half, bottom}}, ramp, level + 0.1f, level - 0.2f);
    }
    // The trunk begins at 0.16 of the height, just above the lowest tier's edge at 0.15, so the
    // two join.
    fillRect(c, int(x - 1), int(baseY - height * 0.16f), int(x + 1), int(baseY), ramp.at(1));
}

void broadTree(Canvas& c, float x, float baseY, float height, const Ramp& leaves, const Ramp& trunk, uint32_t seed) {
    // The trunk goes first and ends at 0.55 of the height, where the leaf clumps around 0.68 can
    // cover its top.
    litCapsule(c, x, baseY, x, baseY - height * 0.55f, height * 0.06f, height * 0.04f, trunk, 0.35f);
    ArtRandom rng(seed);
    for (int i = 0; i < 7; ++i) {
        const float ox = (rng.unit() - 0.5f) * height * 0.55f, oy = (rng.unit() - 0.5f) * height * 0.35f;
        const float r = height * (0.2f + 0.08f * rng.unit());
        fillEllipse(c, x + ox, baseY - height * 0.68f + oy, r, r * 0.85f, [&](int px, int py) {
            const float n = fractalNoise(float(px) * 0.3f, float(py) * 0.3f, 2, seed);
            // Pixels left of and above a clump's centre gain light and the opposite side loses it,
            // which rounds each clump separately.
            const float lit = (x + ox - float(px)) / r * 0.2f + (baseY - height * 0.68f + oy - float(py)) / r * 0.2f;
            return int(ditheredShade(leaves, 0.4f + lit + (n - 0.5f) * 0.35f, px, py));
        });
    }
}

void house(Canvas& c, int x, int baseY, int w, int h, const ArtPalette& p, bool litWindows, uint32_t seed) {
    // The roof comes on top of h: a house with h 18 stands 30 rows tall to its ridge.
    const int roofH = h * 2 / 3;
    const int wallTop = baseY - h;
    // Timbered walls.
    for (int y = wallTop; y <= baseY; ++y)
        for (int px = x; px < x + w; ++px) {
            const float n = fractalNoise(float(px) * 0.3f, float(y) * 0.3f, 2, seed);
            shadePixel(c, px, y, p.parchment, 0.42f + (n - 0.5f) * 0.2f - float(px - x) / float(w) * 0.15f);
        }
    // The minimum step of 4 also keeps the loop from standing still when w is below 4. Posts go in
    // before windows and door, which then cover them.
    for (int px = x; px < x + w; px += std::max(4, w / 4)) fillRect(c, px, wallTop, px, baseY, p.wood.at(3));
    fillRect(c, x, wallTop, x + w - 1, wallTop, p.wood.at(3));
    fillRect(c, x, wallTop + h / 2, x + w - 1, wallTop + h / 2, p.wood.at(3));
    // Windows and a door.
    const int win = std::max(2, w / 6);
    for (int k = 0; k < 2; ++k) {
        const int wx = x + w / 5 + k * (w / 2), wy = wallTop + h / 5;
        fillRect(c, wx, wy, wx + win, wy + win, litWindows ? p.fire.at(11) : p.stone.at(2));
        if (litWindows) fillRect(c, wx + win / 2, wy, wx + win / 2, wy + win, p.wood.at(4));
    }
    fillRect(c, x + w / 2 - win / 2, baseY - h / 2 + 1, x + w / 2 + win / 2, baseY, p.wood.at(2));
    // Roof.
    litPolygon(c, {{float(x - 2), float(wallTop)}, {float(x + w / 2), float(wallTop - roofH)}, {float(x + w + 1), float(wallTop)}},
               p.red, 0.45f, 0.25f);
    // At three quarters of the width the roof slope is at half its height, so a chimney from a
    // quarter to two thirds sticks out above it. Narrow houses go without.
    if (w > 14) fillRect(c, x + w * 3 / 4 - 1, wallTop - roofH * 2 / 3, x + w * 3 / 4 + 1, wallTop - roofH / 4, p.stone.at(4));
}

void dungeonGate(Canvas& c, int cx, int baseY, int w, int h, const ArtPalette& p, bool open, float glow) {
    const int blockW = std::max(6, w / 6), blockH = std::max(4, h / 10);
    const int frame = std::max(4, w / 7);
    const float outerR = float(w) / 2 + float(frame);
    const float innerR = float(w) / 2;
    // The opening's crown lies h rows above baseY: with w 60, h 80 and baseY 150 the arch starts
    // at row 100 and its crown is at row 70.
    const float springY = float(baseY - h) + innerR;   // where the arch starts
    // Frame stones.
    for (int y = int(springY - outerR); y <= baseY; ++y)
        for (int x = int(float(cx) - outerR); x <= int(float(cx) + outerR); ++x) {
            // Below the arch start dy is held at 0, so the distance becomes the plain sideways
            // offset and the ring continues as straight jambs.
            const float dx = float(x - cx), dy = std::min(0.0f, float(y) - springY);
            const float d = std::hypot(dx, dy);
            if (d > outerR) continue;
            if (d < innerR && !(float(y) > springY && std::fabs(dx) >= innerR)) continue;
            // Voussoirs: stones radiating around the arch, courses on the jambs.
            const float angle = std::atan2(dy, dx);
            // Arch stones get numbers from -12 to 0 and jamb courses start at 40, so the two never
            // share a shade by number.
            const int stone = float(y) < springY ? int(angle * 4.0f) : (y - int(springY)) / blockH + 40;
            // Adding 100 keeps the remainder positive for the arch's negative angles; without it
            // the joint test would be uneven.
            const bool joint = float(y) < springY ? std::fabs(std::fmod(angle * 4.0f + 100.0f, 1.0f)) < 0.08f
                                                 : (y - int(springY)) % blockH == 0;
            float level = 0.5f + (hashNoise(stone, x < cx ? 0 : 1, 991) - 0.5f) * 0.25f - dx / outerR * 0.12f;
            level += (fractalNoise(float(x) * 0.3f, float(y) * 0.3f, 2, 5) - 0.5f) * 0.2f;
            if (joint) level = 0.12f;
            shadePixel(c, x, y, p.stone, level);
        }
    (void)blockW;
    // The opening.
    for (int y = int(springY - innerR); y <= baseY; ++y)
        for (int x = int(float(cx) - innerR); x <= int(float(cx) + innerR); ++x) {
            const float dx = float(x - cx), dy = std::min(0.0f, float(y) - springY);
            if (std::hypot(dx, dy) >= innerR) continue;
            if (!open) {
                // Iron-bound doors of dark planks.
                const int plank = (x - cx + 200) / std::max(3, w / 8);
                // The plank number seeds its own grain. The 200 added to the offset keeps the
                // division from rounding towards zero at the middle, which would make one plank
                // double width.
                const float grain = (fractalNoise(float(x) * 0.5f, float(y) * 0.05f, 2, uint32_t(plank)) - 0.5f) * 0.2f;
                float level = 0.3f + grain + (hashNoise(plank, 0, 3) - 0.5f) * 0.1f;
                if (x == cx) level = 0.05f;
                // Bands are counted up from baseY: with h 80 they fall on rows 150, 130, 110, 90
                // and 70. Being tested after the centre seam, they run across it.
                if ((y - baseY + h / 4) % std::max(6, h / 4) == 0) {
                    shadePixel(c, x, y, p.steel, 0.35f);
                    continue;
                }
                shadePixel(c, x, y, p.wood, level);
            } else {
                // Light is strongest at the middle of the threshold. With glow 0.8 the level there
                // is 0.85, and beside the jambs on the floor about 0.13.
                const float t = 1 - std::hypot(dx / innerR, (float(y) - float(baseY)) / float(h)) * 0.9f;
                if (glow > 0)
                    shadePixel(c, x, y, p.fire, clamp01(t) * glow + 0.05f);
                else
                    c.set(x, y, p.grey.at(0));
            }
        }
}

void torch(Canvas& c, int x, int y, int size, const ArtPalette& p, uint32_t seed) {
    litCapsule(c, float(x), float(y), float(x), float(y + size * 2), float(size) * 0.22f + 0.5f, float(size) * 0.16f + 0.5f,
               p.wood, 0.4f);
    ArtRandom rng(seed);
    for (int i = 0; i < 3; ++i) {
        // Each flame is smaller, higher and brighter than the last and painted over it. For size
        // 10 the radii are 5, 3.7 and 2.4, centred 2, 5.5 and 9 rows above y.
        const float r = float(size) * (0.5f - 0.13f * float(i));
        const float oy = -float(size) * 0.35f * float(i) - float(size) * 0.2f;
        fillEllipse(c, float(x) + (rng.unit() - 0.5f) * 2.0f, float(y) + oy, r * 0.7f, r * 1.2f, [&](int px, int py) {
            return int(ditheredShade(p.fire, 0.45f + 0.2f * float(i) + 0.2f * (1 - std::fabs(float(px - x)) / r), px, py));
        });
    }
}

void storyScroll(Canvas& c, Rect r, const std::vector<std::string>& lines, const ArtPalette& p, uint32_t seed,
                 bool heading) {
    parchment(c, r, p.parchment, seed);
    // Rolled ends at the top and bottom.
    for (int k = 0; k < 2; ++k) {
        // Kept inside r: the scenes cut the scroll out by exactly that rectangle.
        const float cy = k == 0 ? float(r.y0) + 3.0f : float(r.y1) - 2.0f;
        litCapsule(c, float(r.x0) + 3.5f, cy, float(r.x1) - 2.5f, cy, 2.8f, 2.8f, p.parchment, 0.55f, 0.4f);
    }
    const int lineH = 10;
    // The last line needs no gap after it, hence the 3 taken off: three lines make 27 rows, which
    // in rows 0 to 59 start at 16. Text is not wrapped or limited, so too many lines begin above
    // r.
    const int blockH = int(lines.size()) * lineH - 3;
    int y = (r.y0 + r.y1 + 1 - blockH) / 2;
    LetterStyle ink;
    ink.colour = p.wood.at(1);
    for (size_t i = 0; i < lines.size(); ++i) {
        LetterStyle s = ink;
        if (heading && i == 0) s.colour = p.red.at(5);
        drawLetteringCentred(c, r.x0, r.x1, y, lines[i], s);
        y += lineH;
    }
}
