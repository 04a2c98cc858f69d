// The intro's scene backgrounds: the valley at dusk, the tavern, the morning road, the
// gate at evening and close up (with its flash), the corridor inside the mountain, and
// the closing picture (the heroes' close-ups are in hero_closeups.cpp). Story captions rise over the
// middle rows, so each scene keeps its subject above and below them.
#include "intro_pictures.h"

#include <cmath>

#include "figures.h"
#include "lettering.h"
#include "noise.h"
#include "palettes.h"
#include "scene_light.h"
#include "scenery.h"
#include "shapes.h"

namespace {

// The dusk valley and the morning road both start from this, painted back to front: sky, stars or
// sun, clouds, then the mountains. Both callers lay a meadow from row 128 afterwards, which has to
// come later because it covers the mountains' lower rows.
void distantValley(Canvas& c, const ArtPalette& p, bool dusk) {
    if (dusk) {
        // Two ramps share the dusk sky and meet between rows 60 and 61, so moving the end of one
        // band means moving the start of the other.
        verticalGradient(c, {0, 0, 319, 60}, p.violet, 0.12f, 0.4f);
        verticalGradient(c, {0, 61, 319, 125}, p.rose, 0.35f, 0.8f);
        starField(c, {0, 0, 319, 40}, 40, 7, p);
        clouds(c, {0, 40, 319, 100}, p.rose, 21, 0.3f, 0.5f);
    } else {
        verticalGradient(c, {0, 0, 319, 125}, p.sky, 0.45f, 0.92f);
        fillEllipse(c, 60, 40, 14, 14, [&](int x, int y) { return int(ditheredShade(p.gold, 0.95f, x, y)); });
        clouds(c, {0, 10, 319, 100}, p.grey, 33, 0.35f, 0.75f);
    }
    mountainRange(c, 140, 70, 112, 0.012f, dusk ? p.violet : p.sky, 12, dusk ? 0.25f : 0.5f);
    mountainPeak(c, 235, 22, 130, 150, p.stone, 6, dusk ? 0.28f : 0.42f);
}

void village(Canvas& c, const ArtPalette& p, bool lit) {
    meadow(c, {0, 128, 319, 199}, p.green, 4, 0.3f, 0.12f);
    // The road narrows from 40 pixels at the bottom edge to 7 at row 128, the meadow's first row;
    // the taper gives the ground its depth.
    fillPolygon(c, {{150, 199}, {190, 199}, {215, 128}, {208, 128}}, [&](int x, int y) {
        return int(ditheredShade(p.earth, 0.35f + (fractalNoise(float(x) * 0.2f, float(y) * 0.2f, 2, 3) - 0.5f) * 0.3f, x, y));
    });
    const int xs[] = {20, 58, 100, 236, 270};
    const int ys[] = {152, 146, 158, 150, 162};
    for (int i = 0; i < 5; ++i) house(c, xs[i], ys[i], 26 + (i % 2) * 6, 14 + (i % 3) * 2, p, lit, uint32_t(i));
    // The remainders scatter the trees the same way on every run: tree 3 gets x 10 + 111 = 121, y
    // 170 + 39 % 28 = 181 and size 26 + 21 % 14 = 33.
    for (int i = 0; i < 9; ++i) conifer(c, float(10 + i * 37 % 310), float(170 + (i * 13) % 28), float(26 + (i * 7) % 14), p.green, 0.25f);
}

// A torch-lit corridor in one-point perspective: floor, ceiling and walls of blocks.
void corridor(Canvas& c, const ArtPalette& p) {
    // The vanishing point. At depth 1 the walls stand 120 pixels to either side of it, the floor
    // 100 below and the ceiling 90 above; the texture formulas further down divide by the same
    // three numbers, so change them together.
    const float vx = 160, vy = 92;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x) {
            const float dx = float(x) - vx, dy = float(y) - vy;
            // The corridor is 2 wide and 1.6 high; depth from whichever surface the ray meets.
            const float zWall = std::fabs(dx) > 0.01f ? 120.0f / std::fabs(dx) : 1e9f;
            // The 0.01 guards keep the division away from zero; a surface the ray runs parallel to
            // gets a huge depth and loses the minimum.
            const float zFloor = dy > 0.01f ? 100.0f / dy : 1e9f;
            const float zCeil = dy < -0.01f ? 90.0f / -dy : 1e9f;
            const float z = std::min(zWall, std::min(zFloor, zCeil));
            // Beyond depth 14 the corridor ends in plain black, a patch about 17 pixels wide and
            // 13 high around the vanishing point. It also catches the centre pixel, where all
            // three depths are 1e9.
            if (z > 14) {
                c.set(x, y, p.grey.at(0));
                continue;
            }
            // Full light reaches to depth 1.7 or so, then falls to about 0.22 at depth 14. The
            // sine dims the picture's left and right edges to about 0.8 of the middle.
            const float light = clamp01(1.2f / (0.6f + z * 0.35f)) * (0.8f + 0.2f * std::sin(float(x) * 0.01f));
            float u, v;
            const Ramp* ramp = &p.stone;
            float base;
            // Exact comparison works here because std::min hands back one of its arguments
            // unchanged. In a corner where depths tie, the wall wins over the floor.
            if (z == zWall) {
                u = z * 6.0f;
                // Height on the wall in courses, six to a half-width. The + 10 keeps it positive
                // (about 5.5 to 15), as fmod and int() would otherwise mirror the pattern around
                // zero. At dx = -120, dy = 50 the depth is 1 and v is 12.5, halfway through course
                // 12.
                v = dy * z / 120.0f * 6.0f + 10;
                const bool joint = std::fmod(v, 1.0f) < 0.08f || std::fmod(u + (int(v) % 2) * 0.5f, 1.6f) < 0.08f;
                base = joint ? 0.1f : 0.45f + (hashNoise(int(u / 1.6f + (int(v) % 2) * 0.5f), int(v), 5) - 0.5f) * 0.3f;
            } else if (z == zFloor) {
                // The + 40 does the same for the floor, where u would otherwise run from -3.6 to
                // 3.6.
                u = dx * z / 100.0f * 3.0f + 40;
                v = z * 3.0f;
                const bool joint = std::fmod(u, 1.0f) < 0.06f || std::fmod(v, 1.0f) < 0.06f;
                base = joint ? 0.08f : 0.35f + (hashNoise(int(u), int(v), 9) - 0.5f) * 0.25f;
                ramp = &p.earth;
            } else {
                // The ceiling has no joints, only noise sampled in surface coordinates, so its
                // pattern shrinks with distance as the tiles do.
                u = dx * z / 90.0f * 3.0f;
                v = z * 3.0f;
                base = 0.25f + (fractalNoise(u, v, 2, 4) - 0.5f) * 0.3f;
            }
            // Sampled in screen pixels, not surface units, so this grain keeps its size at every
            // depth.
            const float grain = (fractalNoise(float(x) * 0.3f, float(y) * 0.3f, 2, 6) - 0.5f) * 0.12f;
            c.set(x, y, ditheredShadeFromBlack(*ramp, (base + grain) * light, x, y));
        }
}

} // namespace

