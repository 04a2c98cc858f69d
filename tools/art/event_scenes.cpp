// The event pictures of the later halls over the view ("RE3".."RE6.QXB", 176 x 120, colour
// 0 transparent so the corridor shows around them): the crown on its pedestal, a fallen
// adventurer with his last letter, the halls of the mountain carved in a wall, and the
// dragon's hoard. Only the colours every level shares.
#include <array>
#include <cmath>

#include "closeup_kit.h"
#include "ending_pictures.h"
#include "event_art.h"
#include "lettering.h"
#include "noise.h"
#include "palettes.h"
#include "shapes.h"

namespace {

const ArtPalette& P() { return gamePalette(); }

constexpr int W = 176, H = 120;
constexpr float CX = 88;

// A shadow on the floor the view shows through: every other pixel painted black.
void floorShadow(Canvas& c, float cx, float cy, float rx, float ry) {
    fillEllipse(c, cx, cy, rx, ry, [&](int x, int y) {
        const float d = std::hypot((float(x) - cx) / rx, (float(y) - cy) / ry);
        return bayer4(x, y) < 0.9f - d * 0.7f ? int(GAME_CONTOUR) : -1;
    });
}

// A bone from (x0, y0) to (x1, y1), knobbed at both ends.
void bone(Canvas& c, const ArtPalette& p, float x0, float y0, float x1, float y1, float r, float level = 0.6f) {
    litCapsule(c, x0, y0, x1, y1, r, r * 0.8f, p.parchment, level, 0.4f);
    for (const auto& e : {Point{x0, y0}, Point{x1, y1}}) {
        const float dx = (x1 - x0), dy = (y1 - y0), len = std::max(1.0f, std::hypot(dx, dy));
        const float ox = -dy / len * r * 0.8f, oy = dx / len * r * 0.8f;
        litEllipse(c, e.x + ox, e.y + oy, r * 1.05f, r * 1.05f, p.parchment, level + 0.05f, 0.4f);
        litEllipse(c, e.x - ox, e.y - oy, r * 1.05f, r * 1.05f, p.parchment, level, 0.4f);
    }
}

// A skull turned a little to the left, its jaw hanging.
void skull(Canvas& c, const ArtPalette& p, float x, float y, float r, float tilt) {
    litEllipse(c, x, y, r, r * 1.05f, p.parchment, 0.62f, 0.45f);
    litPolygon(c, {{x - r * 0.7f + tilt, y + r * 0.5f}, {x + r * 0.7f + tilt, y + r * 0.5f},
                   {x + r * 0.5f + tilt * 1.4f, y + r * 1.35f}, {x - r * 0.5f + tilt * 1.4f, y + r * 1.35f}},
               p.parchment, 0.55f, 0.35f);
    for (int side = -1; side <= 1; side += 2)
        fillEllipse(c, x + float(side) * r * 0.38f + tilt * 0.5f, y + r * 0.12f, r * 0.26f, r * 0.3f, solid(GAME_CONTOUR));
    fillPolygon(c, {{x + tilt * 0.7f, y + r * 0.38f}, {x - r * 0.12f + tilt * 0.7f, y + r * 0.62f},
                    {x + r * 0.12f + tilt * 0.7f, y + r * 0.62f}}, solid(GAME_CONTOUR));
    for (int k = -3; k <= 3; ++k) {
        const int tx = int(x + tilt * 1.1f + float(k) * r * 0.15f), ty = int(y + r * 0.85f);
        drawLine(c, tx, ty, tx, ty + int(r * 0.22f), GAME_CONTOUR);
    }
}

// Gold coins heaped up to the top line ridge(x); nearer coins lie lower and larger.
void coinHeap(Canvas& c, const ArtPalette& p, float (*ridge)(float), uint32_t seed) {
    paintArea(c, 0, 0, W - 1, H - 1, [&](int x, int y) {
        const float top = ridge(float(x));
        if (float(y) < top) return -1;
        const float n = fractalNoise(float(x) * 0.25f, float(y) * 0.35f, 2, seed);
        const float under = clamp01((float(y) - top) / 30);
        return int(ditheredShade(p.gold, 0.42f - 0.12f * (float(x) - CX) / CX - 0.18f * under + (n - 0.5f) * 0.3f, x, y));
    });
    ArtRandom rng(seed);
    for (int k = 0; k < 260; ++k) {
        const float x = float(rng.range(2, W - 3)), top = ridge(x);
        if (top >= H - 2) continue;
        const float y = top + 1 + rng.unit() * (float(H) - top);
        const float r = 1.8f + (y - 40) / 40;
        fillEllipse(c, x, y, r + 0.6f, r * 0.55f + 0.3f, [&](int px, int py) {
            const float u = (float(px) + 0.5f - x) / (r + 0.6f), v = (float(py) + 0.5f - y) / (r * 0.55f + 0.3f);
            if (u * u + v * v > 1) return -1;
            if (u * u + v * v > 0.55f) return int(p.gold.at(v > 0 ? 3 : 9));
            return int(ditheredShade(p.gold, 0.68f - 0.25f * u - 0.2f * v, px, py));
        });
    }
}

void glint(Canvas& c, int x, int y, int size) {
    for (int k = -size; k <= size; ++k) {
        c.set(x + k, y, GAME_WHITE);
        c.set(x, y + k, GAME_WHITE);
    }
}

float hoardRidge(float x) {
    const float u = (x - CX) / 96;
    return 52 + 60 * u * u + 6 * std::sin(x * 0.13f) + 3 * std::sin(x * 0.41f);
}

}  // namespace

