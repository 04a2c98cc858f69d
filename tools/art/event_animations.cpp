// The event animations' full screens ("RP1".."RP3.QXP"): the great chasm with its narrow
// bridge and the shadows rising from below, the throne hall of the old kings in shafts of
// light, and Morgrath rising before the crown. The game shows each after a black screen
// under the picture's own palette: the intro's, whose story they go on telling.
#include <cmath>

#include "closeup_kit.h"
#include "ending_pictures.h"
#include "event_art.h"
#include "modal_pictures.h"
#include "noise.h"
#include "palettes.h"
#include "shapes.h"

namespace {

constexpr int SW = 320, SH = 200;

// A shadow rising from the depths: a flame-like shape of dark violet, brighter at its
// rim, two pale eyes near its top; below it melts into the dark.
void risingShade(Canvas& c, const ArtPalette& p, float cx, float top, float halfW, float height, uint32_t seed) {
    paintArea(c, int(cx - halfW * 1.4f), int(top), int(cx + halfW * 1.4f), int(top + height), [&](int x, int y) {
        const float v = (float(y) - top) / height;
        const float sway = (fractalNoise(float(y) * 0.05f, 0, 2, seed) - 0.5f) * halfW * 0.8f;
        const float half = halfW * std::sqrt(clamp01(v * 4)) * (1 - 0.3f * v);
        const float u = (float(x) - cx - sway * v) / std::max(1.0f, half);
        const float edge = (fractalNoise(float(x) * 0.1f, float(y) * 0.06f, 2, seed + 1) - 0.5f) * 0.5f;
        if (std::fabs(u) > 1 + edge) return -1;
        const float rim = smoothstep(0.5f, 1.0f, std::fabs(u));
        const float level = (0.1f + 0.28f * rim) * (1 - v * v);
        if (bayer4(x, y) < v * v * 0.8f) return -1;
        return int(ditheredShadeFromBlack(p.violet, level, x, y));
    });
    for (int side = -1; side <= 1; side += 2) {
        const float ex = cx + float(side) * halfW * 0.32f, ey = top + height * 0.12f;
        fillEllipse(c, ex, ey, 2.2f, 1.3f, solid(p.sky.at(13)));
        c.set(int(ex), int(ey), p.white);
    }
}

}  // namespace

const ArtPalette& eventAnimationPalette() { return introPalette(); }

Canvas paintEventAnimation(int n) {
    switch (n) {
    case 1: return paintChasmBridge();
    case 2: return paintThroneHall();
    default: return paintMorgrathRising();
    }
}

// ---- The chasm ---------------------------------------------------------------------