Canvas paintValleyAtDusk() {
    const ArtPalette& p = introPalette();
    Canvas c;
    distantValley(c, p, true);
    village(c, p, true);
    return c;
}

Canvas paintTavern() {
    const ArtPalette& p = introPalette();
    Canvas c;
    woodPlanks(c, {0, 0, 319, 199}, p.wood, 12, true, 17, 0.26f);
    // Beams, and the hearth at the right whose fire lights the room.
    for (int x = 0; x < 320; x += 80) woodPlanks(c, {x, 0, x + 9, 199}, p.wood, 10, false, uint32_t(x), 0.16f);
    // The chimney hides the beam at x 240 from row 20 down. The opening, its dim back wall, the
    // mantel and the fire then go on in that order, each over the last.
    stoneBlocks(c, {236, 20, 319, 199}, p.stone, 20, 10, 3, 0.36f);
    fillRect(c, 252, 124, 305, 199, p.grey.at(0));
    verticalGradient(c, {254, 126, 303, 199}, p.stone, 0.02f, 0.14f);
    woodPlanks(c, {240, 114, 319, 123}, p.wood, 5, true, 8, 0.4f);   // the mantel
    hearthFire(c, 258, 150, 299, 197, p, 11);
    // A shelf of jugs on the left wall.
    woodPlanks(c, {14, 96, 64, 100}, p.wood, 3, true, 19, 0.45f);
    for (int k = 0; k < 3; ++k) litCapsule(c, float(22 + k * 16), 88, float(22 + k * 16), 94, 4.0f - float(k % 2), 4.5f, k == 1 ? p.steel : p.earth, 0.45f, 0.5f);
    const FigureLook heroes[] = {warriorLook(p), mageLook(p), scoutLook(p)};
    const Pose poses[] = {Pose::Stand, Pose::Raise, Pose::Stand};
    // The figures are drawn before the table, whose boards from row 177 down cover their feet at
    // row 196.
    for (int i = 0; i < 3; ++i) drawFigure(c, float(50 + i * 70), 196, 64, heroes[i], poses[i], i == 2 ? -1 : 1);
    // The table in front of them, with their mugs and a candle.
    woodPlanks(c, {0, 183, 235, 199}, p.wood, 6, true, 2, 0.3f);
    woodPlanks(c, {0, 177, 237, 182}, p.wood, 3, true, 5, 0.6f);
    drawLine(c, 0, 183, 237, 183, p.wood.at(1));
    // Each mug stands 22 pixels left of its hero (28, 98, 168 against 50, 120, 190). The handle
    // goes first so that the body covers its inner end.
    for (int i = 0; i < 3; ++i) {
        const float mx = float(28 + i * 70);
        litCapsule(c, mx + 3.5f, 172, mx + 5.5f, 175, 1.2f, 1.2f, p.steel, 0.35f);   // the handle
        litCapsule(c, mx, 170, mx, 176, 3.2f, 3.5f, p.steel, 0.5f, 0.55f);
        fillEllipse(c, mx, 168.5f, 3.2f, 1.2f, [&](int x, int y) { return int(ditheredShade(p.parchment, 0.8f, x, y)); });
    }
    litCapsule(c, 186, 168, 186, 177, 2.0f, 2.0f, p.parchment, 0.7f, 0.3f);
    fillEllipse(c, 186, 164, 1.5f, 3.0f, [&](int x, int y) { return int(ditheredShade(p.fire, 0.9f, x, y)); });
    // A lamp hanging in the upper left.
    drawLine(c, 80, 0, 80, 30, p.grey.at(2));
    torch(c, 80, 40, 8, p, 9);
    // Light comes last, over the finished room: one darkening pass, then pools centred on the
    // hearth, the lamp and the candle flame. Moving one of those sources means moving its pool
    // too.
    warmLight(c, 0, 0, 190, 150, p, -0.25f);   // the corner far from fire and lamp
    warmLight(c, 278, 172, 230, 150, p, 0.3f);
    warmLight(c, 80, 36, 80, 60, p, 0.22f);
    warmLight(c, 186, 166, 40, 26, p, 0.2f);
    return c;
}

