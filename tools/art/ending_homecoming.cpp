// The ending's homecoming: the road back to Eldmoor in the morning, the feast on the
// village square, the evening tableau with its "ENDE", and the night over Mount Qor that
// the closing words dissolve into.
#include <cmath>

#include "ending_pictures.h"
#include "lettering.h"
#include "noise.h"
#include "palettes.h"
#include "scene_light.h"
#include "scenery.h"
#include "surfaces.h"

namespace {

// A villager of Eldmoor: plain clothes drawn from the seed, no weapon.
FigureLook villagerLook(const ArtPalette& p, uint32_t seed) {
    // The look depends on the order of the draws below. Inserting, removing or moving one gives
    // existing seeds different villagers, and so changes the finished feast picture.
    ArtRandom rng(seed);
    const Ramp clothes[] = {p.red, p.green, p.sky, p.violet, p.wood, p.leather, p.parchment, p.rose};
    const Ramp hair[] = {p.wood, p.gold, p.leather, p.grey, p.red};
    FigureLook l;
    l.tunic = clothes[rng.range(0, 7)];
    l.cloak = clothes[rng.range(0, 7)];
    l.hose = p.leather;
    l.hair = hair[rng.range(0, 4)];
    l.skin = p.skin;
    l.boots = p.wood;
    l.metal = p.steel;
    l.trim = p.gold;
    l.outline = p.grey.at(0);
    l.cape = rng.range(0, 2) == 0;
    l.robe = rng.range(0, 2) == 0;
    l.longHair = l.robe;
    // A robe rules out both hood and beard, and the short circuit then skips their draws. The
    // build is therefore the sixth draw for a robed villager and the eighth for the others.
    l.hood = !l.robe && rng.range(0, 3) == 0;
    l.beard = !l.robe && rng.range(0, 2) == 0;
    l.build = 0.9f + rng.unit() * 0.25f;
    return l;
}

// Garlands hung from post to post: a sagging cord with little flags.
void garland(Canvas& c, const ArtPalette& p, float x0, float y0, float x1, float y1, float sag, uint32_t seed) {
    const Ramp flags[] = {p.red, p.gold, p.sky, p.green};
    ArtRandom rng(seed);
    // One cord dot is set per column, whichever way the cord runs, so x1 may lie left of x0. The
    // ends must be at least one whole pixel apart, because t divides by n.
    const int n = int(std::fabs(x1 - x0));
    for (int s = 0; s <= n; ++s) {
        const float t = float(s) / float(n), x = x0 + (x1 - x0) * t;
        // 4t(1 - t) is 0 at both ends and 1 at the middle, so sag is the extra drop in pixels
        // halfway along. With both ends at row 96 and a sag of 18, the cord's lowest point is row
        // 114.
        const float y = y0 + (y1 - y0) * t + sag * 4 * t * (1 - t);
        c.set(int(x), int(y), p.wood.at(3));
        // Flags hang at steps 4, 13, 22 and so on, which keeps the first one clear of the post.
        if (s % 9 == 4) {
            const Ramp& f = flags[rng.range(0, 3)];
            litPolygon(c, {{x - 3, y}, {x + 3, y}, {x, y + 7}}, f, 0.75f, 0.45f);
        }
    }
}

// A burst of sparks in the evening sky.
void firework(Canvas& c, float cx, float cy, float r, const Ramp& ramp, uint32_t seed) {
    ArtRandom rng(seed);
    for (int k = 0; k < 28; ++k) {
        // 28 steps of 0.2244 make one full turn of about 6.283 radians. The random addition is
        // less than half a step, so the rays look uneven without changing places.
        const float a = float(k) * 0.2244f + rng.unit() * 0.1f, len = r * (0.7f + rng.unit() * 0.3f);
        for (float d = len * 0.3f; d < len; d += 2.0f) {
            // Fade runs from 0.3 at the inner end to just under 1 at the tip. The ramp index falls
            // with it from about 12 to 2, and the squared term bends the tip down by almost 3
            // pixels.
            const float fade = d / len;
            c.set(int(cx + std::cos(a) * d), int(cy + std::sin(a) * d + fade * fade * 3), ramp.at(int((1.2f - fade) * 14)));
        }
    }
}

// The night over Mount Qor, calm at last.
void nightOverQor(Canvas& c, const ArtPalette& p) {
    // The layers go from far to near, each painted over the last. The seeds are fixed, so both
    // pictures that start from this scene get the same background and differ only in the
    // lettering.
    verticalGradient(c, {0, 0, 319, 199}, p.sky, 0.0f, 0.22f);
    starField(c, {0, 0, 319, 150}, 170, 151, p);
    moon(c, 290, 130, 12, p.parchment);
    mountainRange(c, 199, 140, 170, 0.018f, p.violet, 152, 0.12f);
    mountainPeak(c, 110, 96, 200, 199, p.stone, 153, 0.12f);
    dungeonGate(c, 110, 199, 26, 32, p, false, 0);
}

// The style keeps a pointer to the palette's gold ramp, not a copy, so the palette must outlive
// it. That holds for the reference endingPalette() returns, but would not for a temporary palette.
LetterStyle titleStyle(const ArtPalette& p, LetterSize size) {
    LetterStyle s;
    s.size = size;
    s.fill = &p.gold;
    s.fillTop = 1.0f;
    s.fillBottom = 0.35f;
    s.outline = p.red.at(2);
    s.shadow = p.grey.at(0);
    s.shadowOffset = size == LetterSize::Giant ? 3 : 2;
    return s;
}

LetterStyle lineStyle(const ArtPalette& p) {
    LetterStyle s;
    s.size = LetterSize::Bold;
    s.colour = p.parchment.at(15);
    s.shadow = p.grey.at(0);
    return s;
}

}  // namespace

