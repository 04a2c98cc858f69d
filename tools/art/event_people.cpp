// The people the party meets, as busts over the view ("RC1".."RC6.QXB", 177 x 121, colour
// 0 around them): Ansgar the hermit at the gate, Borin the dwarf of the tunnels, Hagen the
// merchant with his pack, the ghost of King Aldric, Sigrun behind the shadows' bars and
// the shadow lord Morgrath. Only the colours every level shares, so
// each looks the same under any wall theme; faces are modelled as the heroes' close-ups.
#include <cmath>

#include "closeup_kit.h"
#include "event_art.h"
#include "noise.h"
#include "palettes.h"
#include "shapes.h"

namespace {

const ArtPalette& P() { return gamePalette(); }

constexpr int W = 177, H = 121;
constexpr float CX = 88;

// Cloth on a bust: broad folds hanging down, their crests lit.
float clothLevel(const Bust& b, int x, int y, float foldScale, uint32_t seed) {
    float nx, ny;
    b.covers(float(x) + 0.5f, float(y) + 0.5f, nx, ny);
    const float wave = std::sin(float(x) * foldScale + 3.0f * valueNoise(float(x) * 0.03f, float(y) * 0.02f, seed));
    return surfaceLevel(nx + 0.2f * wave, ny, 0.14f, 0.55f, 0, 10, 0.2f) + 0.07f * wave +
           b.armShade(float(x) + 0.5f, float(y) + 0.5f);
}

void clothBust(Canvas& c, const Bust& b, const Ramp& r, float foldScale, uint32_t seed, float scale = 1, float lift = 0) {
    paintArea(c, 0, int(b.neckY), W - 1, H - 1, [&](int x, int y) {
        float nx, ny;
        if (!b.covers(float(x) + 0.5f, float(y) + 0.5f, nx, ny)) return -1;
        return int(ditheredShade(r, clothLevel(b, x, y, foldScale, seed) * scale + lift, x, y));
    });
}

// A beard over the lower face: from topV (head units, 0 the eyes' row) down to length,
// its locks falling down and outward; the lower lip shows when lip is set.
void beard(Canvas& c, const Head& h, const Ramp& r, float topV, float length, float level, bool lip, uint32_t seed) {
    paintArea(c, int(h.x - 1.2f * h.rx), int(h.y), int(h.x + 1.2f * h.rx), int(h.y + length * h.ry) + 1, [&](int x, int y) {
        const float u = (float(x) + 0.5f - h.x) / h.rx, v = (float(y) + 0.5f - h.y) / h.ry, au = std::fabs(u);
        const float top = topV - 0.32f * smoothstep(0.3f, 0.75f, au) - 0.5f * smoothstep(0.8f, 0.95f, au);
        if (v < top - 0.02f) return -1;
        if (v < top + 0.1f && bayer4(x, y) > (v - top + 0.02f) / 0.12f) return -1;
        const float t = clamp01((v - 0.3f) / (length - 0.3f));
        const float half = 1.06f * (1 - 0.8f * t * t);
        if (au > half || v > length) return -1;
        if (lip && v > 0.68f && v < 0.8f && au < 0.22f) return -1;
        float lvl = surfaceLevel(u / half * 0.8f, (v - 0.8f) * 0.6f, 0.12f, 0.5f, 0, 10, 0.2f) * level;
        lvl += strands(float(x), float(y), (float(x) - h.x) * 0.25f, 10, seed) * 0.45f;
        if (v < 0.7f && au < 0.5f) lvl += 0.08f;   // the moustache over it
        return int(ditheredShade(r, lvl, x, y));
    });
}

// Shades below the ramp's first step stay painted black, never the transparent colour.
uint8_t onBlack(const Ramp& r, float level, int x, int y) {
    const uint8_t v = ditheredShadeFromBlack(r, level, x, y);
    return v ? v : GAME_CONTOUR;
}

// Black hair: blue-black grey, its sheen violet where the strands catch the light.
int ravenHair(const ArtPalette& p, float level, int x, int y) {
    if (level > 0.24f) return ditheredShade(p.violet, level * 0.9f, x, y);
    return ditheredShade(p.grey, level * 0.75f, x, y);
}

}  // namespace

// ---- Ansgar ------------------------------------------------------------------------

