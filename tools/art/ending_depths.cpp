// The ending's first pictures, deep under the mountain: the crown hall where the heroes
// and then the crown rise into view (the hall keeps its right part an open stage for
// them), the same hall bare, and what every ending picture shares: the crown, its glow,
// figures cut dark against a light, and a hero holding the crown up.
#include <cmath>

#include "ending_pictures.h"
#include "lettering.h"
#include "noise.h"
#include "palettes.h"
#include "scene_light.h"
#include "scenery.h"
#include "surfaces.h"

namespace {

// Rough cavern rock lit by one warm light and a cold one from a crack far above.
void cavern(Canvas& c, const ArtPalette& p, float lx, float ly, float lr, uint32_t seed, float strength) {
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x) {
            const float n = fractalNoise(float(x) * 0.045f, float(y) * 0.06f, 4, seed);
            const float crack = std::fabs(fractalNoise(float(x) * 0.02f, float(y) * 0.03f, 3, seed + 1) - 0.5f) < 0.02f ? -0.1f : 0;
            const float d = std::hypot(float(x) - lx, (float(y) - ly) * 1.3f) / lr;
            const float light = strength * (0.12f + 0.88f / (1 + d * d * 4.0f));
            c.set(x, y, ditheredShadeFromBlack(p.stone, (0.12f + n * 0.36f + crack) * light, x, y));
        }
}

// Rock teeth hanging from the roof: grainy, lit on their left, darkening to the tip.
void stalactites(Canvas& c, const ArtPalette& p, uint32_t seed, float level) {
    ArtRandom rng(seed);
    for (int k = 0; k < 22; ++k) {
        const float x = float(rng.range(0, 319)), w = float(rng.range(4, 13)), len = float(rng.range(12, 46));
        fillPolygon(c, {{x - w, -1}, {x + w, -1}, {x + w * 0.15f, len}, {x - w * 0.1f, len * 0.92f}}, [&](int px, int py) {
            const float across = (float(px) - x) / w, down = float(py) / len;
            const float n = fractalNoise(float(px) * 0.3f, float(py) * 0.12f, 2, seed + uint32_t(k));
            return int(ditheredShadeFromBlack(p.stone, level * (1.1f - across * 0.6f - down * 0.5f) + (n - 0.5f) * 0.12f, px, py));
        });
    }
}

// A rough pillar of rock from the roof to the floor, rounded by its shading.
void pillar(Canvas& c, const ArtPalette& p, float cx, float halfW, int bottom, uint32_t seed, float level) {
    for (int y = 0; y <= bottom; ++y) {
        const float wobble = (fractalNoise(0, float(y) * 0.05f, 3, seed) - 0.5f) * halfW * 0.6f;
        const float hw = halfW * (1.0f + 0.35f * std::pow(std::fabs(float(y) / float(bottom) - 0.5f) * 2, 3.0f));
        for (int x = int(cx + wobble - hw); x <= int(cx + wobble + hw); ++x) {
            const float u = (float(x) - cx - wobble) / hw;
            if (std::fabs(u) > 1) continue;
            const float n = fractalNoise(float(x) * 0.15f, float(y) * 0.08f, 3, seed + 1);
            const float round = std::sqrt(1 - u * u) * (0.8f - 0.5f * u);
            c.set(x, y, ditheredShadeFromBlack(p.stone, level * round + (n - 0.5f) * 0.14f, x, y));
        }
    }
}

// A floor of broken slabs from the horizon row down, lit from the left.
void hallFloor(Canvas& c, const ArtPalette& p, int horizon, float lx) {
    for (int y = horizon; y < 200; ++y) {
        const float depth = float(y - horizon) / float(200 - horizon);   // 0 far, 1 near
        for (int x = 0; x < 320; ++x) {
            const float u = (float(x) - 160) / (0.3f + depth) * 0.05f, v = 6.0f / (0.15f + depth);
            const bool joint = std::fmod(std::fabs(u) + 10, 1.0f) < 0.05f || std::fmod(v, 1.0f) < 0.09f;
            const float n = fractalNoise(float(x) * 0.2f, float(y) * 0.3f, 2, 31);
            const float light = 0.3f + 0.6f * depth - std::fabs(float(x) - lx) / 500.0f;
            c.set(x, y, ditheredShadeFromBlack(p.stone, (joint ? 0.08f : 0.3f + (n - 0.5f) * 0.2f) * light, x, y));
        }
    }
}