Canvas paintChasmBridge() {
    const ArtPalette& p = eventAnimationPalette();
    Canvas c(SW, SH, 0);
    // The far wall of the chasm, lit by a doorway's fire on the far ledge and fading into
    // the depths; the near walls close in at both sides.
    const float doorX = 160, doorY = 82;
    paintArea(c, 0, 0, SW - 1, SH - 1, [&](int x, int y) {
        const float n = fractalNoise(float(x) * 0.04f, float(y) * 0.07f, 4, 111);
        const float crack = std::fabs(fractalNoise(float(x) * 0.02f, float(y) * 0.015f, 3, 112) - 0.5f) < 0.015f ? -0.12f : 0;
        const float fire = 1 / (1 + std::pow(std::hypot(float(x) - doorX, (float(y) - doorY) * 1.4f) / 60, 2.0f));
        const float depth = 1 - smoothstep(96, 150, float(y));
        const float level = (0.1f + n * 0.3f + crack) * (0.25f + 0.9f * fire) * depth * (0.4f + 0.6f * smoothstep(0, 60, float(y)));
        const Ramp& r = fire > 0.35f + 0.4f * bayer4(x, y) ? p.earth : p.stone;
        return int(ditheredShadeFromBlack(r, level, x, y));
    });
    for (int side = -1; side <= 1; side += 2)
        paintArea(c, 0, 0, SW - 1, SH - 1, [&](int x, int y) {
            const float edge = 62 + 26 * std::sin(float(y) * 0.03f + float(side)) + (fractalNoise(0, float(y) * 0.08f, 3, 113 + uint32_t(side + 1)) - 0.5f) * 30;
            const float d = side < 0 ? edge - float(x) : float(x) - (SW - edge);
            if (d < 0) return -1;
            const float n = fractalNoise(float(x) * 0.07f, float(y) * 0.05f, 4, 114);
            const float level = (0.16f + 0.3f * n) * clamp01(1 - d / 80) * (side < 0 ? 1.0f : 0.7f) * (1 - 0.6f * smoothstep(120, 200, float(y)));
            return int(ditheredShadeFromBlack(p.stone, level + (d < 3 ? 0.08f : 0), x, y));
        });
    // The far ledge and its doorway with fire beyond.
    fillPolygon(c, {{96, 96}, {224, 96}, {214, 106}, {106, 106}}, [&](int x, int y) {
        return int(ditheredShadeFromBlack(p.earth, 0.46f - 0.03f * float(y - 96) - std::fabs(float(x) - 160) / 300, x, y));
    });
    paintArea(c, 148, 60, 172, 96, [&](int x, int y) {
        const float u = (float(x) - doorX) / 12, v = (float(y) - 72) / 12;
        if (v < 0 && u * u + v * v > 1) return -1;
        const float heat = 1 - std::fabs(u) * 0.6f - std::max(0.0f, -v) * 0.3f;
        return int(ditheredShade(p.fire, 0.35f + 0.5f * heat + (fractalNoise(float(x) * 0.3f, float(y) * 0.2f, 2, 115) - 0.5f) * 0.3f, x, y));
    });
    // Shadows rising out of the depths on both sides of the bridge.
    risingShade(c, p, 96, 122, 16, 90, 116);
    risingShade(c, p, 128, 146, 10, 60, 117);
    risingShade(c, p, 206, 134, 13, 70, 118);
    risingShade(c, p, 246, 112, 18, 96, 119);
    risingShade(c, p, 64, 156, 10, 50, 120);
    // Mist drifting up from below.
    paintArea(c, 0, 120, SW - 1, SH - 1, [&](int x, int y) {
        const float n = fractalNoise(float(x) * 0.02f, float(y) * 0.05f, 3, 121);
        const float m = (n - 0.45f) * 2 * smoothstep(120, 190, float(y));
        if (m <= 0 || bayer4(x, y) > m) return -1;
        return c.get(x, y) ? int(p.violet.at(2)) : int(p.violet.at(1));
    });
    // The bridge: a single span of stone, no rail, its top lit by the doorway; under it
    // the arch's shadow.
    paintArea(c, 0, 100, SW - 1, SH - 1, [&](int x, int y) {
        const float t = (float(y) - 100) / 100;
        const float half = 5 + 16 * t * t + 8 * t;
        const float dx = float(x) - 160;
        if (std::fabs(dx) <= half) {
            const float n = fractalNoise(float(x) * 0.3f, float(y) * 0.5f, 2, 122);
            const float joint = std::fmod(1.2f / (0.08f + t), 1.0f) < 0.05f ? -0.06f : 0;
            const float level = 0.22f + 0.3f * (1 - t) + (n - 0.5f) * 0.16f + joint - dx / half * 0.06f;
            return int(ditheredShade(p.stone, level, x, y));
        }
        return -1;
    });
    paintArea(c, 0, 100, SW - 1, SH - 1, [&](int x, int y) {
        const float t = (float(y) - 100) / 100;
        const float half = 5 + 16 * t * t + 8 * t;
        const float dx = float(x) - 160;
        // The span's right side, seen from above and to the left, thickening toward us.
        if (dx > half && dx <= half + 2 + 10 * t && float(y) > 104)
            return int(ditheredShadeFromBlack(p.stone, 0.12f + 0.08f * (1 - t), x, y));
        return -1;
    });
    // Our own ledge in the front, broken stones at its lip.
    paintArea(c, 0, 184, SW - 1, SH - 1, [&](int x, int y) {
        const float off = std::fabs(float(x) - 160);
        if (off > 70 + 12 * fractalNoise(0, float(y) * 0.2f, 2, 125)) return -1;
        const float lip = 188 + 6 * fractalNoise(float(x) * 0.05f, 0, 2, 123) + off * 0.1f;
        if (float(y) < lip) return -1;
        const float n = fractalNoise(float(x) * 0.15f, float(y) * 0.3f, 3, 124);
        return int(ditheredShadeFromBlack(p.stone, 0.18f + 0.2f * n + (float(y) - lip < 1.5f ? 0.1f : 0), x, y));
    });
    return c;
}

// ---- The throne hall ---------------------------------------------------------------