Canvas paintHermit() {
    const ArtPalette& p = P();
    Canvas c(W, H, 0);
    const Head head{CX, 50, 17, 23, 0.45f};
    // His staff behind him, gnarled, its head worn smooth by his hand.
    paintArea(c, 128, 2, 150, H - 1, [&](int x, int y) {
        const float sx = 139 + 1.2f * std::sin(float(y) * 0.06f) + 0.6f * std::sin(float(y) * 0.21f);
        const float r = (y < 14 ? 4.5f : 3.0f) + 0.8f * valueNoise(float(y) * 0.3f, 0, 71);
        const float u = (float(x) + 0.5f - sx) / r;
        if (std::fabs(u) > 1 || (y < 6 && std::hypot(u, (float(y) - 8) / 5) > 1)) return -1;
        const float knot = hashNoise(0, y / 9, 72) > 0.7f && std::fabs(float(y % 9) - 4) < 1.5f ? -0.12f : 0.0f;
        return int(ditheredShade(p.wood, surfaceLevel(u * 0.9f, 0, 0.1f, 0.5f, 0.1f, 8) + knot, x, y));
    });
    // A habit of worn brown wool, patched at the shoulder.
    Bust bust{CX, 66, 14, 90, 58};
    bust.arm = 16;
    clothBust(c, bust, p.wood, 0.19f, 73, 0.7f);
    paintArea(c, 34, 96, 50, 110, [&](int x, int y) {
        float nx, ny;
        if (!bust.covers(float(x) + 0.5f, float(y) + 0.5f, nx, ny)) return -1;
        if ((x == 34 || x == 50 || y == 96 || y == 110) && (x + y) % 3 == 0) return int(p.wood.at(2));
        return int(ditheredShade(p.leather, clothLevel(bust, x, y, 0.19f, 73) * 0.75f + 0.05f, x, y));
    });
    // The hood: a deep cowl around the face, its dark inside behind the head, its lip lit.
    const float hx = CX, hy = 46, hrx = 33, hry = 42;
    auto inOpening = [&](float px, float py) {
        const float u = (px - hx) / 23.5f, v = (py - 50) / 31;
        return u * u + v * v < 1 && py < 86;
    };
    paintArea(c, 0, 0, W - 1, 100, [&](int x, int y) {
        const float px = float(x) + 0.5f, py = float(y) + 0.5f;
        const float u = (px - hx) / (hrx + std::max(0.0f, py - 60) * 0.35f), v = (py - hy) / hry;
        if (u * u + v * v > 1 || py > 98) return -1;
        if (inOpening(px, py)) {
            const float d = std::hypot((px - hx) / 23.5f, (py - 50) / 31);
            return int(onBlack(p.wood, 0.08f + 0.1f * d - 0.002f * py, x, y));
        }
        const float fold = std::sin(u * 7 + 2 * valueNoise(px * 0.05f, py * 0.04f, 74));
        float lvl = surfaceLevel(u * 0.95f, v * 0.75f, 0.1f, 0.55f) * 0.75f + 0.05f * fold;
        const float lip = std::hypot((px - hx) / 23.5f, (py - 50) / 31);
        if (lip < 1.2f) lvl += 0.12f * (1.2f - lip) / 0.2f * (px < hx ? 1.0f : 0.5f);
        return int(ditheredShade(p.wood, lvl, x, y));
    });
    // His hand on the staff, knuckles lit, the sleeve falling back from the wrist.
    fillPolygon(c, {{124, 100}, {130, 84}, {148, 84}, {156, 100}}, [&](int x, int y) {
        return int(ditheredShade(p.wood, 0.4f - 0.005f * float(x - 124) + 0.06f * std::sin(float(x) * 0.4f) - 0.004f * float(y - 84), x, y));
    });
    for (int k = 0; k < 4; ++k) {
        const float fy = 72 + float(k) * 3.2f;
        litCapsule(c, 133, fy, 145, fy + 0.6f, 1.9f, 1.7f, p.skin, 0.5f, 0.45f);
        c.set(134, int(fy), p.skin.at(12));
    }
    litCapsule(c, 132, 74, 138, 69, 1.8f, 1.6f, p.skin, 0.55f, 0.45f);   // the thumb over the fingers
        FaceLook look{p.skin, p.sky, p.grey, p.skin};
    look.browTilt = -0.7f;   // kindly, and tired
    look.shadowFrom = 40;
    look.shadowDepth = 0.16f;
    look.ears = false;
    paintFace(c, head, look);
    // Age: lines across the brow, under the eyes and fanning from their corners.
    for (int k = 0; k < 3; ++k)
        for (int x = int(CX) - 8 + 2 * k; x <= int(CX) + 8 - 2 * k; ++x) {
            const float u = (float(x) - CX) / 8;
            const int y = int(head.y - 0.5f * head.ry + float(k) * 3 + 1.5f * u * u);
            c.set(x, y, ditheredShade(p.skin, 0.28f + 0.2f * std::fabs(u), x, y));
            c.set(x, y + 1, ditheredShade(p.skin, 0.62f, x, y + 1));   // the fold below catches the light
        }
    for (int side = -1; side <= 1; side += 2) {
        const float s = float(side), ex = CX + s * 0.4f * head.rx, ey = head.y + 0.5f;
        for (int k = 0; k < 5; ++k) c.set(int(ex + s * float(k - 2)), int(ey + 3.5f + 0.3f * float((k - 2) * (k - 2))), p.skin.at(5));
        for (int k = -1; k <= 1; ++k) drawLine(c, int(ex + s * 7), int(ey + float(k)), int(ex + s * 10), int(ey + float(k) * 2.5f), p.skin.at(5));
        // Bushy white brows, falling at the outer ends.
        for (int k = 0; k < 14; ++k) {
            const float t = float(k) / 13;
            const float bx = ex + s * (t * 9 - 4), by = ey - 5.5f - 1.2f * std::sin(t * 3.1f) + 2.2f * t * t - 1.2f * (1 - t);
            for (int d = -1; d <= 1; ++d) c.set(int(bx), int(by) + d, ditheredShade(p.grey, 0.6f + 0.15f * float(-d) - 0.2f * t, int(bx), int(by) + d));
        }
    }
    // Thin grey hair at the temples, under the hood.
    for (int side = -1; side <= 1; side += 2)
        paintArea(c, 0, 28, W - 1, 62, [&](int x, int y) {
            const float s = float(side), d = (float(x) + 0.5f - CX) * s - 14 + 0.02f * float((y - 40) * (y - 40));
            if (d < 0 || d > 6 || !inOpening(float(x) + 0.5f, float(y) + 0.5f)) return -1;
            return int(ditheredShade(p.grey, 0.62f + strands(float(x), float(y), s * 0.3f, 10, 75) * 0.5f - 0.04f * d, x, y));
        });
    // The long grey beard down over his chest, wider than his chin.
    beard(c, head, p.grey, 0.48f, 2.95f, 1.5f, false, 76);
    outlineSprite(c, GAME_CONTOUR);
    return c;
}

// ---- Borin -------------------------------------------------------------------------

namespace {

// Copper hair and beards: brown in the shade, red-gold where the light catches.
int copperHair(const ArtPalette& p, float level, int x, int y) {
    if (level > 0.34f) return ditheredShade(p.gold, std::min(0.42f, (level - 0.1f) * 0.8f), x, y);
    return ditheredShade(p.wood, level * 1.1f, x, y);
}

}  // namespace