Canvas paintRoadHome() {
    const ArtPalette& p = endingPalette();
    Canvas c;
    verticalGradient(c, {0, 0, 319, 125}, p.sky, 0.5f, 0.92f);
    clouds(c, {0, 46, 319, 100}, p.grey, 161, 0.3f, 0.8f);
    mountainRange(c, 126, 76, 108, 0.012f, p.sky, 162, 0.55f);
    mountainPeak(c, 280, 40, 110, 126, p.stone, 163, 0.45f);   // Mount Qor behind them
    meadow(c, {0, 122, 319, 199}, p.green, 164, 0.5f, 0.3f);
    // The road narrows from 120 pixels at the bottom edge to 8 at row 128, which gives it its
    // depth. The roadWear call repeats these corner numbers, so change both together.
    fillPolygon(c, {{190, 199}, {310, 199}, {110, 128}, {102, 128}}, [&](int x, int y) {
        return int(ditheredShade(p.earth, 0.55f + (fractalNoise(float(x) * 0.2f, float(y) * 0.2f, 2, 165) - 0.5f) * 0.3f, x, y));
    });
    roadWear(c, 190, 310, 199, 102, 110, 128, p, 166);
    // Eldmoor ahead in its valley, smoke rising from its chimneys.
    const int xs[] = {30, 54, 80, 108, 132};
    for (int i = 0; i < 5; ++i) house(c, xs[i], 132 - (i % 2) * 3, 18 + (i % 3) * 3, 10 + (i % 2) * 2, p, false, uint32_t(170 + i));
    // The remainders scatter the trees without a random generator. The x values come out as 8, 55,
    // 102, 149, 16, 63 and 110, since i * 47 wraps at 180 before the 8 is added.
    for (int i = 0; i < 7; ++i) conifer(c, float(8 + i * 47 % 180), float(150 + (i * 11) % 30), float(22 + (i * 5) % 12), p.green, 0.3f);
    for (int i = 0; i < 3; ++i) broadTree(c, float(288 + i * 12), float(170 + i * 10), float(36 - i * 4), p.green, p.wood, uint32_t(180 + i));
    const FigureLook mage = mageLook(p), scout = scoutLook(p);
    // Shadows go down before the figures so that the boots cover them. Their rows 186, 190 and 194
    // each lie two below the feet of the matching figure.
    for (int i = 0; i < 3; ++i) groundShadow(c, float(176 + i * 36), 186 + float(i) * 4, 12, 3, p, 0.3f);
    drawFigure(c, 170, 184, 54, scout, Pose::Walk, -1);
    drawFigure(c, 210, 188, 56, mage, Pose::Walk, -1);
    FigureLook warrior = warriorLook(p);
    drawFigure(c, 248, 192, 60, warrior, Pose::Walk, -1);
    storyScroll(c, {14, 4, 305, 44},
                {"DREI TAGE SPÄTER SAHEN SIE ELDMOOR", "WIEDER. DIE SCHATTEN WAREN FÜR IMMER", "AUS DEN GÄNGEN VERSCHWUNDEN."}, p, 167);
    return c;
}