Canvas paintCrownOnPedestal() {
    const ArtPalette& p = P();
    Canvas c(W, H, 0);
    floorShadow(c, CX, 114, 52, 6);
    // The stepped base, the column and its capital, lit from above by what they carry.
    const auto stoneFace = [&](float x0, float x1, int y0, int y1, float top, float bottom) {
        paintArea(c, int(x0), y0, int(x1), y1, [&](int x, int y) {
            const float u = (float(x) + 0.5f - (x0 + x1) / 2) / ((x1 - x0) / 2);
            const float n = fractalNoise(float(x) * 0.2f, float(y) * 0.2f, 2, 71);
            const float t = float(y - y0) / float(std::max(1, y1 - y0));
            return int(ditheredShade(p.grey, top + (bottom - top) * t + surfaceLevel(u * 0.95f, 0, -0.25f, 0.45f) + (n - 0.5f) * 0.1f, x, y));
        });
    };
    stoneFace(40, 136, 106, 115, 0.38f, 0.22f);
    stoneFace(50, 126, 98, 105, 0.44f, 0.28f);
    stoneFace(70, 106, 64, 97, 0.5f, 0.22f);
    for (int k = 0; k < 5; ++k) drawLine(c, 75 + k * 7, 66, 75 + k * 7, 96, p.grey.at(5));   // flutes
    stoneFace(60, 116, 56, 63, 0.62f, 0.4f);
    // The red cushion and the crown on it.
    litEllipse(c, CX, 53, 26, 6, p.red, 0.42f, 0.4f);
    drawCrown(c, CX, 50, 54, p);
    // Its light: rays and motes about it, only dots, so the hall shows between them.
    crownGlow(c, CX, 36, 66, p, true);
    ArtRandom rng(72);
    for (int k = 0; k < 26; ++k) {
        const int x = rng.range(36, 140), y = rng.range(2, 60);
        if (!c.get(x, y)) c.set(x, y, p.gold.at(rng.range(11, 15)));
    }
    glint(c, 66, 24, 3);
    glint(c, 112, 30, 2);
    outlineSprite(c, GAME_CONTOUR);
    return c;
}