Canvas paintDwarf() {
    const ArtPalette& p = P();
    Canvas c(W, H, 0);
    const Head head{CX, 50, 24, 24, 0.12f};
    // The pick he keeps the tunnels with, over his shoulder.
    litCapsule(c, 36, 120, 146, 8, 3.2f, 2.6f, p.wood, 0.42f, 0.35f);
    fillPolygon(c, {{118, 6}, {136, 1}, {170, 14}, {176, 26}, {160, 18}, {140, 14}, {124, 16}}, [&](int x, int y) {
        const float v = (float(y) - 12) / 10;
        return int(ditheredShade(p.grey, surfaceLevel(0, v, 0.12f, 0.5f, 0.5f, 12) + 0.1f, x, y));
    });
    litEllipse(c, 146, 10, 6, 7, p.grey, 0.5f, 0.45f);
    // A shirt of mail over broad shoulders, a leather strap across it.
    Bust bust{CX, 60, 22, 86, 72};
    bust.arm = 22;
    bust.taper = 0.12f;
    paintArea(c, 0, int(bust.neckY), W - 1, H - 1, [&](int x, int y) {
        float nx, ny;
        if (!bust.covers(float(x) + 0.5f, float(y) + 0.5f, nx, ny)) return -1;
        const int row = y / 3, cx = (x + (row % 2) * 2) % 4;
        const float ring = std::fabs(float(cx) - 1.5f) < 1 && y % 3 != 2 ? 0.05f : -0.07f;
        const float lvl = surfaceLevel(nx, ny, 0.06f, 0.6f, 0.3f, 8) + bust.armShade(float(x) + 0.5f, float(y) + 0.5f) + ring;
        return int(ditheredShade(p.grey, lvl * 0.8f, x, y));
    });
    fillPolygon(c, {{CX - 72, 84}, {CX - 58, 78}, {CX + 70, 121}, {CX + 48, 121}}, [&](int x, int y) {
        return int(ditheredShade(p.leather, 0.45f - 0.002f * float(x), x, y));
    });
    for (int side = -1; side <= 1; side += 2) {
        const float s = float(side);
        fillEllipse(c, CX + s * 54, 90, 22, 11, [&](int x, int y) {
            const float u = (float(x) + 0.5f - CX - s * 54) / 22, v = (float(y) + 0.5f - 90) / 11;
            float lvl = surfaceLevel(u * 0.9f, v * 0.9f, 0.08f, 0.5f, 0.3f, 12);
            if (std::fabs(v - 0.1f - 0.3f * u * u) < 0.1f) lvl -= 0.22f;   // the plates' lap
            if (std::fabs(v - 0.6f) < 0.09f && std::fabs(u) < 0.7f && int(float(x) + 0.5f) % 6 == 0) lvl += 0.35f;   // rivets
            return int(ditheredShade(p.grey, lvl, x, y));
        });
    }
    // Hair sticking out beside the helmet, over the ears.
    for (int side = -1; side <= 1; side += 2)
        paintArea(c, 0, 36, W - 1, 70, [&](int x, int y) {
            const float s = float(side), d = (float(x) + 0.5f - CX) * s - head.rx + 3;
            if (d < 0 || d > 9 - float(y - 36) * 0.12f) return -1;
            return copperHair(p, 0.32f - 0.02f * d + strands(float(x), float(y), s * 0.5f, 10, 81) * 0.5f, x, y);
        });
    FaceLook look{p.skin, p.wood, p.wood, p.red};
    look.browTilt = 1.4f;   // stern
    look.shadowFrom = 38;
    look.shadowDepth = 0.06f;
    look.ears = false;
    paintFace(c, head, look);
    // A broad nose, reddened by the forge and the cold.
    fillEllipse(c, CX, head.y + 0.42f * head.ry, 5.5f, 4.5f, [&](int x, int y) {
        const float u = (float(x) + 0.5f - CX) / 5.5f, v = (float(y) + 0.5f - head.y - 0.42f * head.ry) / 4.5f;
        return int(ditheredShade(p.skin, surfaceLevel(u * 0.9f, v * 0.9f, 0.2f, 0.6f, 0.15f, 10) + 0.02f, x, y));
    });
    // Heavy brows, knitted.
    for (int side = -1; side <= 1; side += 2) {
        const float s = float(side), ex = CX + s * 0.4f * head.rx;
        for (int k = 0; k < 16; ++k) {
            const float t = float(k) / 15;
            const float bx = ex + s * (t * 13 - 6), by = head.y - 3 - 4.5f * t + 1.5f * t * t;
            for (int d = -1; d <= 2; ++d) c.set(int(bx), int(by) + d, uint8_t(copperHair(p, 0.36f - 0.08f * float(d + 1), int(bx), int(by) + d)));
        }
    }
    // The beard: broad as his chest, to his belt, a moustache over it and two braids
    // bound in gold.
    paintArea(c, int(CX) - 44, int(head.y), int(CX) + 44, H - 1, [&](int x, int y) {
        const float u = (float(x) + 0.5f - CX) / head.rx, v = (float(y) + 0.5f - head.y) / head.ry, au = std::fabs(u);
        const float top = 0.5f - 0.3f * smoothstep(0.3f, 0.8f, au) - 0.4f * smoothstep(0.85f, 1.0f, au);
        if (v < top || (v < top + 0.1f && bayer4(x, y) > (v - top) / 0.1f)) return -1;
        const float half = 1.05f + 0.35f * smoothstep(0.4f, 1.6f, v) - 0.9f * smoothstep(2.6f, 3.4f, v);
        if (au > half) return -1;
        if (v > 0.68f && v < 0.82f && au < 0.3f) return -1;   // the lower lip
        float lvl = surfaceLevel(u / half * 0.8f, (v - 1.0f) * 0.45f, 0.14f, 0.5f) * 0.95f;
        lvl += strands(float(x), float(y), (float(x) - CX) * 0.2f, 10, 82) * 0.45f;
        return copperHair(p, lvl, x, y);
    });
    paintArea(c, int(CX) - 30, int(head.y + 0.45f * head.ry), int(CX) + 30, int(head.y + 0.95f * head.ry), [&](int x, int y) {
        const float u = (float(x) + 0.5f - CX) / head.rx, v = (float(y) + 0.5f - head.y) / head.ry, au = std::fabs(u);
        const float mid = 0.58f + 0.35f * au * au;
        if (au > 1.2f || std::fabs(v - mid) > 0.11f * (1.25f - au) || au < 0.05f) return -1;
        const float edge = (v - mid) / (0.11f * (1.25f - au));
        return copperHair(p, 0.46f - 0.12f * u - 0.18f * std::max(0.0f, edge) + strands(float(x), float(y), u * 10, 4, 83) * 0.35f, x, y);
    });
    for (int side = -1; side <= 1; side += 2) {
        const float s = float(side), bx = CX + s * 18;
        for (int k = 0; k < 8; ++k) {
            const float y = 80 + float(k) * 5;
            const float lx = bx + s * float(k) * 0.3f + (k % 2 ? 0.8f : -0.8f);
            fillEllipse(c, lx, y, 3.2f, 3.0f, [&](int x, int yy) {
                const float u = (float(x) + 0.5f - lx) / 3.2f, v = (float(yy) + 0.5f - y) / 3.0f;
                return copperHair(p, surfaceLevel(u * 0.9f, v * 0.9f, 0.12f, 0.55f) - (v > 0.55f ? 0.2f : 0.0f), x, yy);
            });
        }
        litCapsule(c, bx - 4, 92, bx + 4, 92, 1.8f, 1.8f, p.gold, 0.8f, 0.5f);
        litCapsule(c, bx - 4, 114, bx + 4, 114, 1.8f, 1.8f, p.gold, 0.8f, 0.5f);
    }
    // The iron helmet: a dome with a ridge, a brow band with rivets, and a nasal.
    const float bandY = head.y - 0.42f * head.ry;
    paintArea(c, int(CX - 30), 0, int(CX + 30), int(bandY) + 4, [&](int x, int y) {
        const float u = (float(x) + 0.5f - CX) / (head.rx * 1.18f), v = (float(y) + 0.5f - bandY) / 30;
        if (u * u + v * v > 1 || v > 0.13f) return -1;
        float lvl = surfaceLevel(u * 0.95f, v * 0.95f, 0.12f, 0.55f, 0.55f, 14);
        if (std::fabs(u) < 0.06f) lvl += 0.18f;                 // the ridge
        if (v > 0.0f) lvl = 0.5f - 0.2f * std::fabs(u) + (v > 0.09f ? -0.2f : 0.0f);   // the band
        return int(ditheredShade(p.grey, lvl, x, y));
    });
    for (int k = -3; k <= 3; ++k) litEllipse(c, CX + float(k) * 7.5f, bandY + 2, 1.4f, 1.4f, p.gold, 0.8f, 0.5f);
    fillPolygon(c, {{CX - 3, bandY}, {CX + 3, bandY}, {CX + 2, head.y + 6}, {CX - 2, head.y + 6}}, [&](int x, int y) {
        return int(ditheredShade(p.grey, 0.6f - 0.15f * (float(x) - CX) - 0.004f * float(y), x, y));
    });
    outlineSprite(c, GAME_CONTOUR);
    return c;
}