Canvas paintFeast() {
    const ArtPalette& p = endingPalette();
    Canvas c;
    verticalGradient(c, {0, 0, 319, 110}, p.sky, 0.55f, 0.9f);
    clouds(c, {0, 10, 319, 70}, p.grey, 191, 0.3f, 0.85f);
    mountainRange(c, 110, 70, 96, 0.015f, p.sky, 192, 0.6f);
    // The square: cobbles under the houses all round.
    for (int y = 110; y < 200; ++y)
        for (int x = 0; x < 320; ++x) {
            // Depth is 0 at the far edge and nearly 1 at the bottom row, so stones grow from about
            // 6 by 3 pixels to 14 by 8.
            const float depth = float(y - 110) / 90.0f;
            const int cu = int(float(x) / (6 + depth * 8)), cv = int(float(y - 110) / (3 + depth * 5));
            // The hash takes the cell's indices, not the pixel's position, so a whole stone shares
            // one shade. The shift by 7 on odd rows changes only which shade is looked up, not
            // where the stones lie.
            const float n = hashNoise(cu + (cv % 2) * 7, cv, 193);
            // These divisors must match those of cu and cv, or the joints would drift off the
            // stones' edges. At row 155 a stone is 10 wide, so x = 10 and 11 are joint and 12 to
            // 19 are stone.
            const bool joint = std::fmod(float(x) / (6 + depth * 8), 1.0f) < 0.12f || std::fmod(float(y - 110) / (3 + depth * 5), 1.0f) < 0.15f;
            c.set(x, y, ditheredShade(p.stone, joint ? 0.25f : 0.45f + (n - 0.5f) * 0.25f + depth * 0.1f, x, y));
        }
    const int xs[] = {-6, 44, 96, 176, 226, 280};
    for (int i = 0; i < 6; ++i) house(c, xs[i], 116, 44 + (i % 2) * 6, 30 + (i % 3) * 4, p, false, uint32_t(194 + i));
    // The church tower's bell and the maypole in the middle.
    litCapsule(c, 160, 60, 160, 150, 2.2f, 2.6f, p.wood, 0.55f);
    // The four cords end at (10, 86), (70, 90), (250, 90) and (310, 86), mirrored about the pole
    // at x = 160.
    for (int k = 0; k < 4; ++k)
        garland(c, p, 160, 64, k < 2 ? float(10 + k * 60) : float(250 + (k - 2) * 60), k < 2 ? 86.0f + float(k) * 4 : 90.0f - float(k - 2) * 4,
                10, uint32_t(200 + k));
    garland(c, p, 0, 96, 319, 96, 18, 205);
    // The crowd: rows of villagers cheering, the farther ones smaller.
    for (int row = 0; row < 3; ++row)
        for (int k = 0; k < 11; ++k) {
            // The step of 20 between rows is larger than the 11 villagers in a row, so no two
            // share a seed.
            const uint32_t seed = uint32_t(210 + row * 20 + k);
            const float x = 14 + float(k) * 29 + float(row % 2) * 14 + hashNoise(k, row, 211) * 6;
            const float y = 134 + float(row) * 9, h = 30 + float(row) * 5;
            if (row == 2 && x > 110 && x < 220) continue;   // room for the heroes
            drawFigure(c, x, y, h, villagerLook(p, seed), (k + row) % 3 == 0 ? Pose::Raise : Pose::Stand, k % 2 ? 1 : -1);
        }
    for (int i = 0; i < 3; ++i) groundShadow(c, float(124 + i * 38), 194, 14, 3, p, 0.35f);
    drawFigure(c, 120, 192, 74, mageLook(p), Pose::Raise, 1);
    drawFigure(c, 200, 193, 74, scoutLook(p), Pose::Raise, -1);
    drawCrownBearer(c, 160, 196, 82, p, 1);
    // These arguments must match the drawCrownBearer call above, so that the hand found here is
    // the one already holding the crown.
    const Point hand = raisedHand(160, 196, 82, warriorLook(p), 1);
    crownGlow(c, hand.x, hand.y - 8, 30, p, false);
    // The glow sets gold dots over whatever is there, including the crown the bearer was drawn
    // with. Drawing the crown again at nearly the same place and the same width, 0.26 of his
    // height, brings it back clear of them.
    drawCrown(c, hand.x, hand.y - 1, 82 * 0.26f, p);
    // Flowers and ribbons thrown in the air.
    ArtRandom rng(220);
    const Ramp bits[] = {p.red, p.gold, p.sky, p.parchment, p.rose};
    // Thrown last, the two-pixel flecks fall in front of houses, garlands and the raised crown
    // alike.
    for (int k = 0; k < 140; ++k) {
        const int x = rng.range(0, 319), y = rng.range(0, 130);
        const uint8_t v = bits[rng.range(0, 4)].at(rng.range(9, 14));
        c.set(x, y, v);
        c.set(x + 1, y, v);
    }
    return c;
}