Canvas paintFallenAdventurer() {
    const ArtPalette& p = P();
    Canvas c(W, H, 0);
    floorShadow(c, CX, 110, 72, 10);
    // His cloak, rotted, spread under him; his sword lies where it fell.
    fillPolygon(c, {{62, 60}, {108, 58}, {140, 114}, {36, 116}}, [&](int x, int y) {
        const float n = fractalNoise(float(x) * 0.1f, float(y) * 0.12f, 3, 81);
        if (n < 0.42f && (y > 96 || x < 56 || x > 124)) return -1;   // rotted through
        return int(ditheredShade(p.leather, 0.2f + (n - 0.5f) * 0.25f - 0.001f * float(y), x, y));
    });
    litCapsule(c, 120, 116, 170, 98, 1.8f, 1.2f, p.grey, 0.5f, 0.45f);
    litCapsule(c, 116, 118, 124, 110, 3, 3, p.red, 0.18f, 0.3f);   // rusted guard
    litCapsule(c, 110, 119, 118, 116, 1.8f, 1.8f, p.leather, 0.3f, 0.3f);
    // A dented helmet beside him.
    litEllipse(c, 30, 104, 13, 10, p.grey, 0.36f, 0.45f);
    fillRect(c, 17, 106, 43, 114, 0);
    litCapsule(c, 17, 106, 43, 106, 2, 2, p.grey, 0.3f, 0.4f);
    // The skeleton slumped against the wall: legs out, spine bent, head fallen aside.
    bone(c, p, 82, 92, 56, 96, 3.2f);     // thighs
    bone(c, p, 96, 92, 122, 98, 3.2f);
    bone(c, p, 56, 97, 48, 114, 2.6f);    // shins
    bone(c, p, 122, 99, 132, 114, 2.6f);
    litEllipse(c, 45, 116, 6, 3, p.parchment, 0.5f, 0.4f);
    litEllipse(c, 135, 116, 6, 3, p.parchment, 0.5f, 0.4f);
    litEllipse(c, CX, 90, 14, 7, p.parchment, 0.5f, 0.45f);        // pelvis
    fillEllipse(c, CX - 5, 90, 3, 3, solid(GAME_CONTOUR));
    fillEllipse(c, CX + 5, 90, 3, 3, solid(GAME_CONTOUR));
    for (int k = 0; k < 7; ++k) litEllipse(c, CX - 2 - float(k) * 0.6f, 82 - float(k) * 4.5f, 3, 2.2f, p.parchment, 0.55f, 0.4f);
    for (int k = 0; k < 6; ++k) {   // ribs, curving round from the spine
        const float ry = 56 + float(k) * 4.2f, half = 17 - std::fabs(float(k) - 2) * 1.6f;
        for (int side = -1; side <= 1; side += 2)
            for (float t = 0.1f; t <= 1; t += 0.04f) {
                const float rx = CX - 5 + float(side) * half * std::sin(t * 1.6f);
                const float yy = ry + 5 * t * t;
                litEllipse(c, rx, yy, 1.4f, 1.2f, p.parchment, 0.6f - 0.15f * t * float(side), 0.3f);
            }
    }
    litCapsule(c, CX - 26, 54, CX + 14, 52, 2.2f, 2.2f, p.parchment, 0.6f, 0.4f);   // collarbones
    skull(c, p, CX - 16, 40, 11, -2.5f);
    // The left arm hangs to the floor; the right lies in his lap, the letter in its hand.
    bone(c, p, CX - 27, 55, CX - 36, 77, 2.4f);
    bone(c, p, CX - 36, 78, CX - 40, 100, 2.0f);
    for (int f = 0; f < 4; ++f) drawLine(c, int(CX) - 42 + f * 2, 102, int(CX) - 44 + f * 3, 108, p.parchment.at(6));
    bone(c, p, CX + 15, 53, CX + 28, 72, 2.4f);
    bone(c, p, CX + 28, 73, CX + 24, 88, 2.0f);
    // The letter, its seal broken, a few lines of a hand that trembled.
    fillPolygon(c, {{CX + 14, 70}, {CX + 44, 64}, {CX + 50, 92}, {CX + 20, 98}}, [&](int x, int y) {
        const float u = (float(x) - CX - 14) / 36;
        return int(ditheredShade(p.grey, 0.9f - 0.15f * u - 0.004f * float(y - 64), x, y));
    });
    for (int k = 0; k < 6; ++k) {
        const int y0 = 74 + k * 3;
        drawLine(c, int(CX) + 20 + k / 2, y0, int(CX) + 42 - (k == 5 ? 10 : 0) + k / 2, y0 - 6 + (k == 5 ? 2 : 0), p.sky.at(3));
    }
    litEllipse(c, CX + 44, 88, 3.4f, 3, p.red, 0.5f, 0.4f);
    for (int f = 0; f < 4; ++f) drawLine(c, int(CX) + 24, 88, int(CX) + 18 + f * 3, 80 + f, p.parchment.at(6));
    outlineSprite(c, GAME_CONTOUR);
    return c;
}

