// The three heroes' close-ups of the intro: head and shoulders filling the screen, each
// before a background of its own (the warrior's banner hall, the mage's moonlit night,
// the scout's forest). The captions rise over rows 80 to 143, so the faces are kept above
// them and armour, robe and gear show again below.
#include "intro_pictures.h"

#include <cmath>

#include "closeup_kit.h"
#include "noise.h"
#include "palettes.h"
#include "scenery.h"

namespace {

constexpr Head HEAD{160, 46, 21, 27};
// The warrior's head is larger: under the helmet and over the beard a smaller one would
// sit on his mail like a child's.
constexpr Head WARRIOR_HEAD{160, 44, 24, 31};

float hu(float x, const Head& h = HEAD) { return (x - h.x) / h.rx; }
float hv(float y, const Head& h = HEAD) { return (y - h.y) / h.ry; }

// Cloth: broad folds hanging down, their crests lit, shaded from the body's normal.
float clothLevel(float nx, float ny, int x, int y, float foldScale, uint32_t seed) {
    const float wave = std::sin(float(x) * foldScale + 3.0f * valueNoise(float(x) * 0.02f, float(y) * 0.012f, seed));
    return surfaceLevel(nx + 0.2f * wave, ny, 0.14f, 0.55f, 0, 10, 0.2f) + 0.07f * wave;
}

// Polished metal: a sharp highlight and the dark band of a reflected horizon.
float metalLevel(float nx, float ny) {
    const float horizon = std::exp(-((ny - 0.15f) * (ny - 0.15f)) / 0.02f);
    return surfaceLevel(nx, ny, 0.14f, 0.42f, 0.55f, 16, 0.3f) - 0.18f * horizon;
}

// The dark of the corners, so the eye goes to the hero (and long runs code small).
float vignette(int x, int y) {
    const float dx = (float(x) - 160) / 190, dy = (float(y) - 70) / 150;
    return clamp01(1.15f - (dx * dx + dy * dy) * 1.1f);
}

// ---- The warrior -------------------------------------------------------------------

void bannerHall(Canvas& c, const ArtPalette& p) {
    paintArea(c, 0, 0, 319, 199, [&](int x, int y) {
        constexpr int BW = 34, BH = 16;
        const int row = y / BH, off = (row & 1) * 17;
        const int col = (x + off) / BW, lx = (x + off) % BW, ly = y % BH;
        const float n = fractalNoise(float(x) * 0.16f, float(y) * 0.16f, 3, 401);
        float level = 0.34f + (hashNoise(col, row, 402) - 0.5f) * 0.16f + (n - 0.5f) * 0.18f;
        if (ly == 1 || lx == 1) level += 0.1f;
        if (ly == BH - 1 || lx == BW - 1) level -= 0.1f;
        if (lx == 0 || ly == 0) level = 0.06f;
        const float torchL = std::exp(-(std::pow((float(x) - 26) / 70, 2.0f) + std::pow((float(y) - 60) / 80, 2.0f)));
        const float torchR = std::exp(-(std::pow((float(x) - 294) / 70, 2.0f) + std::pow((float(y) - 60) / 80, 2.0f)));
        const float warm = std::max(torchL, torchR);
        level *= 0.5f * vignette(x, y) + 0.9f * warm;
        // Torchlight turns the grey stone warm.
        const Ramp& ramp = warm > 0.25f + 0.5f * bayer4(x, y) ? p.earth : p.stone;
        return int(ditheredShadeFromBlack(ramp, level, x, y));
    });
    torch(c, 26, 62, 13, p, 7);
    torch(c, 294, 62, 13, p, 8);
    // The red banner behind the hero, in folds, with a gold border.
    paintArea(c, 100, 0, 220, 160, [&](int x, int y) {
        const float dx = float(x) - 160;
        if (std::fabs(dx) > 58) return -1;
        if (float(y) > 140 + 16 * (1 - std::fabs(dx) / 58)) return -1;
        const float wave = std::sin(dx * 0.16f + 0.6f);
        float level = 0.32f + 0.16f * wave + 0.1f * std::cos(dx * 0.05f) - float(y) * 0.0008f;
        const float edge = 58 - std::fabs(dx);
        if (edge < 5 || float(y) < 4) return int(ditheredShade(p.gold, 0.45f + 0.25f * wave, x, y));
        if (edge < 6) return int(p.red.at(1));
        return int(ditheredShade(p.red, level, x, y));
    });
}

void warriorGear(Canvas& c, const ArtPalette& p) {
    // The sword slung on his back: its grip and guard rise behind the right shoulder,
    // the blade hidden by the pauldron.
    litCapsule(c, 236, 30, 226, 84, 3.6f, 3.6f, p.wood, 0.3f, 0.35f);
    for (int k = 0; k < 8; ++k) drawLine(c, 235 - k * 3 / 2, 36 + k * 6, 230 - k * 3 / 2, 38 + k * 6, p.wood.at(1));
    litCapsule(c, 206, 90, 246, 82, 3.2f, 3.2f, p.gold, 0.45f, 0.5f);
    litEllipse(c, 237, 26, 5.5f, 5.5f, p.gold, 0.5f, 0.5f);
    // Mail from the neck down, the body narrowing from the shoulders to the belt.
    Bust bust{160, 70, 19, 108, 84};
    bust.taper = -0.22f;
    bust.arm = 24;
    paintArea(c, 40, 70, 280, 199, [&](int x, int y) {
        float nx, ny;
        if (!bust.covers(float(x) + 0.5f, float(y) + 0.5f, nx, ny)) return -1;
        const int ring = y / 3;
        const int lx = (x + (ring & 1) * 2) % 4, ly = y % 3;
        float level = surfaceLevel(nx, ny, 0.14f, 0.5f, 0.25f, 6, 0.25f) + bust.armShade(float(x) + 0.5f, float(y) + 0.5f);
        if (ly == 0 && (lx == 1 || lx == 2)) level += 0.14f;
        if (lx == 0 || ly == 2) level -= 0.16f;
        return int(ditheredShade(p.grey, level, x, y));
    });
    // The tabard over the mail, with a gold cross.
    paintArea(c, 100, 112, 220, 199, [&](int x, int y) {
        const float dx = float(x) - 160, half = 38 + float(y - 112) * 0.04f;
        if (std::fabs(dx) > half) return -1;
        const float edge = half - std::fabs(dx);
        if (edge < 1) return int(p.red.at(0));
        if (edge < 4) return int(ditheredShade(p.gold, 0.55f - 0.1f * edge, x, y));
        const float cy = float(y) - 166;
        const float arm = 4 + std::fabs(cy) * 0.18f, armH = 4 + std::fabs(dx) * 0.18f;
        const bool cross = (std::fabs(dx) < arm && std::fabs(cy) < 20) || (std::fabs(cy) < armH && std::fabs(dx) < 18);
        if (cross) return int(ditheredShade(p.gold, 0.75f - 0.02f * (cy + dx * 0.5f), x, y));
        return int(ditheredShade(p.red, clothLevel(dx / half * 0.6f, 0, x, y, 0.19f, 403), x, y));
    });
    // The baldric from the sword over the right shoulder down across the tabard.
    fillPolygon(c, {{202, 100}, {214, 106}, {128, 199}, {112, 199}}, [&](int x, int y) {
        const float across = (float(x) - 112 + float(y - 199) * 0.92f) / 14;
        return int(ditheredShade(p.leather, 0.45f + 0.18f * std::sin(across * 3.0f) - 0.0012f * float(y), x, y));
    });
    fillRect(c, 178, 126, 188, 134, p.gold.at(9));   // its buckle, clear of the cross
    fillRect(c, 180, 128, 186, 132, p.leather.at(2));
    // Pauldrons of three lames each, riveted, the lowest edged in gold.
    for (int side = -1; side <= 1; side += 2) {
        const float cx = 160 + float(side) * 60, cy = 112, rx = 31, ry = 23;
        paintArea(c, int(cx - rx), int(cy - ry), int(cx + rx), int(cy + ry), [&](int x, int y) {
            const float uu = (float(x) + 0.5f - cx) / rx, vv = (float(y) + 0.5f - cy) / ry;
            if (uu * uu + vv * vv > 1 || float(y) > cy + 14) return -1;
            const float top = cy - ry * std::sqrt(std::max(0.0f, 1 - uu * uu));
            const float depth = float(y) - top;
            const int lame = int(depth / 10);
            const float inLame = std::fmod(depth, 10.0f);
            float level = metalLevel(uu * 0.9f, vv * 0.8f - 0.15f * float(lame));
            if (inLame < 1) level -= 0.3f;
            else if (inLame < 2) level += 0.15f;
            if (float(y) > cy + 11) return int(ditheredShade(p.gold, 0.5f + 0.3f * (0.5f - uu * float(side) * 0.5f), x, y));
            return int(ditheredShade(p.grey, level, x, y));
        });
        for (int k = -2; k <= 2; ++k) {
            const int rxp = int(cx) + k * 11, ryp = int(cy - ry * std::sqrt(std::max(0.0f, 1 - std::pow(float(k * 11) / rx, 2.0f)))) + 5;
            c.set(rxp, ryp, p.grey.at(14));
            c.set(rxp + 1, ryp + 1, p.grey.at(2));
        }
    }
}

void warriorBeardAndHelmet(Canvas& c, const ArtPalette& p) {
    const Head& H = WARRIOR_HEAD;
    // The beard: up the cheeks as sideburns, under the nose as a moustache, leaving the
    // lower lip; its locks fall down and outward.
    paintArea(c, int(H.x - 1.1f * H.rx), int(H.y), int(H.x + 1.1f * H.rx), int(H.y + 1.65f * H.ry), [&](int x, int y) {
        const float uu = hu(float(x) + 0.5f, H), vv = hv(float(y) + 0.5f, H);
        const float au = std::fabs(uu);
        const float topV = 0.58f - 0.32f * smoothstep(0.3f, 0.75f, au) - 0.5f * smoothstep(0.8f, 0.95f, au);
        // Its edge on the cheeks thins out into the skin instead of ending in a line.
        if (vv < topV - 0.02f) return -1;
        if (vv < topV + 0.1f && bayer4(x, y) > (vv - topV + 0.02f) / 0.12f) return -1;
        const float t = clamp01((vv - 0.3f) / 1.3f);
        const float half = 1.08f * (1 - 0.75f * t * t);
        if (au > half || vv > 1.62f) return -1;
        if (vv > 0.68f && vv < 0.8f && au < 0.22f) return -1;   // the lower lip shows
        const bool moustache = vv < 0.7f && au < 0.5f;
        const float nx = uu / half * 0.8f, ny = (vv - 0.8f) * 0.7f;
        float level = surfaceLevel(nx, ny, 0.12f, 0.5f, 0, 10, 0.2f);
        level += strands(float(x), float(y), (float(x) - H.x) * 0.25f, 10, 404) * 0.45f;
        if (moustache) level += 0.08f;
        if (vv > 0.69f && vv < 0.71f && au < 0.3f) return int(p.wood.at(0));
        return int(ditheredShade(p.wood, level, x, y));
    });
    // The helmet: dome and brow band, nasal and cheek guards.
    const float browY = H.y - 0.3f * H.ry;
    paintArea(c, int(H.x - 1.2f * H.rx), int(H.y - 1.1f * H.ry) - 4, int(H.x + 1.2f * H.rx), int(H.y + 0.6f * H.ry), [&](int x, int y) {
        const float uu = (float(x) + 0.5f - H.x) / (H.rx * 1.16f), vv = (float(y) + 0.5f - (H.y - 4)) / (H.ry * 1.05f);
        const float au = std::fabs(hu(float(x) + 0.5f, H));
        const float brow = browY + 4 * au * au;
        const bool dome = uu * uu + vv * vv <= 1 && float(y) < brow;
        const bool cheek = au > 0.72f && au < 1.16f && float(y) >= brow && hv(float(y), H) < 0.38f - 0.4f * (au - 0.72f);
        const bool nasal = std::fabs(float(x) + 0.5f - H.x) < 3.0f && float(y) >= brow && hv(float(y), H) < 0.36f;
        if (!dome && !cheek && !nasal) return -1;
        float level;
        if (nasal) level = metalLevel((float(x) + 0.5f - H.x) / 3.0f, 0.1f) + 0.1f;
        else if (cheek) level = metalLevel(uu * 0.9f, hv(float(y), H) * 0.5f) - 0.05f;
        else level = metalLevel(uu * 0.95f, vv * 0.95f);
        if (dome && float(y) > brow - 5) {   // the band: a raised strip with rivets
            level += float(y) > brow - 4.5f && float(y) < brow - 3.5f ? 0.2f : -0.02f;
            if ((x + 2) % 7 == 0 && float(y) > brow - 3 && float(y) < brow - 1.5f) level += 0.35f;
        }
        if (dome && std::fabs(float(x) + 0.5f - H.x) < 1.4f && float(y) < brow - 6) level += 0.22f;   // ridge
        return int(ditheredShade(p.grey, level, x, y));
    });
}

// ---- The mage ----------------------------------------------------------------------

void moonlitNight(Canvas& c, const ArtPalette& p, float orbX, float orbY) {
    paintArea(c, 0, 0, 319, 199, [&](int x, int y) {
        const float d = std::hypot(float(x) - 160, float(y) - 50);
        const float orb = std::exp(-std::pow(std::hypot(float(x) - orbX, float(y) - orbY) / 38, 2.0f));
        const float halo = std::exp(-std::pow((d - 60) / 34, 2.0f)) * 0.2f;
        const float level = (0.08f + 0.22f * float(y) / 200) * (0.4f + 0.6f * vignette(x, y)) + halo + orb * 0.35f;
        return int(ditheredShadeFromBlack(p.violet, level, x, y));
    });
    starField(c, {0, 0, 319, 140}, 70, 501, p);
    // The full moon behind the head, its seas darker.
    paintArea(c, 100, 0, 220, 110, [&](int x, int y) {
        const float dx = float(x) + 0.5f - 160, dy = float(y) + 0.5f - 50;
        const float d = std::hypot(dx, dy) / 54;
        if (d > 1) return -1;
        const float seas = fractalNoise(float(x) * 0.05f, float(y) * 0.05f, 3, 502);
        const float level = 0.72f - 0.22f * smoothstep(0.5f, 0.65f, seas) - 0.15f * d * d - 0.06f * dx / 54;
        return int(ditheredShade(p.grey, level, x, y));
    });
}

void mageHairBack(Canvas& c, const ArtPalette& p) {
    paintArea(c, 110, 14, 210, 134, [&](int x, int y) {
        const float dx = float(x) + 0.5f - 160, dy = float(y) + 0.5f - HEAD.y;
        const float half = dy < 0 ? 26 * std::sqrt(std::max(0.0f, 1 - dy * dy / (31.0f * 31.0f))) : 26 + dy * 0.32f;
        if (std::fabs(dx) > half || dy > 86 - std::fabs(dx) * 0.4f) return -1;
        float level = surfaceLevel(dx / half * 0.8f, -0.2f, 0.1f, 0.42f, 0, 10, 0.2f);
        level += strands(float(x), float(y), dx * 0.12f, 10, 503) * 0.5f;
        return int(ditheredShade(p.gold, level, x, y));
    });
}

void mageRobe(Canvas& c, const ArtPalette& p) {
    // The neck in the robe's V, then the robe with gold trim along the opening.
    litCapsule(c, 160, 62, 160, 104, 11, 12, p.skin, 0.42f, 0.35f);
    Bust bust{160, 80, 22, 112, 80};
    bust.taper = 0.12f;
    bust.arm = 24;
    paintArea(c, 60, 80, 260, 199, [&](int x, int y) {
        float nx, ny;
        if (!bust.covers(float(x) + 0.5f, float(y) + 0.5f, nx, ny)) return -1;
        const float dx = std::fabs(float(x) + 0.5f - 160);
        const float vHalf = float(128 - y) * 0.32f;
        if (dx < vHalf - 3) return y > 96 ? int(ditheredShade(p.sky, 0.18f + 0.1f * float(y - 96) / 30, x, y)) : -1;
        if (dx < vHalf + 1) {   // the trim: gold, stitched with darker dots
            const bool stitch = (y % 4 == 0);
            return int(ditheredShade(p.gold, stitch ? 0.35f : 0.7f - 0.15f * (vHalf + 1 - dx), x, y));
        }
        const float folds = smoothstep(100, 150, float(y));
        return int(ditheredShade(p.violet, clothLevel(nx, ny, x, y, 0.09f + 0.06f * folds, 504) * (0.8f + 0.2f * folds) +
                                               bust.armShade(float(x) + 0.5f, float(y) + 0.5f), x, y));
    });
    // The raised arm's wide sleeve, the cuff and the hand on the staff.
    litCapsule(c, 226, 118, 250, 156, 13, 15, p.violet, 0.42f, 0.5f);
    fillEllipse(c, 251, 160, 12, 6, solid(p.violet.at(1)));
    litCapsule(c, 246, 158, 258, 164, 9, 9, p.gold, 0.5f, 0.45f);
}

void mageStaff(Canvas& c, const ArtPalette& p, float orbX, float orbY) {
    litCapsule(c, orbX + 4, 199, orbX, orbY + 8, 3.2f, 3.2f, p.wood, 0.38f, 0.45f);
    // The hand around the staff, its fingers parted by shade lines.
    fillEllipse(c, orbX + 1, 172, 7.5f, 9, [&](int x, int y) {
        float level = surfaceLevel((float(x) - orbX - 1) / 8, (float(y) - 172) / 10, 0.2f, 0.6f, 0, 10, 0.15f);
        if ((y - 166) % 4 == 0 && x > int(orbX) - 5) level -= 0.2f;
        return int(ditheredShade(p.skin, level, x, y));
    });
    // The glowing orb with claws holding it.
    fillEllipse(c, orbX, orbY, 10, 10, [&](int x, int y) {
        const float d = std::hypot(float(x) + 0.5f - orbX + 2, float(y) + 0.5f - orbY + 2) / 11;
        return int(ditheredShade(p.fire, 1.0f - 0.75f * d, x, y));
    });
    for (int k = -1; k <= 1; k += 2)
        litCapsule(c, orbX + float(k) * 3, orbY + 12, orbX + float(k) * 10, orbY - 2, 1.6f, 1.0f, p.wood, 0.5f, 0.4f);
}

void mageHairFront(Canvas& c, const ArtPalette& p) {
    paintArea(c, 130, 14, 190, 136, [&](int x, int y) {
        const float uu = hu(float(x) + 0.5f), vv = hv(float(y) + 0.5f);
        const float au = std::fabs(uu);
        // The hairline parts over the left eye and sweeps down to the temples; side locks
        // fall over the ears onto the shoulders.
        const float hairline = -0.42f + 0.2f * au * au - 0.06f * std::exp(-std::pow((uu + 0.25f) / 0.12f, 2.0f));
        const bool cap = vv < hairline && uu * uu / 1.25f + (vv + 0.05f) * (vv + 0.05f) / 1.15f <= 1;
        const float wave = 0.07f * std::sin(vv * 3.5f + (uu > 0 ? 1.0f : 0.0f));
        const float lockIn = 0.8f - 0.05f * vv + wave, lockOut = 1.3f + 0.18f * std::max(0.0f, vv) + wave;
        const float lockEnd = 3.1f - 0.9f * std::fabs(std::sin((au - lockIn) * 9.0f)) * smoothstep(0, 0.2f, au - lockIn);
        const bool lock = au > lockIn && au < lockOut && vv > -0.5f && vv < lockEnd;
        if (!cap && !lock) return -1;
        const float nx = cap ? uu * 0.85f : (uu > 0 ? 1 : -1) * (au - lockIn) / (lockOut - lockIn) * 0.9f - 0.1f * uu;
        const float ny = cap ? vv * 0.9f : -0.1f;
        float level = surfaceLevel(nx, ny, 0.16f, 0.58f, 0.12f, 8, 0.25f);
        level += strands(float(x), float(y), (float(x) - 160) * (cap ? 0.4f : 0.08f), 10, 505) * 0.45f;
        return int(ditheredShade(p.gold, level, x, y));
    });
    // A circlet with a red stone over the brow.
    for (int x = 142; x <= 178; ++x) {
        const float au = std::fabs(hu(float(x) + 0.5f));
        const int y = int(HEAD.y - 0.46f * HEAD.ry + 5 * au * au);
        c.set(x, y, ditheredShade(p.gold, 0.85f - 0.3f * hu(float(x)), x, y));
        c.set(x, y + 1, p.gold.at(4));
    }
    litEllipse(c, 160, HEAD.y - 0.44f * HEAD.ry + 1, 2.6f, 2.6f, p.red, 0.6f, 0.5f);
}

// ---- The scout ---------------------------------------------------------------------

void forestAtDawn(Canvas& c, const ArtPalette& p) {
    paintArea(c, 0, 0, 319, 199, [&](int x, int y) {
        // Below the tree line the forest is dark between the trunks: the sky's glow
        // showing there read as pink wedges and a pale line at the edges.
        if (y > 112) return int(ditheredShade(p.green, 0.1f + 0.08f * fractalNoise(float(x) * 0.1f, float(y) * 0.1f, 2, 607), x, y));
        const float t = float(y) / 130;
        if (t > 0.55f && bayer4(x, y) < smoothstep(0.55f, 0.95f, t))   // the dawn's glow at the horizon
            return int(ditheredShade(p.rose, 0.45f + 0.4f * t, x, y));
        return int(ditheredShade(p.sky, 0.42f + 0.4f * t, x, y));
    });
    clouds(c, {0, 10, 319, 90}, p.rose, 601, 0.3f, 0.6f);
    ArtRandom rng(602);
    for (int layer = 0; layer < 3; ++layer)
        for (int i = -1; i < 15; ++i) {   // from beyond the left edge to beyond the right
            const float x = float(i) * 24 + float(rng.range(-8, 8)) + float(layer) * 11;
            const float base = 150 + float(layer) * 25, height = 70 + float(layer) * 35 + float(rng.range(-10, 10));
            conifer(c, x, base, height, p.green, 0.3f - 0.1f * float(layer));
        }
    meadow(c, {0, 180, 319, 199}, p.green, 603, 0.12f, 0.06f);
}

void scoutGear(Canvas& c, const ArtPalette& p) {
    // The bow's upper limb over the left shoulder.
    for (int y = 6; y < 130; ++y) {
        const float t = float(y - 6) / 124;
        const float x = 96 - 14 * std::sin(t * 3.1416f) + t * 6;
        litCapsule(c, x, float(y), x, float(y) + 1, 2.6f, 2.6f, p.wood, 0.42f, 0.45f);
        c.set(int(102 + t * 6), y, p.parchment.at(10));   // the string
    }
    // Arrows in the quiver behind the right shoulder: shafts and red fletching.
    for (int k = 0; k < 4; ++k) {
        const float x0 = 212 + float(k) * 7, y0 = 46 + float(k % 2) * 6;
        litCapsule(c, x0, y0, x0 - 8, y0 + 50, 1.3f, 1.3f, p.wood, 0.5f, 0.4f);
        fillPolygon(c, {{x0 - 3, y0 + 2}, {x0, y0 - 6}, {x0 + 3, y0 + 2}, {x0 + 1, y0 + 12}, {x0 - 2, y0 + 12}},
                    [&](int x, int y) { return int(ditheredShade(p.red, 0.6f - 0.04f * float(y - int(y0)) - 0.06f * (float(x) - x0), x, y)); });
    }
}

void scoutCloak(Canvas& c, const ArtPalette& p) {
    // The cloak over the shoulders, open in front over a laced jerkin.
    Bust bust{160, 76, 21, 112, 80};
    bust.taper = -0.14f;
    bust.arm = 24;
    paintArea(c, 50, 74, 270, 199, [&](int x, int y) {
        float nx, ny;
        if (!bust.covers(float(x) + 0.5f, float(y) + 0.5f, nx, ny)) return -1;
        const float dx = float(x) + 0.5f - 160;
        const float opening = 14 + float(y - 86) * 0.28f;
        if (y > 86 && std::fabs(dx) < opening) {
            float level = surfaceLevel(dx / 60, 0, 0.16f, 0.5f, 0.05f, 8, 0.1f) +
                          (fractalNoise(float(x) * 0.2f, float(y) * 0.2f, 2, 604) - 0.5f) * 0.12f;
            const int lace = (y - 90) % 10;
            if (std::fabs(std::fabs(dx) - float(lace) * 0.5f) < 0.8f && y > 90 && std::fabs(dx) < 5) return int(p.parchment.at(9));
            if (std::fabs(dx) < 1) level -= 0.2f;
            return int(ditheredShade(p.wood, level, x, y));
        }
        float level = clothLevel(nx, ny, x, y, 0.11f, 605) + bust.armShade(float(x) + 0.5f, float(y) + 0.5f);
        if (y > 86 && std::fabs(dx) < opening + 2) level += 0.18f;   // the hem catches light
        return int(ditheredShade(p.green, level, x, y));
    });
    // The strap across the chest and its buckle.
    fillPolygon(c, {{112, 104}, {124, 98}, {224, 199}, {206, 199}}, [&](int x, int y) {
        const float across = (float(x) - 112 - float(y - 104) * 0.98f) / 12;
        return int(ditheredShade(p.earth, 0.4f + 0.2f * std::sin(across * 3.0f) - 0.001f * float(y), x, y));
    });
    fillRect(c, 172, 156, 182, 164, p.gold.at(8));
    fillRect(c, 174, 158, 180, 162, p.earth.at(3));
    litEllipse(c, 160, 86, 6, 6, p.gold, 0.55f, 0.5f);   // the cloak's clasp
}

void scoutHood(Canvas& c, const ArtPalette& p, bool front) {
    paintArea(c, 118, 2, 202, 100, [&](int x, int y) {
        const float dx = float(x) + 0.5f - 160, dy = float(y) + 0.5f - (HEAD.y - 2);
        const float rx = 33, ry = 40;
        const float peak = dy < -ry * 0.6f ? (dx + 6) * 0.5f : 0;   // the hood's tip leans back
        if ((dx - peak * 0.2f) * (dx - peak * 0.2f) / (rx * rx) + dy * dy / (ry * ry) > 1) return -1;
        float nx, ny;
        const bool onFace = HEAD.covers(float(x) + 0.5f, float(y) + 0.5f, nx, ny) && hv(float(y)) > -0.62f;
        const float opening = std::hypot(dx / (HEAD.rx * 1.04f), (float(y) + 0.5f - HEAD.y - 2) / (HEAD.ry * 1.1f));
        if (front && (onFace || opening < 1)) return -1;
        const float edge = opening - 1;
        float level = surfaceLevel(dx / rx * 0.9f, dy / ry * 0.9f, 0.12f, 0.55f, 0, 10, 0.25f);
        level += 0.06f * std::sin(dx * 0.35f + dy * 0.05f);
        if (front && edge < 0.12f) level += 0.2f;   // the rolled rim of the opening
        if (!front) level = 0.1f + 0.06f * (1 - opening);
        return int(ditheredShade(p.green, level, x, y));
    });
}

void scoutFringe(Canvas& c, const ArtPalette& p) {
    paintArea(c, 138, 18, 182, 40, [&](int x, int y) {
        float nx, ny;
        if (!HEAD.covers(float(x) + 0.5f, float(y) + 0.5f, nx, ny)) return -1;
        const float ragged = 0.06f * std::sin(float(x) * 1.3f) + 0.05f * std::sin(float(x) * 0.55f);
        if (hv(float(y) + 0.5f) > -0.48f + ragged) return -1;
        const float level = 0.16f + strands(float(x), float(y), (float(x) - 150) * 0.6f, 10, 606) * 0.4f;
        return int(ditheredShade(p.wood, level, x, y));
    });
}

FaceLook faceLook(const ArtPalette& p, const Ramp& iris, const Ramp& brow) {
    FaceLook f;
    f.skin = p.skin;
    f.iris = iris;
    f.brow = brow;
    f.lips = p.red;
    return f;
}

} // namespace