// ---- Hagen -------------------------------------------------------------------------

Canvas paintMerchant() {
    const ArtPalette& p = P();
    Canvas c(W, H, 0);
    const Head head{CX, 50, 20, 25, 0.2f};
    // The pack on his back towers over his shoulders, a blanket rolled on top, a pan and a
    // lantern tied to its sides.
    paintArea(c, 44, 8, 132, 90, [&](int x, int y) {
        const float u = (float(x) - CX) / 44, v = (float(y) - 8) / 82;
        if (std::fabs(u) > 1 - 0.15f * std::max(0.0f, 0.12f - v) / 0.12f) return -1;
        float lvl = 0.42f - 0.22f * u - 0.2f * v + (fractalNoise(float(x) * 0.2f, float(y) * 0.2f, 2, 31) - 0.5f) * 0.12f;
        if (std::fabs(u) > 0.9f) lvl -= 0.12f;
        if (int(float(y) - 8) % 26 == 0) lvl -= 0.18f;              // seams
        if (std::fabs(std::fabs(u) - 0.62f) < 0.05f) lvl += 0.14f;  // straps over it
        return int(ditheredShade(p.leather, lvl, x, y));
    });
    litCapsule(c, 44, 12, 132, 12, 9, 9, p.red, 0.42f, 0.4f);
    for (const float ex : {39.0f, 137.0f}) {
        litEllipse(c, ex, 12, 5, 9, p.red, 0.36f, 0.4f);
        for (float r = 1.5f; r < 5; r += 1.8f) fillEllipse(c, ex, 12, r, r * 1.7f, [&](int x, int y) {
            return std::fabs(std::hypot((float(x) - ex) / r, (float(y) - 12) / (r * 1.7f)) - 1) < 0.25f ? int(p.red.at(2)) : -1;
        });
    }
    for (int k = 0; k < 3; ++k) drawLine(c, 60 + 28 * k, 3, 60 + 28 * k, 21, p.wood.at(2));   // cords round the roll
    litEllipse(c, 146, 44, 12, 12, p.grey, 0.32f, 0.4f);       // the pan, seen from below
    litEllipse(c, 146, 44, 8, 8, p.grey, 0.18f, 0.2f);
    litCapsule(c, 146, 56, 148, 80, 2, 2, p.wood, 0.4f, 0.3f);
    fillRect(c, 22, 44, 34, 62, p.grey.at(5));                 // the lantern, its glass dark: its oil is out
    fillRect(c, 24, 46, 32, 60, p.grey.at(1));
    fillRect(c, 27, 55, 29, 59, p.grey.at(3));                 // the burnt wick
    litPolygon(c, {{20, 44}, {36, 44}, {28, 36}}, p.grey, 0.4f, 0.3f);
    drawLine(c, 28, 30, 28, 36, p.grey.at(4));
    // A green travelling coat, leather straps over both shoulders, a purse at the belt.
    Bust bust{CX, 70, 12, 90, 60};
    bust.arm = 18;
    clothBust(c, bust, p.green, 0.21f, 32, 0.85f);
    for (int side = -1; side <= 1; side += 2) {
        const float s = float(side);
        fillPolygon(c, {{CX + s * 26, 80}, {CX + s * 36, 82}, {CX + s * 30, 121}, {CX + s * 20, 121}}, [&](int x, int y) {
            return int(ditheredShade(p.leather, 0.5f - 0.1f * s - 0.002f * float(y), x, y));
        });
        fillRect(c, int(CX + s * 27) - 3, 104, int(CX + s * 27) + 3, 109, p.gold.at(10));
        fillRect(c, int(CX + s * 27) - 1, 106, int(CX + s * 27) + 1, 107, p.leather.at(1));
    }
    // The shirt's open neck under the beard.
    fillPolygon(c, {{CX - 12, 74}, {CX + 12, 74}, {CX, 96}}, [&](int x, int y) {
        return int(ditheredShade(p.parchment, 0.6f - 0.01f * float(y - 74), x, y));
    });
    FaceLook look{p.skin, p.sky, p.wood, p.red};
    look.browTilt = -0.5f;
    look.shadowFrom = 34;
    look.shadowDepth = 0.12f;
    paintFace(c, head, look);
    beard(c, head, p.wood, 0.5f, 1.35f, 1.0f, true, 33);
    // The broad felt hat with its band and a red feather.
    paintArea(c, 40, 0, 136, 38, [&](int x, int y) {
        const float u = (float(x) + 0.5f - CX), v = float(y) + 0.5f;
        const bool brim = std::hypot(u / 46, (v - 30) / 7) < 1;
        const bool crown = std::fabs(u) < 21 - std::max(0.0f, 10 - v) * 0.5f && v > 4 && v < 30;
        if (!brim && !crown) return -1;
        if (crown) {
            float lvl = surfaceLevel(u / 24, -0.2f, 0.14f, 0.5f) + (fractalNoise(float(x) * 0.3f, v * 0.3f, 2, 34) - 0.5f) * 0.08f;
            if (v > 20 && v < 25) return int(ditheredShade(p.red, 0.25f + 0.2f * lvl, x, y));
            return int(ditheredShade(p.wood, lvl * 0.75f, x, y));
        }
        const float lvl = 0.28f - 0.12f * (v - 30) / 7 - 0.1f * u / 46;
        return int(ditheredShade(p.wood, lvl, x, y));
    });
    litCapsule(c, 104, 22, 126, 2, 3.5f, 1.2f, p.red, 0.6f, 0.4f);
    drawLine(c, 104, 22, 126, 2, p.red.at(3));
    // He stands in the dark he complains of: every colour sinks down its ramp, least on
    // his face, where the party's own light falls.
    const Ramp ramps[] = {p.grey, p.gold, p.skin, p.red, p.sky, p.green, p.violet, p.wood};
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const uint8_t v = c.get(x, y);
            for (const Ramp& r : ramps) {
                if (v < r.first || v >= r.first + r.count) continue;
                const float light = 0.62f - 0.3f * clamp01(std::hypot(float(x) - CX, (float(y) - head.y) * 1.3f) / 70);
                c.set(x, y, r.at(std::max(1, int(float(v - r.first) * light + 0.5f))));
                break;
            }
        }
    outlineSprite(c, GAME_CONTOUR);
    return c;
}