// The stone plinth at the left where the crown lay, and its stepped base.
void plinth(Canvas& c, const ArtPalette& p, bool glowing) {
    litPolygon(c, {{18, 196}, {96, 196}, {90, 184}, {24, 184}}, p.stone, 0.45f, 0.3f);
    litPolygon(c, {{28, 184}, {86, 184}, {82, 176}, {32, 176}}, p.stone, 0.5f, 0.35f);
    litPolygon(c, {{42, 176}, {72, 176}, {70, 128}, {44, 128}}, p.stone, 0.55f, 0.3f);
    litPolygon(c, {{34, 128}, {80, 128}, {76, 120}, {38, 120}}, p.stone, 0.6f, 0.45f);
    if (!glowing) return;
    // The crown's hollow in a red cushion, still glowing from what it held.
    litEllipse(c, 57, 116, 17, 5, p.red, 0.4f, 0.4f);
    fillEllipse(c, 57, 115, 9, 2.2f, solid(p.red.at(2)));
    warmLight(c, 57, 110, 46, 40, p, 0.35f);
    ArtRandom rng(77);
    for (int k = 0; k < 16; ++k) {
        const int x = 57 + rng.range(-20, 20), y = 108 - rng.range(0, 34);
        c.set(x, y, p.gold.at(rng.range(10, 15)));
    }
}

// The defeated shadows: violet wisps thinning away under the roof.
void fadingShadows(Canvas& c, const ArtPalette& p) {
    for (int y = 20; y < 110; ++y)
        for (int x = 90; x < 320; ++x) {
            const float n = fractalNoise(float(x) * 0.03f, float(y) * 0.08f - float(x) * 0.01f, 4, 55);
            const float t = (n - 0.58f) * 5.0f * (1 - float(y - 20) / 90.0f);
            if (t > bayer4(x, y) + 0.15f) c.set(x, y, ditheredShadeFromBlack(p.violet, 0.1f + t * 0.25f, x, y));
        }
}

void hall(Canvas& c, const ArtPalette& p, bool withPlinth) {
    cavern(c, p, 60, 110, 150, 41, 1.0f);
    fadingShadows(c, p);
    hallFloor(c, p, 160, 60);
    // Pillars of the hall, far and near, with the cold light from above between them.
    pillar(c, p, 131, 11, 162, 47, 0.3f);
    pillar(c, p, 190, 6, 160, 49, 0.16f);
    pillar(c, p, 306, 18, 199, 48, 0.22f);
    stalactites(c, p, 43, 0.32f);
    for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 320; ++x) {
            const float beam = 1 - std::fabs(float(x) - 225 + float(y) * 0.35f) / (18 + float(y) * 0.12f);
            if (beam > 0 && bayer4(x, y) < beam * 0.35f * (1 - float(y) / 260.0f)) c.set(x, y, p.water.at(int(beam * 5) + 3));
        }
    plinth(c, p, withPlinth);
    if (!withPlinth) litPolygon(c, {{18, 196}, {96, 196}, {90, 184}, {24, 184}}, p.stone, 0.35f, 0.2f);
    warmLight(c, 57, 160, 90, 50, p, withPlinth ? 0.18f : 0.08f);
}

}  // namespace

const ArtPalette& endingPalette() { return introPalette(); }

void drawCrown(Canvas& c, float cx, float baseY, float width, const ArtPalette& p) {
    const float half = width / 2, bandH = width * 0.2f, spikeH = width * 0.34f;
    const float bandTop = baseY - bandH;
    // The red velvet cap behind the points.
    fillEllipse(c, cx, bandTop, half * 0.85f, spikeH * 0.75f, [&](int x, int y) {
        if (float(y) > bandTop) return -1;
        return int(ditheredShade(p.red, 0.3f + (cx - float(x)) / width * 0.4f + (float(y) - bandTop) / spikeH * 0.3f, x, y));
    });
    // Five points, the middle one tallest, each with a pearl.
    for (int k = -2; k <= 2; ++k) {
        const float px = cx + float(k) * half * 0.42f, h = spikeH * (k == 0 ? 1.0f : std::abs(k) == 1 ? 0.82f : 0.66f);
        const float w = half * 0.2f;
        litPolygon(c, {{px - w, bandTop + 1}, {px + w, bandTop + 1}, {px, bandTop - h}}, p.gold, 0.85f, 0.55f);
        litEllipse(c, px, bandTop - h, width * 0.035f + 0.8f, width * 0.035f + 0.8f, p.parchment, 0.85f, 0.35f);
    }
    // The band, rounded: bright where it turns toward the light, with rims and gems.
    for (int y = int(bandTop); y <= int(baseY); ++y)
        for (int x = int(cx - half); x <= int(cx + half); ++x) {
            const float u = (float(x) + 0.5f - cx) / half;
            if (std::fabs(u) > 1) continue;
            const float rim = (float(y) - bandTop < 2 || baseY - float(y) < 2) ? 0.12f : 0;
            const float level = 0.55f + 0.35f * std::cos((u + 0.3f) * 1.4f) - 0.15f * u * u + rim;
            c.set(x, y, ditheredShade(p.gold, level, x, y));
        }
    const Ramp* gems[] = {&p.red, &p.sky, &p.green, &p.sky, &p.red};
    for (int k = -2; k <= 2; ++k) {
        const float gx = cx + float(k) * half * 0.42f, gy = bandTop + bandH * 0.5f;
        const float r = bandH * (k == 0 ? 0.36f : 0.28f);
        litEllipse(c, gx, gy, r, r * 1.1f, *gems[k + 2], 0.55f, 0.55f);
        c.set(int(gx - r * 0.4f), int(gy - r * 0.4f), p.white);
    }
}