Canvas paintWarrior() {
    const ArtPalette& p = introPalette();
    Canvas c;
    bannerHall(c, p);
    warriorGear(c, p);
    FaceLook face = faceLook(p, p.sky, p.wood);
    face.browTilt = 1.0f;
    face.shadowDepth = 0.12f;
    face.shadowFrom = WARRIOR_HEAD.y - 0.22f * WARRIOR_HEAD.ry;
    face.ears = false;
    paintFace(c, WARRIOR_HEAD, face);
    warriorBeardAndHelmet(c, p);
    return c;
}

Canvas paintMage() {
    const ArtPalette& p = introPalette();
    Canvas c;
    constexpr float ORB_X = 262, ORB_Y = 40;
    moonlitNight(c, p, ORB_X, ORB_Y);
    mageHairBack(c, p);
    mageRobe(c, p);
    mageStaff(c, p, ORB_X, ORB_Y);
    Head head = HEAD;
    head.rx = 19.5f;
    head.jaw = 0.42f;
    FaceLook face = faceLook(p, p.green, p.gold);
    face.browTilt = -0.4f;
    face.ears = false;
    face.lips = p.rose;
    paintFace(c, head, face);
    mageHairFront(c, p);
    return c;
}

Canvas paintScout() {
    const ArtPalette& p = introPalette();
    Canvas c;
    forestAtDawn(c, p);
    scoutGear(c, p);
    scoutCloak(c, p);
    scoutHood(c, p, false);
    FaceLook face = faceLook(p, p.wood, p.wood);
    face.shadowFrom = HEAD.y - 0.05f * HEAD.ry;
    face.shadowDepth = 0.2f;
    face.ears = false;
    paintFace(c, HEAD, face);
    scoutFringe(c, p);
    scoutHood(c, p, true);
    return c;
}