// ---- King Aldric's ghost -----------------------------------------------------------

Canvas paintKingsGhost() {
    const ArtPalette& p = P();
    Canvas c(W, H, 0);
    const Head head{CX, 46, 19, 25, 0.4f};
    // Long hair to the shoulders behind the face, all of him the pale blue of moonlight.
    paintArea(c, 50, 10, 126, 100, [&](int x, int y) {
        const float u = (float(x) + 0.5f - CX) / head.rx, v = (float(y) + 0.5f - head.y) / head.ry;
        if (std::pow(u / 1.32f, 2.0f) + std::pow((v - 0.45f) / 1.6f, 2.0f) > 1 || v < -1.1f) return -1;
        const float lvl = 0.55f - 0.15f * u + strands(float(x), float(y), u * 2, 10, 41) * 0.5f;
        return int(ditheredShade(p.sky, lvl, x, y));
    });
    // The robe with an ermine collar.
    Bust bust{CX, 66, 12, 86, 62};
    bust.arm = 16;
    clothBust(c, bust, p.sky, 0.17f, 42, 0.9f, 0.18f);
    paintArea(c, 0, 66, W - 1, 110, [&](int x, int y) {
        float nx, ny;
        const float px = float(x) + 0.5f, py = float(y) + 0.5f;
        if (!bust.covers(px, py, nx, ny) || bust.covers(px, py - 9, nx, ny) || std::fabs(px - CX) < 16) return -1;
        if (hashNoise(x / 4, y / 3, 43) > 0.8f && x % 4 == 1 && y % 3 == 1) return int(p.sky.at(3));
        return int(ditheredShade(p.sky, 0.95f - 0.3f * (px - CX) / 70, x, y));
    });
    FaceLook look{p.sky, p.sky, p.sky, p.sky};
    look.browTilt = -0.9f;   // sorrow
    look.rimLight = 0.3f;
    paintFace(c, head, look);
    // Eyes without pupils, lit from within.
    for (int side = -1; side <= 1; side += 2) {
        const float ex = CX + float(side) * 0.4f * head.rx, ey = head.y + 0.5f;
        fillEllipse(c, ex, ey, 4.2f, 2.2f, solid(p.sky.at(4)));
        fillEllipse(c, ex, ey, 2.6f, 1.3f, solid(GAME_WHITE));
    }
    beard(c, head, p.sky, 0.52f, 2.55f, 1.25f, false, 44);
    // The thin gold circlet with three small points and a gem over the brow.
    const float bandY = head.y - 0.66f * head.ry;
    for (int x = int(CX - head.rx * 1.04f); x <= int(CX + head.rx * 1.04f); ++x) {
        const float u = (float(x) + 0.5f - CX) / head.rx;
        const int y0 = int(bandY + 3 * u * u);
        for (int y = y0; y < y0 + 3; ++y) c.set(x, y, ditheredShade(p.gold, 0.78f - 0.3f * u - 0.12f * float(y - y0), x, y));
    }
    for (int k = -1; k <= 1; ++k) {
        const float px = CX + float(k) * 11;
        litPolygon(c, {{px - 3, bandY + 3 * float(k * k) * 0.33f}, {px + 3, bandY + 3 * float(k * k) * 0.33f},
                       {px, bandY - (k == 0 ? 9.0f : 6.0f)}}, p.gold, 0.85f, 0.6f);
    }
    litEllipse(c, CX, bandY + 1.5f, 2.2f, 2.2f, p.red, 0.7f, 0.4f);
    // Paler than any living man.
    for (uint8_t& v : c.pixels)
        if (v >= p.sky.first + 2 && v < p.sky.first + p.sky.count) v = p.sky.at(v - p.sky.first + 3);
    // He fades toward his feet: ever fewer pixels below the shoulders let the hall through,
    // and a faint glow hangs about him.
    Canvas ghost = c;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            if (!ghost.get(x, y)) {
                const float d = std::hypot((float(x) - CX) / 70, (float(y) - 60) / 62);
                if (d < 1 && bayer4(x * 3, y * 5) < (1 - d) * 0.22f) c.set(x, y, p.sky.at(6 + int((1 - d) * 6)));
                continue;
            }
            const float fade = smoothstep(76, 118, float(y)) + 0.25f * fractalNoise(float(x) * 0.08f, float(y) * 0.05f, 2, 45);
            if (bayer4(x, y) < fade - 0.2f) c.set(x, y, 0);
        }
    return c;
}

