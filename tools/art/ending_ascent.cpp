// The ending's way up: the stair out of the crown hall, the mountain's levels cut open with
// the heroes' road through the deep ones, the last corridor with daylight at its end, the gate
// seen from within against the dawn, and the heroes outside it with the crown held high.
#include <cmath>
#include <cstdio>

#include "ending_pictures.h"
#include "lettering.h"
#include "noise.h"
#include "palettes.h"
#include "scene_light.h"
#include "scenery.h"
#include "surfaces.h"

namespace {

// Dawn: a sky from rose at the top to gold at the horizon, blended by dithering, and
// the sun at (sunX, sunY) with its rays; hills drawn afterwards may hide its lower half.
void dawnSky(Canvas& c, const ArtPalette& p, int horizon, float sunX, float sunY) {
    for (int y = 0; y <= horizon; ++y)
        for (int x = 0; x < 320; ++x) {
            const float t = float(y) / float(horizon);
            const bool gold = bayer4(x, y) < smoothstep(0.3f, 0.65f, t);
            c.set(x, y, gold ? ditheredShade(p.gold, 0.5f + t * 0.42f, x, y) : ditheredShade(p.rose, 0.3f + t * 0.4f, x, y));
        }
    clouds(c, {0, 8, 319, horizon - 30}, p.rose, 91, 0.25f, 0.72f);
    crownGlow(c, sunX, sunY, 70, p, false);
    fillEllipse(c, sunX, sunY, 15, 15, [&](int x, int y) { return int(ditheredShade(p.gold, 1.0f, x, y)); });
}

void shaftRock(Canvas& c, const ArtPalette& p, float lx, float ly, uint32_t seed) {
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x) {
            const float n = fractalNoise(float(x) * 0.05f, float(y) * 0.05f, 4, seed);
            const float d = std::hypot(float(x) - lx, float(y) - ly) / 260.0f;
            c.set(x, y, ditheredShadeFromBlack(p.stone, (0.15f + n * 0.35f) * (1.1f - d), x, y));
        }
}

}  // namespace

Canvas paintStairsOut() {
    const ArtPalette& p = endingPalette();
    Canvas c;
    shaftRock(c, p, 300, 10, 101);
    // A cold light falls in from the top of the stair.
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x) {
            const float beam = 1 - std::fabs(float(x) - 300 + float(y) * 0.6f) / (20 + float(y) * 0.2f);
            if (beam > 0 && bayer4(x, y) < beam * 0.5f) c.set(x, y, p.water.at(int(beam * 6) + 5));
        }
    // The stair climbs to the right: each block runs under all the steps above it.
    constexpr int STEP_W = 22, STEP_H = 12, STEPS = 14;
    for (int k = 0; k < STEPS; ++k) {
        const int x0 = k * STEP_W - 8, top = 196 - k * STEP_H;
        stoneBlocks(c, {std::max(0, x0), top, 319, 199}, p.stone, 22, 12, uint32_t(110 + k), 0.12f + 0.015f * float(k));
        fillRect(c, std::max(0, x0), top, 319, top + 1, p.stone.at(6 + k / 2));   // the worn tread edge
    }
    // Finno leads; Alwine lights the way; Grimbart follows with the crown.
    const FigureLook scout = scoutLook(p), mage = mageLook(p);
    const auto foot = [&](int k) { return Point{float(k * STEP_W + 3), float(196 - k * STEP_H)}; };
    drawFigure(c, foot(7).x, foot(7).y, 58, scout, Pose::Walk, 1);
    drawFigure(c, foot(5).x, foot(5).y, 56, mage, Pose::Raise, 1);
    const Point staff = raisedHand(foot(5).x, foot(5).y, 56, mage, 1);
    warmLight(c, staff.x, staff.y - 28, 110, 90, p, 0.3f);
    crownGlow(c, staff.x, staff.y - 28, 22, p, false);
    litEllipse(c, staff.x, staff.y - 28, 3, 3, p.fire, 0.9f, 0.2f);
    drawCrownBearer(c, foot(3).x, foot(3).y, 62, p, 1);
    const Point hand = raisedHand(foot(3).x, foot(3).y, 62, warriorLook(p), 1);
    warmLight(c, hand.x, hand.y, 40, 40, p, 0.25f);
    return c;
}