Canvas paintMorningRoad() {
    const ArtPalette& p = introPalette();
    Canvas c;
    distantValley(c, p, false);
    meadow(c, {0, 128, 319, 199}, p.green, 14, 0.5f, 0.3f);
    fillPolygon(c, {{60, 199}, {300, 199}, {215, 128}, {200, 128}}, [&](int x, int y) {
        return int(ditheredShade(p.earth, 0.55f + (fractalNoise(float(x) * 0.2f, float(y) * 0.2f, 2, 13) - 0.5f) * 0.3f, x, y));
    });
    // Takes the same edges as the road polygon above: 60 to 300 at row 199, 200 to 215 at row 128.
    // Keep the two in step.
    roadWear(c, 60, 300, 199, 200, 215, 128, p, 5);
    // Each tree stands 3 rows lower than the one before, so drawing in index order lets the nearer
    // ones overlap the farther.
    for (int i = 0; i < 6; ++i) broadTree(c, float(12 + i * 11), float(150 + i * 3), float(40 - i), p.green, p.wood, uint32_t(i + 50));
    conifer(c, 300, 160, 40, p.green, 0.35f);
    return c;
}

Canvas paintGateFromAfar() {
    const ArtPalette& p = introPalette();
    Canvas c;
    verticalGradient(c, {0, 0, 319, 90}, p.rose, 0.15f, 0.6f);
    roughRock(c, {0, 30, 319, 199}, p.stone, 71, 0.3f, 1.2f);
    // The rock was laid from row 30 with a straight top; this paints sky back over it down to a
    // noisy skyline. The level repeats the gradient's 0.15 to 0.6 over 90 rows (row 45 gives
    // 0.375), so the repainted sky shows no seam.
    for (int x = 0; x < 320; ++x) {   // the cliff's upper edge against the sky
        const int top = 30 + int(fractalNoise(float(x) * 0.03f, 0, 4, 72) * 40);
        for (int y = 30; y < top; ++y) shadePixel(c, x, y, p.rose, 0.15f + 0.45f * float(y) / 90.0f);
    }
    dungeonGate(c, 160, 160, 56, 70, p, false, 0);
    meadow(c, {0, 160, 319, 199}, p.earth, 73, 0.3f, 0.15f);
    torch(c, 112, 112, 9, p, 1);
    torch(c, 208, 112, 9, p, 2);
    warmLight(c, 112, 114, 40, 44, p, 0.3f);
    warmLight(c, 208, 114, 40, 44, p, 0.3f);
    const FigureLook heroes[] = {warriorLook(p), mageLook(p), scoutLook(p)};
    // A loop of its own, so that no shadow falls on a figure already drawn. Each lies 3 pixels
    // right of its hero's x.
    for (int i = 0; i < 3; ++i) groundShadow(c, float(133 + i * 30), 190, 11, 3, p, 0.3f);
    for (int i = 0; i < 3; ++i) drawFigure(c, float(130 + i * 30), 190, 34, heroes[i], Pose::Stand, 1);
    return c;
}