// ---- The ghost of the dark chamber -------------------------------------------------

// A dwarf miner who died in Borin's tunnels, modelled as the living are (face, beard, the
// folds of his hood) but all of him pale blue and fading below the chest, his lamp gone
// out in his raised hand. 176 x 120, the event pictures' size.
Canvas paintTunnelGhost() {
    const ArtPalette& p = P();
    constexpr int GW = 176, GH = 120;
    Canvas c(GW, GH, 0);
    const Head head{CX, 44, 17, 21, 0.45f};
    // The miner's hood over his shoulders, its folds falling down.
    Bust bust{CX, 62, 11, 78, 50};
    bust.arm = 14;
    clothBust(c, bust, p.sky, 0.19f, 61, 0.7f, 0.12f);
    paintArea(c, int(CX) - 30, 12, int(CX) + 30, 74, [&](int x, int y) {
        const float u = (float(x) + 0.5f - CX) / 27, v = (float(y) + 0.5f - 44) / 30;
        if (u * u + v * v > 1 || v > 0.95f) return -1;
        const float fold = strands(float(x), float(y), u * 1.5f, 9, 62);
        return int(ditheredShade(p.sky, surfaceLevel(u, v, 0.15f, 0.5f) * 0.8f + fold * 0.15f, x, y));
    });
    FaceLook look{p.sky, p.sky, p.sky, p.sky};
    look.browTilt = -1.1f;   // grief
    look.rimLight = 0.35f;
    look.shadowFrom = 36;
    look.shadowDepth = 0.15f;
    look.ears = false;
    paintFace(c, head, look);
    // Hollow eyes with a cold light deep in them.
    for (int side = -1; side <= 1; side += 2) {
        const float ex = CX + float(side) * 0.4f * head.rx, ey = head.y + 0.5f;
        fillEllipse(c, ex, ey, 3.8f, 2.6f, solid(p.sky.at(1)));
        fillEllipse(c, ex, ey, 1.2f, 1.0f, solid(GAME_WHITE));
    }
    beard(c, head, p.sky, 0.5f, 2.1f, 1.15f, true, 63);
    // The raised right hand holding the dead lamp by its ring.
    litCapsule(c, CX + 38, 100, CX + 50, 62, 6, 4.5f, p.sky, 0.45f, 0.4f);   // the sleeve
    litEllipse(c, CX + 51, 57, 4.5f, 4, p.sky, 0.62f, 0.45f);                // the fist
    drawLine(c, int(CX) + 51, 60, int(CX) + 51, 64, p.grey.at(5));           // the ring
    litPolygon(c, {{CX + 45, 64}, {CX + 57, 64}, {CX + 55, 78}, {CX + 47, 78}}, p.grey, 0.3f, 0.25f);
    fillRect(c, int(CX) + 48, 67, int(CX) + 54, 75, p.grey.at(1));            // its glass, dark
    // Paler than any living dwarf.
    for (uint8_t& v : c.pixels)
        if (v >= p.sky.first + 2 && v < p.sky.first + p.sky.count) v = p.sky.at(v - p.sky.first + 3);
    // He fades below the chest: ever fewer pixels let the chamber through, and a faint
    // glow hangs about him.
    Canvas solidGhost = c;
    for (int y = 0; y < GH; ++y)
        for (int x = 0; x < GW; ++x) {
            if (!solidGhost.get(x, y)) {
                const float d = std::hypot((float(x) - CX) / 66, (float(y) - 58) / 58);
                if (d < 1 && bayer4(x * 3, y * 5) < (1 - d) * 0.2f) c.set(x, y, p.sky.at(6 + int((1 - d) * 6)));
                continue;
            }
            const float fade = smoothstep(74, 116, float(y)) + 0.25f * fractalNoise(float(x) * 0.08f, float(y) * 0.05f, 2, 64);
            if (bayer4(x, y) < fade - 0.2f) c.set(x, y, 0);
        }
    return c;
}

// ---- Sigrun ------------------------------------------------------------------------