Canvas paintLongClimb() {
    const ArtPalette& p = endingPalette();
    Canvas c;
    verticalGradient(c, {0, 0, 319, 96}, p.sky, 0.02f, 0.28f);
    starField(c, {0, 0, 319, 70}, 60, 121, p);
    mountainRange(c, 96, 70, 88, 0.02f, p.violet, 122, 0.18f);
    mountainPeak(c, 170, 26, 92, 96, p.stone, 123, 0.26f);
    // The mountain's body under the ground, cut open like a page of an old chronicle.
    roughRock(c, {0, 97, 319, 199}, p.earth, 124, 0.2f, 1.0f);
    meadow(c, {0, 94, 319, 98}, p.green, 125, 0.25f, 0.2f);
    dungeonGate(c, 160, 98, 12, 16, p, true, 0.0f);
    // The mountain's levels as the automap counts them: the crown hall (1) deepest, the gate
    // hall (6) at the gate's height, the upper halls up to the peak (16) inside the mountain.
    // The heroes climb the deep road from 1 to the gate.
    constexpr int DEEP_LEVELS = 6, DEEP_TOP = 104, DEEP_PITCH = 17, HERE = 3;
    constexpr int UPPER_LEVELS = 10, UPPER_BOTTOM = 78;
    ArtRandom rng(126);
    LetterStyle number;
    number.colour = p.parchment.at(11);
    const auto label = [&](int level, int y) {
        char text[4];
        std::snprintf(text, sizeof text, "%d", level);
        drawLettering(c, 40 - textWidth(text, LetterSize::Small), y - 2, text, number);
    };
    const auto hall = [&](int x0, int x1, int y, int height) {
        fillRect(c, x0, y, x1, y + height - 1, p.grey.at(0));
        for (int x = x0; x <= x1; ++x) c.set(x, y + height, ditheredShade(p.stone, 0.5f, x, y));
    };
    for (int k = 0; k < UPPER_LEVELS; ++k) {   // 7 at the bottom of the peak, 16 at its top
        const int y = UPPER_BOTTOM - k * 28 / (UPPER_LEVELS - 1);
        const int flank = 92 * (y - 26) / 70, half = flank / 2 + rng.range(0, flank / 4);
        const int centre = 170 + rng.range(0, flank - half) - (flank - half) / 2;
        hall(centre - half, centre + half, y, 2);
        if (k == UPPER_LEVELS - 1) label(7 + k, y);
    }
    // The road from the crown hall up: the stairs at alternate ends, the gate at the top.
    std::vector<Point> road;
    for (int level = 1; level <= DEEP_LEVELS; ++level) {
        const int y = DEEP_TOP + (DEEP_LEVELS - level) * DEEP_PITCH;
        const int x0 = 70 + rng.range(0, 30), x1 = 220 + rng.range(0, 30);
        hall(x0, x1, y, 4);
        if (level == 1 || level == DEEP_LEVELS) label(level, y);
        const float stair = float(level % 2 ? x1 - 3 : x0 + 3);
        if (!road.empty()) road.push_back({road.back().x, float(y + 3)});
        road.push_back({stair, float(y + 3)});
    }
    road.push_back({160, float(DEEP_TOP + 3)});
    road.push_back({160, 97});
    // Where they climbed, in gold; what lies ahead of them, in faint dots; and they.
    const size_t herePoint = size_t(2 * (HERE - 1));
    for (size_t i = 1; i < road.size(); ++i) {
        const Point a = road[i - 1], b = road[i];
        const bool climbed = i <= herePoint;
        const int n = int(std::max(std::fabs(b.x - a.x), std::fabs(b.y - a.y)));
        for (int s = 0; s <= n; s += climbed ? 1 : 3) {
            const float t = n ? float(s) / float(n) : 0;
            c.set(int(a.x + (b.x - a.x) * t), int(a.y + (b.y - a.y) * t), climbed ? p.gold.at(12) : p.stone.at(9));
        }
    }
    const Point here = road[herePoint];
    crownGlow(c, here.x, here.y, 16, p, false);
    litEllipse(c, here.x, here.y, 2.5f, 2.5f, p.gold, 0.95f, 0.1f);
    storyScroll(c, {14, 4, 305, 44},
                {"FÜNF STOCKWERKE LAGEN ÜBER IHNEN.", "STUFE UM STUFE STIEGEN SIE EMPOR,", "DEM LICHT ENTGEGEN."}, p, 127);
    return c;
}