Canvas paintThroneHall() {
    const ArtPalette& p = eventAnimationPalette();
    Canvas c(SW, SH, 0);
    constexpr float VX = 160, VY = 92, F = 150;
    constexpr float HALF_W = 1.7f, FLOOR = 1.0f, CEIL = 2.2f, BACK = 9.0f;
    // Light falls through high windows on the left in shafts across the hall: a band of
    // the screen, brighter and warmer where it meets a surface, with dust motes in the air.
    auto inShaft = [](int x, int y) {
        const float u = float(x) - float(y) * 0.75f;
        for (const float s : {30.0f, 96.0f, 150.0f, 196.0f})
            if (u > s && u < s + 22 - float(y) * 0.04f) return 1 - std::fabs(u - s - 10) / 14;
        return 0.0f;
    };
    paintArea(c, 0, 0, SW - 1, SH - 1, [&](int x, int y) {
        const float dx = (float(x) + 0.5f - VX) / F, dy = (float(y) + 0.5f - VY) / F;
        float t = BACK;
        int surface = 0;   // 0 back wall, 1 floor, 2 wall, 3 ceiling
        if (dy > 0 && FLOOR / dy < t) t = FLOOR / dy, surface = 1;
        if (dy < 0 && CEIL / -dy < t) t = CEIL / -dy, surface = 3;
        if (std::fabs(dx) > 0 && HALF_W / std::fabs(dx) < t) t = HALF_W / std::fabs(dx), surface = 2;
        const float X = dx * t, Y = dy * t, Z = t;
        float level = 0;
        const Ramp* r = &p.stone;
        const float n = fractalNoise(float(x) * 0.2f, float(y) * 0.2f, 2, 131);
        if (surface == 1) {
            const bool dark = (int(std::floor(X * 1.6f)) + int(std::floor(Z * 1.2f))) & 1;
            level = (dark ? 0.2f : 0.36f) + (n - 0.5f) * 0.08f;
            if (std::fabs(X) < 0.45f) r = &p.red, level = 0.22f + (n - 0.5f) * 0.08f;   // the carpet to the throne
            if (std::fabs(std::fabs(X) - 0.45f) < 0.03f) r = &p.gold, level = 0.4f;
        } else if (surface == 2) {
            // Pillars stand out of the walls every 1.6 units; between them banners hang.
            const float k = std::fmod(Z, 1.6f);
            if (k < 0.35f) {
                const float round = std::sin(k / 0.35f * 3.14159f);
                level = 0.18f + 0.3f * round * (X < 0 ? 1.0f : 0.7f);
                if (std::fabs(Y + CEIL) < 0.25f || std::fabs(Y - FLOOR) < 0.15f) level += 0.08f;   // capital and base
            } else {
                level = 0.12f + (n - 0.5f) * 0.08f;
                if (Y > -1.3f && Y < 0.1f + 0.15f * std::sin(Z * 9) && k > 0.6f && k < 1.3f) {
                    r = &p.red;
                    const float fold = std::sin(k * 40);
                    level = 0.26f + 0.1f * fold;
                    if (Y < -1.15f || std::fabs(k - 0.65f) < 0.04f || std::fabs(k - 1.25f) < 0.04f) r = &p.gold, level = 0.45f;
                }
            }
        } else if (surface == 3) {
            level = 0.06f + 0.06f * (std::fmod(Z, 1.6f) < 0.2f ? 1.0f : 0.0f);
        } else {
            level = 0.2f + (n - 0.5f) * 0.06f;
            // The high window behind the throne.
            if (std::fabs(X) < 0.32f && Y > -1.9f && Y < -0.9f) {
                const bool bar = std::fabs(X) < 0.03f || std::fabs(Y + 1.4f) < 0.03f;
                r = bar ? &p.stone : &p.parchment;
                level = bar ? 0.1f : 0.9f;
            }
        }
        // The hall darkens into the distance, lit again near the throne's window.
        const float fog = 1 / (1 + Z * 0.18f);
        const float throneLight = std::exp(-std::pow(std::hypot(X, Y + 0.6f) / 1.4f, 2.0f)) * smoothstep(5, 9, Z);
        level = level * (0.45f + 0.55f * fog) + throneLight * 0.2f;
        const float shaft = inShaft(x, y);
        if (shaft > 0 && r == &p.stone) r = &p.earth;
        level += shaft * 0.3f;
        return int(ditheredShadeFromBlack(*r, level, x, y));
    });
    // The dais and the throne at the far end, in the light of its window.
    const float by = VY + FLOOR / BACK * F;   // the floor's far edge
    for (int s = 0; s < 3; ++s) {
        const float w = 46 - float(s) * 8, y0 = by - float(s + 1) * 4;
        litPolygon(c, {{VX - w, y0 + 4}, {VX + w, y0 + 4}, {VX + w, y0}, {VX - w, y0}}, p.stone, 0.55f, 0.35f);
    }
    const float ty = by - 12;
    litPolygon(c, {{VX - 16, ty}, {VX + 16, ty}, {VX + 14, ty - 46}, {VX, ty - 56}, {VX - 14, ty - 46}}, p.gold, 0.7f, 0.4f);
    litPolygon(c, {{VX - 10, ty - 12}, {VX + 10, ty - 12}, {VX + 9, ty - 42}, {VX, ty - 48}, {VX - 9, ty - 42}}, p.red, 0.4f, 0.25f);
    litPolygon(c, {{VX - 20, ty}, {VX + 20, ty}, {VX + 18, ty - 14}, {VX - 18, ty - 14}}, p.gold, 0.6f, 0.4f);
    litEllipse(c, VX - 19, ty - 20, 3, 3, p.gold, 0.7f, 0.4f);
    litEllipse(c, VX + 19, ty - 20, 3, 3, p.gold, 0.6f, 0.4f);
    // Dust turning in the light.
    ArtRandom rng(132);
    for (int k = 0; k < 500; ++k) {
        const int x = rng.range(0, SW - 1), y = rng.range(0, SH - 1);
        if (inShaft(x, y) > 0.2f) c.set(x, y, p.parchment.at(rng.range(10, 15)));
    }
    return c;
}