void crownGlow(Canvas& c, float cx, float cy, float radius, const ArtPalette& p, bool overBlack) {
    for (int y = int(cy - radius); y <= int(cy + radius); ++y)
        for (int x = int(cx - radius); x <= int(cx + radius); ++x) {
            if (!c.inside(x, y)) continue;
            const float d = std::hypot(float(x) - cx, float(y) - cy) / radius;
            if (d >= 1) continue;
            const float a = std::atan2(float(y) - cy, float(x) - cx);
            const float ray = std::pow(std::fabs(std::cos(a * 6.0f)), 12.0f) * 0.5f;
            const float strength = (1 - d) * (1 - d) + ray * (1 - d);
            if (overBlack) {   // only the glow's brighter dots, so what lies under shows between them
                if (c.get(x, y) == 0 && bayer4(x, y) < strength * 1.1f)
                    c.set(x, y, p.gold.at(int(strength * 10) + 4));
            } else if (bayer4(x + 2, y + 1) < strength * 0.9f) {
                c.set(x, y, p.gold.at(int(strength * 8) + 7));
            }
        }
}

FigureLook silhouetteLook(const FigureLook& look, const ArtPalette& p) {
    FigureLook s = look;
    const Ramp dark = {p.grey.first, 1};
    s.tunic = s.cloak = s.hair = s.skin = s.boots = s.metal = s.trim = s.hose = dark;
    return s;
}

void heroSilhouettes(Canvas& c, const ArtPalette& p, float x0, float spacing, float footY, float height, bool crown) {
    FigureLook heroes[] = {mageLook(p), warriorLook(p), scoutLook(p)};
    if (crown) heroes[1].weapon = Weapon::None;
    for (int i = 0; i < 3; ++i)
        drawFigure(c, x0 + float(i) * spacing, footY + float(i % 2) * 2, height * (i == 1 ? 1.08f : 1.0f),
                   silhouetteLook(heroes[i], p), i == 1 ? Pose::Raise : Pose::Stand, i == 2 ? -1 : 1);
}

Point raisedHand(float footX, float footY, float height, const FigureLook& look, int facing) {
    return {footX + 0.24f * look.build * height * float(facing), footY - height + 0.08f * height};
}

void drawCrownBearer(Canvas& c, float footX, float footY, float height, const ArtPalette& p, int facing) {
    FigureLook look = warriorLook(p);
    look.weapon = Weapon::None;
    drawFigure(c, footX, footY, height, look, Pose::Raise, facing);
    const Point hand = raisedHand(footX, footY, height, look, facing);
    drawCrown(c, hand.x, hand.y - height * 0.015f, height * 0.26f, p);
}

Canvas paintCrownHall() {
    const ArtPalette& p = endingPalette();
    Canvas c;
    hall(c, p, true);
    return c;
}

Canvas paintEmptyHall() {
    const ArtPalette& p = endingPalette();
    Canvas c;
    hall(c, p, false);
    return c;
}

Canvas paintHeroesRising() {
    const ArtPalette& p = endingPalette();
    Canvas c;
    storyScroll(c, {112, 2, 310, 48},
                {"TIEF IM BERG QOR, IN DER", "UNTERSTEN HALLE, WICHEN", "DIE SCHATTEN VOR DEN DREIEN."}, p, 61);
    drawFigure(c, 158, 193, 98, mageLook(p), Pose::Raise, 1);
    drawFigure(c, 274, 194, 100, scoutLook(p), Pose::Stand, -1);
    drawFigure(c, 214, 196, 108, warriorLook(p), Pose::Raise, 1);
    // The mage's light on her staff's head.
    const float h = 98;
    const Point hand = raisedHand(158, 193, h, mageLook(p), 1);
    const float ox = hand.x, oy = hand.y - 0.5f * h;
    crownGlow(c, ox, oy, 16, p, true);
    litEllipse(c, ox, oy, 4, 4, p.fire, 0.9f, 0.2f);
    return c;
}

Canvas paintCrownRising() {
    const ArtPalette& p = endingPalette();
    Canvas c;
    crownGlow(c, 210, 80, 80, p, true);
    Canvas crown;
    drawCrown(crown, 210, 108, 116, p);
    blit(c, crown, 0, 0);
    storyScroll(c, {118, 150, 302, 194}, {"DIE KRONE DER TIEFE -", "ENDLICH IN IHREN HÄNDEN!"}, p, 62, true);
    return c;
}