Canvas paintCarvedMap() {
    const ArtPalette& p = P();
    Canvas c(W, H, 0);
    // A smoothed slab let into the wall, its edges broken.
    const auto onSlab = [](int x, int y) {
        const float n = fractalNoise(float(x) * 0.08f, float(y) * 0.08f, 3, 91) * 8;
        return x > 8 + n && x < W - 9 - n * 0.8f && y > 4 + n * 0.6f && y < H - 5 - n * 0.7f;
    };
    paintArea(c, 0, 0, W - 1, H - 1, [&](int x, int y) {
        if (!onSlab(x, y)) return -1;
        const float n = fractalNoise(float(x) * 0.12f, float(y) * 0.12f, 4, 92);
        const float crack = std::fabs(fractalNoise(float(x) * 0.03f, float(y) * 0.05f, 3, 93) - 0.5f) < 0.012f ? -0.15f : 0;
        return int(ditheredShade(p.grey, 0.36f + (n - 0.5f) * 0.22f + crack - 0.0008f * float(x), x, y));
    });
    // Grooves cut into it: dark, their lower edge catching the light.
    Canvas marks(W, H, 0);
    const auto groove = [&](int x0, int y0, int x1, int y1) { drawLine(marks, x0, y0, x1, y1, 1); };
    // The mountain cut open, its halls one above the other, the stairs between them.
    groove(88, 10, 22, 104);
    groove(88, 10, 154, 104);
    groove(22, 104, 154, 104);
    const int rows[] = {30, 44, 58, 72, 86, 98};
    for (int k = 0; k < 6; ++k) {
        const int y = rows[k];
        const int half = int(float(y - 10) * 66.0f / 94.0f) - 4;
        groove(88 - half, y, 88 + half, y);
        // Rooms along each hall and a stair to the next.
        ArtRandom rng(uint32_t(94 + k));
        for (int r = 0; r < 1 + k / 2; ++r) {
            const int rx = 88 - half + 6 + rng.range(0, std::max(1, 2 * half - 20)), rw = rng.range(6, 12);
            groove(rx, y, rx, y - 6);
            groove(rx, y - 6, rx + rw, y - 6);
            groove(rx + rw, y - 6, rx + rw, y);
        }
        if (k < 5) {
            const int sx = (k % 2 ? 88 - half / 2 : 88 + half / 2);
            for (int s = 0; s < 3; ++s) {
                groove(sx + s * 3, y + s * 4, sx + s * 3 + 3, y + s * 4);
                groove(sx + s * 3 + 3, y + s * 4, sx + s * 3 + 3, y + s * 4 + 4);
            }
        }
    }
    // The crown's hall at the root of the mountain, and the gate on its flank.
    for (const auto& l : {std::array<int, 4>{80, 101, 84, 95}, {84, 95, 88, 99}, {88, 99, 92, 95}, {92, 95, 96, 101}})
        groove(l[0], l[1], l[2], l[3]);
    groove(130, 72, 138, 72);
    groove(130, 72, 130, 66);
    groove(138, 72, 138, 66);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            if (!marks.get(x, y) || !c.get(x, y)) continue;
            c.set(x, y, p.grey.at(2));
            if (c.get(x + 1, y + 1) && !marks.get(x + 1, y + 1)) c.set(x + 1, y + 1, p.grey.at(10));
        }
    // The words over it, worn with age.
    LetterStyle s;
    s.colour = p.grey.at(2);
    s.shadow = p.grey.at(10);
    drawLettering(c, 12, 10, "QOR", s);
    drawLettering(c, W - 40, 10, "XVI", s);
    outlineSprite(c, GAME_CONTOUR);
    return c;
}