// ---- Morgrath rising ---------------------------------------------------------------

Canvas paintMorgrathRising() {
    const ArtPalette& p = eventAnimationPalette();
    Canvas c(SW, SH, 0);
    constexpr float CX = 160;
    // The crown hall in darkness, a red light welling up from the floor behind the crown.
    paintArea(c, 0, 0, SW - 1, SH - 1, [&](int x, int y) {
        const float n = fractalNoise(float(x) * 0.05f, float(y) * 0.07f, 4, 141);
        const float glow = std::exp(-std::pow(std::hypot(float(x) - CX, (float(y) - 150) * 1.6f) / 150, 2.0f));
        const float level = (0.06f + n * 0.2f) * (0.2f + 1.1f * glow);
        if (float(y) > 158) return int(ditheredShadeFromBlack(p.red, level * 0.9f + 0.04f, x, y));
        return int(ditheredShadeFromBlack(glow > 0.5f ? p.red : p.stone, level, x, y));
    });
    // Morgrath: a hood that fills the hall, arms flung wide, rising out of the smoke.
    const auto halfWidth = [](float y) {
        if (y < 14) return -1.0f;
        if (y < 80) return 4 + 56 * std::sqrt((y - 14) / 66);
        return 60 + (y - 80) * 1.3f;
    };
    const float holeY = 64, holeRx = 30, holeRy = 36;
    const auto inHole = [&](float x, float y) {
        const float u = (x - CX) / holeRx, v = (y - holeY) / holeRy;
        const float widen = v < 0 ? 1 + v * 0.15f : 1.0f;
        return std::fabs(u) < widen * std::sqrt(std::max(0.0f, 1 - v * v)) && v < 0.95f;
    };
    // The arms and their ragged sleeves, spread over the hall.
    for (int side = -1; side <= 1; side += 2) {
        const float s = float(side);
        fillPolygon(c, {{CX + s * 40, 84}, {CX + s * 118, 44}, {CX + s * 132, 58}, {CX + s * 106, 100}, {CX + s * 60, 130}},
                    [&](int x, int y) {
                        const float n = fractalNoise(float(x) * 0.08f, float(y) * 0.08f, 3, 142);
                        if (n < 0.32f && std::fabs(float(x) - CX) > 110) return -1;
                        return int(ditheredShadeFromBlack(p.violet, 0.1f + 0.12f * n, x, y));
                    });
        for (int f = 0; f < 4; ++f) {
            const float bx = CX + s * 128, byy = 48.0f;
            const float ang = s > 0 ? -1.5f + 0.35f * float(f) : -1.64f - 0.35f * float(f);
            const float len = 26 + float(f % 2) * 6;
            const float kx = bx + std::cos(ang) * len * 0.5f, ky = byy + std::sin(ang) * len * 0.5f;
            const float tx = kx + std::cos(ang + s * 0.6f) * len * 0.5f, ty = ky + std::sin(ang + s * 0.6f) * len * 0.5f;
            litCapsule(c, bx, byy, kx, ky, 3, 2.4f, p.grey, 0.35f, 0.4f);
            litCapsule(c, kx, ky, tx, ty, 2.4f, 1.4f, p.grey, 0.4f, 0.4f);
            const float cx2 = tx + std::cos(ang + s * 1.0f) * 7, cy2 = ty + std::sin(ang + s * 1.0f) * 7;
            fillPolygon(c, {{tx - 1.6f, ty}, {tx + 1.6f, ty}, {cx2, cy2}}, solid(p.grey.at(13)));
        }
    }
    paintArea(c, 0, 0, SW - 1, SH - 1, [&](int x, int y) {
        const float px = float(x) + 0.5f, py = float(y) + 0.5f;
        const float fray = (fractalNoise(px * 0.06f, py * 0.04f, 3, 143) - 0.5f) * 22;
        const float half = halfWidth(py) + fray, dx = px - CX;
        if (half < 0 || std::fabs(dx) > half || py > 168 + fray) return -1;
        if (inHole(px, py)) {
            float glow = 0;
            for (const float ex : {CX - 13, CX + 13})
                glow = std::max(glow, std::exp(-std::pow(std::hypot(px - ex, (py - 60) * 1.5f) / 18, 2.0f)));
            const uint8_t v = ditheredShadeFromBlack(p.red, glow * 0.5f, x, y);
            return int(v ? v : p.grey.first);
        }
        const float fold = std::sin(dx * 0.15f + 2.5f * valueNoise(px * 0.03f, py * 0.015f, 144));
        float level = 0.14f + 0.07f * fold - 0.08f * std::fabs(dx) / (half + 1);
        const float u = dx / holeRx, v = (py - holeY) / holeRy, rim = std::hypot(u, v);
        if (rim < 1.3f) level += (1.3f - rim) * 0.7f * std::exp(-std::pow((py - 62) / 26, 2.0f));
        level += 0.25f * std::exp(-std::pow((py - 170) / 30, 2.0f)) * (1 - std::fabs(dx) / (half + 1));   // lit from below
        const uint8_t col = ditheredShadeFromBlack(rim < 1.3f && level > 0.2f ? p.red : p.violet, level, x, y);
        return int(col ? col : p.grey.first);
    });
    for (int side = -1; side <= 1; side += 2) {
        const float s = float(side), ex = CX + s * 13, ey = 60;
        fillPolygon(c, {{ex - s * 10, ey - 6}, {ex + s * 10, ey + 1}, {ex + s * 7, ey + 4.5f}, {ex - s * 8, ey + 1.5f}},
                    [&](int x, int y) {
                        const float d = std::hypot(float(x) + 0.5f - ex, (float(y) + 0.5f - ey) * 2.2f) / 9;
                        return int(ditheredShade(p.fire, 1.0f - d * 0.6f, x, y));
                    });
        c.set(int(ex), int(ey), p.white);
    }
    // Smoke welling round his feet and over the floor.
    paintArea(c, 0, 130, SW - 1, SH - 1, [&](int x, int y) {
        const float n = fractalNoise(float(x) * 0.03f, float(y) * 0.08f, 3, 145);
        const float m = (n - 0.4f) * 2.5f * smoothstep(130, 175, float(y));
        if (m <= 0 || bayer4(x, y) > m) return -1;
        return int(p.violet.at(1 + int(m * 2)));
    });
    // The crown on its pedestal in the front, its gold catching the red light.
    litPolygon(c, {{118, 199}, {202, 199}, {196, 188}, {124, 188}}, p.stone, 0.35f, 0.2f);
    litPolygon(c, {{142, 188}, {178, 188}, {176, 150}, {144, 150}}, p.stone, 0.4f, 0.18f);
    litPolygon(c, {{134, 150}, {186, 150}, {182, 142}, {138, 142}}, p.stone, 0.5f, 0.3f);
    litEllipse(c, CX, 140, 24, 5, p.red, 0.4f, 0.4f);
    drawCrown(c, CX, 137, 50, p);
    crownGlow(c, CX, 124, 46, p, false);
    drawCrown(c, CX, 137, 50, p);
    return c;
}