Canvas paintGateCloseUp(bool flash) {
    const ArtPalette& p = introPalette();
    Canvas c;
    stoneBlocks(c, {0, 0, 319, 199}, p.stone, 40, 20, 81, flash ? 0.55f : 0.3f);
    dungeonGate(c, 160, 199, 150, 180, p, flash, 1.0f);
    torch(c, 40, 80, 16, p, 3);
    torch(c, 280, 80, 16, p, 4);
    lightPool(c, 40, 80, 60, 60, p.stone, 0.3f);
    lightPool(c, 280, 80, 60, 60, p.stone, 0.3f);
    if (flash) {   // rays bursting from the open gate
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 320; ++x) {
                // Eighteen rays, 20 degrees apart and just under 5 wide, since |sin(9a)| peaks
                // eighteen times in a full turn around (160, 140).
                const float a = std::atan2(float(y - 140), float(x - 160));
                // Only pixels whose colour lies in the stone ramp turn gold, which leaves flames
                // and other colours standing in front of the rays. This needs the wall, gate and
                // torches painted first.
                if (std::fabs(std::sin(a * 9.0f)) > 0.93f && c.get(x, y) >= p.stone.first &&
                    c.get(x, y) < p.stone.first + p.stone.count)
                    c.set(x, y, ditheredShade(p.gold, 0.9f - std::hypot(float(x - 160), float(y - 140)) / 400.0f, x, y));
            }
    }
    return c;
}

Canvas paintCorridor() {
    const ArtPalette& p = introPalette();
    Canvas c;
    corridor(c, p);
    // Torches on both walls, a near pair and a far one.
    const struct { int x, y, size; } torches[] = {{34, 74, 14}, {286, 74, 14}, {118, 88, 6}, {202, 88, 6}};
    // The pools grow with the torch size and are all laid before the first flame, so a later pool
    // cannot alter a torch already painted.
    for (const auto& t : torches) warmLight(c, float(t.x), float(t.y), float(t.size) * 9, float(t.size) * 8, p, 0.34f);
    for (int k = 0; k < 4; ++k) torch(c, torches[k].x, torches[k].y, torches[k].size, p, uint32_t(20 + k));
    const FigureLook heroes[] = {warriorLook(p), mageLook(p), scoutLook(p)};
    for (int i = 0; i < 3; ++i) groundShadow(c, float(116 + i * 50), float(192 - (i % 2) * 6), 22, 5, p, 0.35f);
    for (int i = 0; i < 3; ++i) drawFigure(c, float(110 + i * 50), float(192 - (i % 2) * 6), 70, heroes[i], i == 1 ? Pose::Raise : Pose::Stand, 1);
    return c;
}

Canvas paintClosing() {
    const ArtPalette& p = introPalette();
    Canvas c;
    // The peak and gate stand at x 160, the middle of the 0 to 319 span in which the three lines
    // of lettering are centred; the lettering goes on last, over the scenery.
    verticalGradient(c, {0, 0, 319, 199}, p.sky, 0.0f, 0.25f);
    starField(c, {0, 0, 319, 150}, 150, 91, p);
    mountainPeak(c, 160, 90, 230, 199, p.stone, 92, 0.15f);
    dungeonGate(c, 160, 199, 30, 36, p, true, 0.6f);
    LetterStyle s;
    s.size = LetterSize::Giant;
    s.fill = &p.gold;
    s.fillTop = 1.0f;
    s.fillBottom = 0.3f;
    s.outline = p.red.at(2);
    s.shadow = p.grey.at(0);
    s.shadowOffset = 3;
    drawLetteringCentred(c, 0, 319, 18, "QOR", s);
    LetterStyle sub;
    sub.size = LetterSize::Large;
    sub.fill = &p.steel;
    sub.fillTop = 1.0f;
    sub.fillBottom = 0.5f;
    sub.outline = p.grey.at(0);
    drawLetteringCentred(c, 0, 319, 86, "DAS VERLIES", sub);
    LetterStyle line;
    line.size = LetterSize::Bold;
    line.colour = p.parchment.at(15);
    line.shadow = p.grey.at(0);
    drawLetteringCentred(c, 0, 319, 118, "DAS ABENTEUER BEGINNT ...", line);
    return c;
}