Canvas paintCaptiveSorceress() {
    const ArtPalette& p = P();
    Canvas c(W, H, 0);
    const Head head{CX, 46, 17, 23, 0.5f};
    // Raven hair with a violet sheen falling past her shoulders.
    paintArea(c, 48, 16, 128, 120, [&](int x, int y) {
        const float u = (float(x) + 0.5f - CX) / head.rx, v = (float(y) + 0.5f - head.y) / head.ry;
        const float half = 1.2f + 0.5f * clamp01(v * 0.6f);
        if (std::fabs(u) > half || v < -1.15f + 0.12f * u * u || v > 2.9f) return -1;
        return ravenHair(p, 0.16f - 0.06f * u + strands(float(x), float(y), u * 1.5f, 10, 51) * 0.4f, x, y);
    });
    // A robe of night blue with a silver hem at the neck.
    Bust bust{CX, 66, 10, 88, 56};
    bust.arm = 15;
    clothBust(c, bust, p.sky, 0.2f, 52, 0.55f);
    fillPolygon(c, {{CX - 15, 80}, {CX + 15, 80}, {CX, 104}}, [&](int x, int y) {
        const float d = std::fabs(float(x) - CX) - (104 - float(y)) * 15 / 24;
        if (d > -2.5f) return int(ditheredShade(p.grey, 0.75f - 0.01f * float(y - 80), x, y));
        return int(ditheredShade(p.skin, 0.55f - 0.005f * float(y - 80) - 0.006f * (float(x) - CX), x, y));
    });
    paintArea(c, int(CX) - 10, 60, int(CX) + 10, 84, [&](int x, int y) {
        const float u = (float(x) + 0.5f - CX) / 10;
        if (y > 80 && std::fabs(u) * 10 > 15 - float(y - 80) * 15 / 24) return -1;
        return int(ditheredShade(p.skin, surfaceLevel(u * 0.8f, 0, 0.18f, 0.55f) - 0.14f * (1 - smoothstep(62, 72, float(y))), x, y));
    });
    // Front locks over her shoulders.
    for (int side = -1; side <= 1; side += 2)
        paintArea(c, 0, 40, W - 1, 112, [&](int x, int y) {
            const float s = float(side);
            const float edge = CX + s * (15 + float(y - 40) * 0.14f), width = 7 - float(y - 40) * 0.05f;
            const float d = (float(x) - edge) * s;
            if (d < 0 || d > width || (y > 100 && bayer4(x, y) < float(y - 100) / 12)) return -1;
            return ravenHair(p, 0.2f - 0.1f * d / width + strands(float(x), float(y), s, 10, 53) * 0.4f, x, y);
        });
    FaceLook look{p.skin, p.green, p.violet, p.red};
    look.browTilt = -1.0f;
    look.shadowFrom = 36;
    look.shadowDepth = 0.1f;
    paintFace(c, head, look);
    // Pale from her long captivity.
    for (uint8_t& v : c.pixels)
        if (v >= p.skin.first + 1 && v < p.skin.first + p.skin.count) v = p.skin.at(v - p.skin.first + 2);
    // The parted crown of her hair over the brow.
    paintArea(c, 60, 18, 116, 46, [&](int x, int y) {
        const float u = (float(x) + 0.5f - CX) / head.rx, v = (float(y) + 0.5f - head.y) / head.ry;
        if (u * u + v * v > 1.38f || v > -0.42f + 0.9f * u * u * 0.5f + (std::fabs(u) > 0.85f ? 2 : 0) || std::fabs(u) < 0.04f) return -1;
        return ravenHair(p, 0.24f - 0.1f * u + strands(float(x), float(y), u * 4, 6, 54) * 0.4f, x, y);
    });
    // Her neck bare: the shadows took the amulet she wore (she asks for it back).
    // The iron collar and its chain, lost below.
    litCapsule(c, CX - 13, 76, CX + 13, 76, 3, 3, p.grey, 0.35f, 0.45f);
    for (int k = 0; k < 8; ++k) {
        const float lx = CX + 14 + float(k) * 3.5f, ly = 79 + float(k * k) * 0.55f;
        fillEllipse(c, lx, ly, k % 2 ? 1.6f : 2.6f, k % 2 ? 2.6f : 1.6f, [&](int x, int y) {
            return std::hypot((float(x) - lx) / (k % 2 ? 1.6f : 2.6f), (float(y) - ly) / (k % 2 ? 2.6f : 1.6f)) > 0.45f
                       ? int(ditheredShade(p.grey, 0.45f, x, y)) : int(GAME_CONTOUR);
        });
    }
    // Shadow wisps coil up from below about her.
    paintArea(c, 0, 60, W - 1, H - 1, [&](int x, int y) {
        const float n = fractalNoise(float(x) * 0.05f, float(y) * 0.09f - float(x) * 0.02f, 3, 55);
        const float rise = smoothstep(60, 120, float(y));
        const float band = std::fabs(n - 0.5f);
        if (band > 0.06f * rise * rise) return -1;
        return int(onBlack(p.violet, 0.18f - band * 2.5f, x, y));
    });
    // The bars of her cage, crossed by a rail with rivets.
    for (const int bx : {14, 50, 126, 162})
        paintArea(c, bx - 3, 0, bx + 3, H - 1, [&](int x, int y) {
            const float u = (float(x) + 0.5f - float(bx)) / 3.5f;
            const float rust = fractalNoise(float(x) * 0.5f, float(y) * 0.12f, 2, 56);
            if (rust > 0.7f) return int(ditheredShade(p.wood, 0.18f + 0.12f * (1 - std::fabs(u)), x, y));
            return int(ditheredShade(p.grey, surfaceLevel(u * 0.9f, 0, 0.08f, 0.42f, 0.3f, 10) + (rust - 0.5f) * 0.1f, x, y));
        });
    paintArea(c, 0, 106, W - 1, 113, [&](int x, int y) {
        const float v = (float(y) - 109.5f) / 4;
        return int(ditheredShade(p.grey, surfaceLevel(0, v * 0.9f, 0.08f, 0.42f, 0.3f, 10), x, y));
    });
    for (const int bx : {14, 50, 126, 162}) litEllipse(c, float(bx), 109.5f, 3.2f, 3.2f, p.grey, 0.55f, 0.5f);
    outlineSprite(c, GAME_CONTOUR);
    return c;
}