Canvas paintDragonHoard() {
    const ArtPalette& p = P();
    Canvas c(W, H, 0);
    coinHeap(c, p, hoardRidge, 101);
    // A great goblet and a chest's lid half sunk in the gold.
    litPolygon(c, {{20, 70}, {40, 70}, {36, 84}, {24, 84}}, p.gold, 0.75f, 0.45f);
    litCapsule(c, 30, 84, 30, 94, 2, 2, p.gold, 0.6f, 0.45f);
    litEllipse(c, 30, 70, 10, 3, p.gold, 0.5f, 0.5f);
    litEllipse(c, 30, 80, 2.5f, 2.5f, p.red, 0.6f, 0.4f);
    fillPolygon(c, {{122, 62}, {160, 58}, {166, 76}, {126, 82}}, [&](int x, int y) {
        const bool band = (x - 122) % 12 < 2;
        return int(ditheredShade(band ? p.grey : p.wood, (band ? 0.5f : 0.32f) - 0.004f * float(y - 58), x, y));
    });
    // A knight's bones on the heap: skull, ribs and a sword stuck upright.
    litCapsule(c, 112, 16, 108, 70, 2.2f, 2.2f, p.grey, 0.6f, 0.45f);
    litCapsule(c, 100, 26, 122, 24, 2.5f, 2.5f, p.gold, 0.55f, 0.45f);
    litCapsule(c, 112, 8, 112, 22, 2.2f, 2.2f, p.leather, 0.35f, 0.3f);
    litEllipse(c, 112, 6, 3.2f, 3.2f, p.gold, 0.6f, 0.45f);
    skull(c, p, 64, 52, 10, 2);
    bone(c, p, 76, 70, 98, 64, 2.6f);
    bone(c, p, 40, 62, 58, 70, 2.4f);
    for (int k = 0; k < 4; ++k)
        for (float t = 0; t < 1; t += 0.05f)
            litEllipse(c, 82 + float(k) * 5 + t * 2, 72 + std::sin(t * 3.1f) * -8, 1.3f, 1.3f, p.parchment, 0.6f, 0.3f);
    // Gems strewn over the gold.
    ArtRandom rng(102);
    const Ramp* gems[] = {&p.red, &p.sky, &p.green, &p.violet};
    for (int k = 0; k < 16; ++k) {
        const float x = float(rng.range(10, W - 10)), y = hoardRidge(x) + 4 + rng.unit() * 40;
        if (y > H - 4) continue;
        const float r = 2 + rng.unit() * 1.5f;
        litPolygon(c, {{x, y - r}, {x + r, y}, {x, y + r}, {x - r, y}}, *gems[k % 4], 0.75f, 0.35f);
    }
    for (const auto& g : {Point{46, 84}, Point{98, 56}, Point{140, 92}, Point{70, 104}, Point{28, 72}, Point{155, 80}})
        glint(c, int(g.x), int(g.y), 2);
    outlineSprite(c, GAME_CONTOUR);
    return c;
}