Canvas paintEndTableau() {
    const ArtPalette& p = endingPalette();
    Canvas c;
    verticalGradient(c, {0, 0, 319, 70}, p.violet, 0.1f, 0.38f);
    // The rose sky takes over one row below the violet at nearly the same level, 0.36 after 0.38,
    // so the change of ramp shows no jump in brightness.
    verticalGradient(c, {0, 71, 319, 140}, p.rose, 0.36f, 0.72f);
    starField(c, {0, 0, 319, 50}, 50, 231, p);
    mountainPeak(c, 270, 60, 110, 150, p.violet, 232, 0.22f);
    mountainRange(c, 150, 118, 138, 0.015f, p.violet, 233, 0.2f);
    firework(c, 60, 92, 22, p.gold, 234);
    firework(c, 200, 84, 18, p.red, 235);
    firework(c, 130, 110, 14, p.sky, 236);
    meadow(c, {0, 146, 319, 199}, p.green, 237, 0.22f, 0.1f);
    // Eldmoor below, every window lit, a bonfire on its square.
    const int xs[] = {150, 176, 204, 236, 262, 292};
    for (int i = 0; i < 6; ++i) house(c, xs[i], 160 + (i % 2) * 4, 20 + (i % 3) * 3, 12 + (i % 2) * 2, p, true, uint32_t(240 + i));
    hearthFire(c, 222, 160, 234, 172, p, 246);
    warmLight(c, 228, 166, 60, 26, p, 0.3f);
    // The hill in front, and the three on it, dark against the evening, the crown alight.
    fillPolygon(c, {{0, 199}, {0, 150}, {50, 140}, {100, 146}, {140, 172}, {170, 199}}, [&](int x, int y) {
        return int(ditheredShade(p.green, 0.08f + (fractalNoise(float(x) * 0.1f, float(y) * 0.1f, 2, 247) - 0.5f) * 0.1f, x, y));
    });
    heroSilhouettes(c, p, 34, 30, 144, 46, true);
    // heroSilhouettes puts its middle figure at x = 34 + 30, two rows below the given foot line
    // and 1.08 times as tall. The values 64, 146 and 46 * 1.08 repeat that, and must follow any
    // change there or in the call above. The warrior's look still fits, as the silhouette changes
    // only his colours and not his build.
    const Point hand = raisedHand(64, 146, 46 * 1.08f, warriorLook(p), 1);
    // Glow first, then the crown, so that the gold dots stay behind it.
    crownGlow(c, hand.x, hand.y - 3, 18, p, false);
    drawCrown(c, hand.x, hand.y - 1, 12, p);
    drawLetteringCentred(c, 0, 319, 8, "ENDE", titleStyle(p, LetterSize::Giant));
    drawLetteringCentred(c, 0, 319, 70, "ELDMOOR LEBT WIEDER IN FRIEDEN.", lineStyle(p));
    return c;
}

Canvas paintNightOverQor() {
    const ArtPalette& p = endingPalette();
    Canvas c;
    nightOverQor(c, p);
    return c;
}

Canvas paintGameOverCredits() {
    const ArtPalette& p = endingPalette();
    Canvas c;
    nightOverQor(c, p);
    drawLetteringCentred(c, 0, 319, 16, "DAS SPIEL IST AUS", titleStyle(p, LetterSize::Large));
    const char* const lines[] = {"DIE KRONE DER TIEFE IST GEBORGEN,", "UND IN ELDMOOR SINGT MAN NOCH LANGE",
                                 "VON DEN DREI GEFÄHRTEN."};
    for (int i = 0; i < 3; ++i) drawLetteringCentred(c, 0, 319, 50 + i * 12, lines[i], lineStyle(p));
    // The thanks reuse the title's size and shadow, with steel and grey in place of gold and red
    // to set them apart from the headline.
    LetterStyle thanks = titleStyle(p, LetterSize::Large);
    thanks.fill = &p.steel;
    thanks.outline = p.grey.at(0);
    drawLetteringCentred(c, 0, 319, 106, "DANKE FÜRS SPIELEN!", thanks);
    return c;
}