Canvas paintLightAhead() {
    const ArtPalette& p = endingPalette();
    Canvas c;
    const float vx = 160, vy = 96, endZ = 6.5f;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x) {
            const float dx = float(x) - vx, dy = float(y) - vy;
            const float zWall = std::fabs(dx) > 0.01f ? 120.0f / std::fabs(dx) : 1e9f;
            const float zFloor = dy > 0.01f ? 100.0f / dy : 1e9f;
            const float zCeil = dy < -0.01f ? 90.0f / -dy : 1e9f;
            const float z = std::min(zWall, std::min(zFloor, zCeil));
            if (z > endZ) {   // the opening: morning sky over a green slope
                const float t = (float(y) - (vy - 90 / endZ)) / (190 / endZ);
                c.set(x, y, t < 0.7f ? ditheredShade(p.gold, 0.98f - t * 0.3f, x, y) : ditheredShade(p.green, 0.85f, x, y));
                continue;
            }
            // Lit from the far end: the nearer the opening, the brighter.
            const float light = 0.2f + 0.9f * std::pow(z / endZ, 1.6f);
            float base;
            const Ramp* ramp = &p.stone;
            if (z == zWall) {
                const float u = z * 6.0f, v = dy * z / 120.0f * 6.0f + 10;
                const bool joint = std::fmod(v, 1.0f) < 0.08f || std::fmod(u + float(int(v) % 2) * 0.5f, 1.6f) < 0.08f;
                base = joint ? 0.12f : 0.45f + (hashNoise(int(u / 1.6f + float(int(v) % 2) * 0.5f), int(v), 5) - 0.5f) * 0.3f;
            } else if (z == zFloor) {
                const float u = dx * z / 100.0f * 3.0f + 40, v = z * 3.0f;
                base = std::fmod(u, 1.0f) < 0.06f || std::fmod(v, 1.0f) < 0.06f ? 0.1f : 0.4f;
                ramp = &p.earth;
            } else {
                base = 0.25f + (fractalNoise(dx * z * 0.03f, z * 3.0f, 2, 4) - 0.5f) * 0.3f;
            }
            c.set(x, y, ditheredShadeFromBlack(*ramp, base * light, x, y));
        }
    warmLight(c, vx, vy + 30, 120, 110, p, 0.25f);
    crownGlow(c, vx, vy, 70, p, false);
    heroSilhouettes(c, p, 116, 44, 178, 62);
    return c;
}

Canvas paintGateFromWithin() {
    const ArtPalette& p = endingPalette();
    // The world outside, seen through the arch.
    Canvas outside;
    dawnSky(outside, p, 130, 238, 104);
    mountainRange(outside, 140, 112, 128, 0.015f, p.violet, 131, 0.35f);
    meadow(outside, {0, 138, 319, 199}, p.green, 132, 0.55f, 0.75f);
    Canvas c;
    stoneBlocks(c, {0, 0, 319, 199}, p.stone, 40, 20, 133, 0.22f);
    const float cx = 160, baseY = 199, halfW = 96, springY = 92;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x) {
            const float dx = float(x) - cx, dy = std::min(0.0f, float(y) - springY);
            const float d = std::hypot(dx, dy);
            if (d < halfW) c.set(x, y, outside.get(x, y));
            else if (d < halfW + 14) shadePixel(c, x, y, p.stone, 0.55f - (d - halfW) / 40.0f);   // the lit reveal
        }
    (void)baseY;
    // Rays streaming in over the threshold.
    for (int y = 150; y < 200; ++y)
        for (int x = 0; x < 320; ++x) {
            const float a = std::atan2(float(y) - 120, float(x) - 200);
            if (std::fabs(std::sin(a * 11.0f)) > 0.92f && bayer4(x, y) < 0.3f && c.get(x, y) < p.green.first)
                c.set(x, y, p.gold.at(11));
        }
    warmLight(c, 160, 120, 200, 120, p, 0.2f);
    heroSilhouettes(c, p, 104, 52, 190, 84);
    return c;
}

Canvas paintDawnAtTheGate() {
    const ArtPalette& p = endingPalette();
    Canvas c;
    dawnSky(c, p, 150, 60, 118);
    mountainRange(c, 162, 124, 142, 0.02f, p.violet, 140, 0.4f);
    // Mount Qor's cliff on the right, its edge climbing away from the sunrise.
    Canvas rock;
    roughRock(rock, {0, 0, 319, 199}, p.stone, 141, 0.28f, 1.2f);
    for (int x = 110; x < 320; ++x) {
        const int top = 24 + int(fractalNoise(float(x) * 0.03f, 0, 4, 142) * 30) + std::max(0, 170 - x) * 2;
        for (int y = std::max(0, top); y < 200; ++y) c.set(x, y, rock.get(x, y));
    }
    dungeonGate(c, 220, 162, 56, 70, p, true, 0.0f);
    meadow(c, {0, 158, 319, 199}, p.green, 143, 0.5f, 0.35f);
    warmLight(c, 60, 110, 160, 100, p, 0.2f);
    const FigureLook mage = mageLook(p), scout = scoutLook(p);
    for (int i = 0; i < 3; ++i) groundShadow(c, float(136 + i * 44), 192, 14, 3, p, 0.3f);
    drawFigure(c, 130, 190, 62, mage, Pose::Stand, 1);
    drawFigure(c, 222, 191, 62, scout, Pose::Stand, -1);
    drawCrownBearer(c, 176, 193, 68, p, 1);
    const Point hand = raisedHand(176, 193, 68, warriorLook(p), 1);
    crownGlow(c, hand.x, hand.y - 6, 34, p, false);
    drawCrown(c, hand.x, hand.y - 1, 68 * 0.26f, p);
    return c;
}