// ---- Morgrath ----------------------------------------------------------------------

Canvas paintShadowLord() {
    const ArtPalette& p = P();
    Canvas c(W, H, 0);
    // The hood's outline: a peak that leans forward, spreading into a cloak that fills the
    // frame; its edge frays into smoke.
    auto halfWidth = [](float y) {
        if (y < 4) return -1.0f;
        if (y < 64) return 2 + 42 * std::sqrt((y - 4) / 60);
        return 44 + (y - 64) * 0.8f;
    };
    const float holeX = CX, holeY = 50, holeRx = 24, holeRy = 30;
    auto inHole = [&](float x, float y) {
        const float u = (x - holeX) / holeRx, v = (y - holeY) / holeRy;
        const float widen = v < 0 ? 1 + v * 0.15f : 1.0f;
        return std::fabs(u) < widen * std::sqrt(std::max(0.0f, 1 - v * v)) && v < 0.95f;
    };
    paintArea(c, 0, 0, W - 1, H - 1, [&](int x, int y) {
        const float px = float(x) + 0.5f, py = float(y) + 0.5f;
        const float fray = (fractalNoise(px * 0.09f, py * 0.05f, 3, 61) - 0.5f) * 14;
        const float half = halfWidth(py) + fray;
        const float dx = px - CX;
        if (half < 0 || std::fabs(dx) > half) return -1;
        if (std::fabs(dx) > half - 4 && bayer4(x, y) < (std::fabs(dx) - half + 4) / 4) return -1;
        if (inHole(px, py)) return -1;
        // Folds hang from the hood; the red of the eyes lights the inner rim.
        const float fold = std::sin(dx * 0.22f + 2.5f * valueNoise(px * 0.04f, py * 0.02f, 62));
        float lvl = 0.16f + 0.08f * fold - 0.1f * std::fabs(dx) / (half + 1) - 0.001f * py;
        const float u = (px - holeX) / holeRx, v = (py - holeY) / holeRy;
        const float rim = std::hypot(u, v);
        if (rim < 1.3f) lvl += (1.3f - rim) * 0.9f * std::exp(-std::pow((py - 48) / 20, 2.0f));
        if (rim < 1.3f && lvl > 0.16f) return int(onBlack(p.red, (lvl - 0.1f) * 0.8f, x, y));
        return int(onBlack(p.violet, lvl, x, y));
    });
    // The dark inside the hood, the eyes burning in it and their glow.
    paintArea(c, 0, 0, W - 1, H - 1, [&](int x, int y) {
        const float px = float(x) + 0.5f, py = float(y) + 0.5f;
        if (!inHole(px, py)) return -1;
        float glow = 0;
        for (const float ex : {CX - 10, CX + 10}) glow = std::max(glow, std::exp(-std::pow(std::hypot(px - ex, (py - 46) * 1.5f) / 13, 2.0f)));
        return int(onBlack(p.red, glow * 0.5f, x, y));
    });
    for (int side = -1; side <= 1; side += 2) {
        const float s = float(side), ex = CX + s * 10, ey = 46;
        // Slanted slits, lower at the outer end: a glare.
        fillPolygon(c, {{ex - s * 7, ey - 4.5f}, {ex + s * 7, ey + 0.5f}, {ex + s * 5, ey + 3}, {ex - s * 6, ey + 1}},
                    [&](int x, int y) {
                        const float d = std::hypot(float(x) + 0.5f - ex, (float(y) + 0.5f - ey) * 2.2f) / 6;
                        return int(ditheredShade(p.red, 1.05f - d * 0.5f, x, y));
                    });
        c.set(int(ex), int(ey), GAME_WHITE);
        c.set(int(ex - s), int(ey), p.red.at(15));
    }
    // Clawed hands rising from the cloak at both sides, reaching.
    for (int side = -1; side <= 1; side += 2) {
        const float s = float(side), wx = CX + s * 62, wy = 112;
        litEllipse(c, wx, wy, 10, 8, p.grey, 0.22f, 0.3f);
        for (int f = 0; f < 4; ++f) {
            const float len = 24 + float(f % 3) * 4;
            const float ang = s > 0 ? -1.9f + 0.28f * float(f) : -1.24f - 0.28f * float(f);
            const float kx = wx + std::cos(ang) * len * 0.55f, ky = wy + std::sin(ang) * len * 0.55f;
            const float tx = kx + std::cos(ang - s * 0.5f) * len * 0.5f, ty = ky + std::sin(ang - s * 0.5f) * len * 0.5f;
            litCapsule(c, wx + std::cos(ang) * 5, wy + std::sin(ang) * 5, kx, ky, 2.6f, 2.0f, p.grey, 0.26f, 0.35f);
            litCapsule(c, kx, ky, tx, ty, 2.0f, 1.3f, p.grey, 0.28f, 0.35f);
            const float cx2 = tx + std::cos(ang - s * 0.9f) * 6, cy2 = ty + std::sin(ang - s * 0.9f) * 6;
            fillPolygon(c, {{tx - 1.4f, ty}, {tx + 1.4f, ty}, {cx2, cy2}}, solid(p.grey.at(12)));
            c.set(int(kx), int(ky), p.grey.at(8));
        }
    }
    // Smoke drifting off him into the hall.
    const Canvas body = c;
    paintArea(c, 0, 0, W - 1, H - 1, [&](int x, int y) {
        if (body.get(x, y)) return -1;
        const float n = fractalNoise(float(x) * 0.06f, float(y) * 0.04f + float(x) * 0.01f, 3, 63);
        const float near = std::max(0.0f, 1 - std::fabs(std::fabs(float(x) - CX) - std::max(0.0f, halfWidth(float(y)))) / 26);
        if (n * near < 0.32f || bayer4(x, y) > (n * near - 0.32f) * 4) return -1;
        return int(p.violet.at(1));
    });
    outlineSprite(c, GAME_CONTOUR);
    return c;
}
