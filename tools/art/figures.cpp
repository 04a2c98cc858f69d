// Figure and portrait painting. Proportions are fractions of the figure's height, so a
// hero drawn 60 pixels tall in a scene and 140 tall in a close-up keeps its shape.
#include "figures.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "noise.h"
#include "shapes.h"
#include "surfaces.h"

namespace {

// Every painter of the figure places its parts as fractions of the height through X and Y. With x
// 50, top 20 and height 100, X(0.15) is 65 for facing 1 and 35 for facing -1, and Y(0.2) is 40.
struct Body {
    float x, top, h, f;   // centre line, head top, height, facing
    // Positive dx means the side the figure faces, so mirroring comes free. It also means X(-a)
    // can be the larger value, so code that loops over pixels has to sort the two ends first.
    float X(float dx) const { return x + dx * h * f; }
    float Y(float dy) const { return top + dy * h; }
};

// (hx, hy) is the hand. Sizes are a fraction of the height plus a fixed part of a pixel, so thin
// parts survive on small figures. Only the sword and the staff look at the pose; bow and axe just
// move with the hand.
void drawWeapon(Canvas& c, const Body& b, const FigureLook& look, float hx, float hy, Pose pose) {
    const float h = b.h;
    switch (look.weapon) {
    case Weapon::Sword: {
        // Raised, the blade leans forward less and reaches higher. With the hand at 0.08 of the
        // height its tip ends 0.34 of the height above the head, so a raised sword needs that much
        // room over the figure.
        const float tipX = pose == Pose::Raise ? hx + 0.05f * h * b.f : hx + 0.12f * h * b.f;
        const float tipY = pose == Pose::Raise ? hy - 0.42f * h : hy - 0.38f * h;
        litCapsule(c, hx, hy, tipX, tipY, 0.018f * h + 0.6f, 0.008f * h + 0.4f, look.metal, 0.75f, 0.3f);
        litCapsule(c, hx - 0.05f * h, hy - 0.02f * h, hx + 0.05f * h, hy - 0.025f * h, 0.014f * h + 0.5f,
                   0.014f * h + 0.5f, look.trim, 0.6f);
        litEllipse(c, hx, hy + 0.03f * h, 0.016f * h + 0.6f, 0.016f * h + 0.6f, look.trim, 0.6f);
        break;
    }
    case Weapon::Staff: {
        // The foot of the staff hangs 0.3 of the height below the hand in any pose; only the top
        // moves.
        const float topY = pose == Pose::Raise ? hy - 0.5f * h : hy - 0.36f * h;
        litCapsule(c, hx, hy + 0.3f * h, hx + 0.02f * h * b.f, topY, 0.016f * h + 0.5f, 0.016f * h + 0.5f,
                   look.trim, 0.45f);
        litEllipse(c, hx + 0.02f * h * b.f, topY - 0.02f * h, 0.035f * h + 0.8f, 0.035f * h + 0.8f, look.metal, 0.7f,
                   0.3f);
        break;
    }
    case Weapon::Bow: {
        const float r = 0.3f * h;
        for (int i = 0; i <= 40; ++i) {
            // The limb is an arc of 1.1 radians either way. The sine of 1.1 is about 0.89, which
            // is why the string below starts at -0.89 r and runs for 1.78 r; change the angle and
            // both must follow.
            const float a = -1.1f + 2.2f * float(i) / 40.0f;
            const float px = hx + (std::cos(a) * 0.35f * r - 0.1f * r) * b.f, py = hy + std::sin(a) * r;
            litEllipse(c, px, py, 0.012f * h + 0.6f, 0.012f * h + 0.6f, look.trim, 0.55f);
        }
        for (int i = 0; i <= 40; ++i) {
            const float t = float(i) / 40.0f;
            c.set(int(hx - 0.1f * r * b.f + 0.05f * r * b.f), int(hy - 0.89f * r + t * 1.78f * r), look.metal.at(10));
        }
        break;
    }
    case Weapon::Axe: {
        litCapsule(c, hx, hy + 0.05f * h, hx + 0.05f * h * b.f, hy - 0.3f * h, 0.015f * h + 0.5f,
                   0.015f * h + 0.5f, look.trim, 0.45f);
        // The blade is shaded from 0.8 at its top corner, 0.36 h above the hand, down to 0.5 at
        // its lowest, 0.2 h above it.
        fillPolygon(c, {{hx + 0.05f * h * b.f, hy - 0.3f * h}, {hx + 0.15f * h * b.f, hy - 0.36f * h},
                        {hx + 0.16f * h * b.f, hy - 0.2f * h}, {hx + 0.05f * h * b.f, hy - 0.24f * h}},
                    [&](int x, int y) { return int(ditheredShade(look.metal, 0.8f - 0.3f * float(y - hy + 0.36f * h) / (0.16f * h), x, y)); });
        break;
    }
    case Weapon::None: break;
    }
}

// Eyes, brows, nose and mouth on a head of half-width r centred at (hx, hy); only as
// much detail as the size can carry.
void drawFeatures(Canvas& c, float hx, float hy, float r, const FigureLook& look, float facing) {
    // The radius comes from drawHead as 0.062 of the figure's height, so the steps of detail fall
    // at about 48 pixels (eyes), 81 (brows, nose, mouth), 161 (nose ridge and lip) and 194 (eyes
    // as ellipses).
    if (r < 5) {
        if (r >= 3) {
            c.set(int(hx - r * 0.4f + 0.5f * facing), int(hy + r * 0.05f), look.hair.at(0));
            c.set(int(hx + r * 0.4f + 0.5f * facing), int(hy + r * 0.05f), look.hair.at(0));
        }
        return;
    }
    const float ey = hy + r * 0.02f;
    for (int side = -1; side <= 1; side += 2) {
        const float ex = hx + float(side) * r * 0.38f;
        if (r >= 12) {
            fillEllipse(c, ex, ey, r * 0.17f, r * 0.09f + 0.5f, solid(look.skin.at(look.skin.count - 1)));
            // The pupil goes over the white and is shifted toward the facing side, which gives the
            // look its direction.
            fillEllipse(c, ex + 0.04f * r * facing, ey, r * 0.08f + 0.4f, r * 0.08f + 0.4f, solid(look.hair.at(0)));
        } else {
            c.set(int(ex), int(ey), look.skin.at(look.skin.count - 1));
            c.set(int(ex + 0.5f * facing + 0.5f), int(ey), look.hair.at(0));
        }
        // Brows.
        const int by = int(ey - r * 0.2f - 0.5f);
        for (int x = int(ex - r * 0.18f); x <= int(ex + r * 0.18f); ++x) c.set(x, by, look.hair.at(2));
    }
    // The nose: a shadow on its right, light on its ridge.
    for (int y = int(ey + 1); y <= int(hy + r * 0.35f); ++y) {
        // The index is a share of the ramp's length, so the shadow stays a middle tone however
        // many colours the skin has.
        c.set(int(hx + 1), y, look.skin.at(int(float(look.skin.count) * 0.45f)));
        if (r >= 10) c.set(int(hx), y, look.skin.at(look.skin.count - 2));
    }
    // The mouth.
    const int my = int(hy + r * 0.58f);
    for (int x = int(hx - r * 0.2f); x <= int(hx + r * 0.2f); ++x) c.set(x, my, look.skin.at(3));
    if (r >= 10) c.set(int(hx), my + 1, look.skin.at(look.skin.count - 3));
}

// Which of the look's ramps an index belongs to, so the finishing passes can move a pixel
// along its own ramp.
const Ramp* rampOfLook(const FigureLook& look, uint8_t v) {
    // The first match wins, so two parts given the same ramp count as one. The warrior's hose,
    // cloak and boots are all leather and all answer as hose, hence finishFigure draws no seam
    // between them. A colour outside these ramps gives null and is left alone there.
    for (const Ramp* r : {&look.skin, &look.tunic, &look.hose, &look.cloak, &look.hair, &look.boots, &look.metal,
                          &look.trim})
        if (v >= r->first && v < r->first + r->count) return r;
    return nullptr;
}

// A dithered level for a surface whose screen-space normal is (nx, ny): the scene light
// comes from the upper left whichever way the figure faces.
float bodyLevel(float base, float contrast, float nx, float ny) {
    // The part of the normal toward the viewer is rebuilt from the other two. The inner clamp
    // keeps the root from going negative when a caller passes a normal longer than 1.
    const float nz = std::sqrt(std::max(0.0f, 1.0f - std::min(1.0f, nx * nx + ny * ny)));
    // Straight at the viewer (0, 0) this adds 0.28 of the contrast, toward the upper left (-0.55,
    // -0.6) about 0.70, and at the right edge (1, 0) it takes 0.85 away.
    return base + contrast * (-0.55f * nx - 0.6f * ny + 0.58f * nz - 0.3f);
}

// Cloth hanging in folds: a shade offset that runs in vertical bands a few pixels wide.
float folds(float x, float y, float period, uint32_t seed) {
    // The noise changes three times slower down the cloth than across it, so the bands waver but
    // stay upright.
    const float wobble = (fractalNoise(x * 0.15f, y * 0.05f, 2, seed) - 0.5f) * 2.5f;
    // The period is in pixels and must not be zero; the offset stays within 0.13 either way.
    return 0.13f * std::sin((x + wobble) * 6.2832f / period);
}

// Hair: a small shade offset that runs in vertical strands.
float strandsShade(int x, int y) {
    // Dividing y by 3 gives three rows the same noise value, which stretches single pixels into
    // short upright strokes.
    return (hashNoise(x, y / 3, 41) - 0.5f) * 0.18f;
}

// Painted back to front, each layer covering the last: back of the hood or long hair, neck, face,
// beard, helmet or hair, features, cowl. A helmet replaces the cap of hair, and so does a hood.
void drawHead(Canvas& c, const Body& b, const FigureLook& look, float headR) {
    // The face is 1.15 headR high on each side of this centre, about 0.071 of the height, so its
    // top lies just under the top of the figure and the chin near 0.146.
    const float hx = b.X(0.0f), hy = b.Y(0.075f);
    if (look.hood) litEllipse(c, hx - 0.2f * headR * b.f, hy + 0.2f * headR, headR * 1.5f, headR * 1.45f, look.cloak, 0.3f);
    if (look.longHair)
        fillEllipse(c, hx, hy + headR * 0.7f, headR * 1.25f, headR * 1.6f, [&](int x, int y) {
            const float nx = (float(x) - hx) / (headR * 1.25f);
            return int(ditheredShade(look.hair, bodyLevel(0.5f, 0.5f, nx, -0.2f) + strandsShade(x, y), x, y));
        });
    // The neck, in the shade of the chin.
    litCapsule(c, hx, hy + headR * 0.6f, hx, b.Y(0.19f), 0.028f * b.h + 0.4f, 0.032f * b.h + 0.4f, look.skin, 0.3f, 0.3f);
    fillEllipse(c, hx, hy, headR, headR * 1.15f, [&](int x, int y) {
        const float nx = (float(x) + 0.5f - hx) / headR, ny = (float(y) + 0.5f - hy) / (headR * 1.15f);
        return int(ditheredShade(look.skin, bodyLevel(0.6f, 0.45f, nx * 0.95f, ny * 0.95f), x, y));
    });
    if (look.beard)
        fillEllipse(c, hx, hy + headR * 0.72f, headR * 0.95f, headR * 0.65f, [&](int x, int y) {
            // Returning -1 leaves the pixel as it was. The ellipse starts almost at eye level, and
            // this cut keeps the upper cheeks bare.
            if (float(y) < hy + headR * 0.35f) return -1;
            const float n = (float(x) - hx) / headR;
            return int(ditheredShade(look.hair, 0.5f - 0.3f * n - 0.2f * (float(y) - hy) / headR + strandsShade(x, y), x, y));
        });
    if (look.helmet) {
        fillEllipse(c, hx, hy - headR * 0.2f, headR * 1.12f, headR * 1.0f, [&](int x, int y) {
            if (float(y) > hy - headR * 0.1f) return -1;
            const float nx = (float(x) + 0.5f - hx) / (headR * 1.12f), ny = (float(y) + 0.5f - hy + headR * 0.2f) / headR;
            // The rim is the lowest 0.22 headR of the dome, but at least one pixel. For headR 10
            // the dome ends at hy - 1 and the rim begins below hy - 3.2.
            const bool rim = float(y) > hy - headR * 0.1f - std::max(1.0f, headR * 0.22f);
            return int(ditheredShade(look.metal, bodyLevel(rim ? 0.3f : 0.48f, 0.55f, nx, ny), x, y));
        });
        // The glint on the dome.
        c.set(int(hx - headR * 0.45f), int(hy - headR * 0.75f), look.metal.at(look.metal.count - 1));
        litCapsule(c, hx, hy - headR * 0.3f, hx, hy + headR * 0.3f, headR * 0.13f + 0.3f, headR * 0.13f + 0.3f,
                   look.metal, 0.55f);
    } else if (!look.hood) {
        fillEllipse(c, hx, hy - headR * 0.3f, headR * 1.08f, headR * 0.9f, [&](int x, int y) {
            // The hairline rises in the middle and drops at the temples: it lies 0.3 headR above
            // the centre over the nose, and only 0.05 headR above it one headR out to the side.
            if (float(y) > hy - headR * 0.3f + 0.25f * headR * std::fabs(float(x) - hx) / headR) return -1;
            const float nx = (float(x) - hx) / headR, ny = (float(y) - hy + headR) / headR - 0.5f;
            return int(ditheredShade(look.hair, bodyLevel(0.55f, 0.5f, nx, ny) + strandsShade(x, y), x, y));
        });
    }
    // The features come after beard, hair and helmet so none of these hides them, and before the
    // cowl, whose shadow has to fall over the brow.
    drawFeatures(c, hx, hy, headR, look, b.f);
    if (look.hood) {
        // The cowl over the head, open around the face, its edge shading the brow.
        const float ox = hx + 0.1f * headR * b.f, oy = hy + headR * 0.35f;
        // The opening is a second ellipse, set lower and a little toward the facing side. Inside
        // it the face is kept, except above hy - 0.25 headR, where dark skin stands for the cowl's
        // shadow.
        fillEllipse(c, hx - 0.1f * headR * b.f, hy - headR * 0.2f, headR * 1.4f, headR * 1.3f, [&](int x, int y) {
            const float fx = (float(x) + 0.5f - ox) / (headR * 0.88f), fy = (float(y) + 0.5f - oy) / (headR * 1.0f);
            if (fx * fx + fy * fy < 1.0f) {
                if (float(y) < hy - headR * 0.25f) return int(look.skin.at(3));
                return -1;
            }
            const float nx = (float(x) - hx) / (headR * 1.4f), ny = (float(y) - hy + headR * 0.2f) / (headR * 1.3f);
            return int(ditheredShade(look.cloak, bodyLevel(0.45f, 0.55f, nx, ny) + folds(float(x), float(y), 3, 5) * 0.5f, x, y));
        });
    }
    // This repeats the row and width that drawFeatures uses, so it recolours that mouth instead of
    // adding a second one; change both together. Below radius 5 drawFeatures paints no mouth.
    if (look.beard && headR >= 5) {   // the mouth shows through the beard
        const int my = int(hy + headR * 0.58f);
        for (int x = int(hx - headR * 0.2f); x <= int(hx + headR * 0.2f); ++x) c.set(x, my, look.hair.at(1));
    }
}

// A cloth surface over a polygon: rounded across the body's width, darker toward its
// hem, hanging in folds.
void clothPolygon(Canvas& c, const std::vector<Point>& pts, const Ramp& ramp, float cx, float halfW, float y0, float y1,
                  float base, float foldPeriod, float foldFrom, uint32_t seed) {
    fillPolygon(c, pts, [&](int x, int y) {
        // Cloth can reach past halfW, as a robe's hem does (0.2 of the height against 0.16). The
        // clamp gives those pixels the tone of the edge.
        const float nx = std::clamp((float(x) + 0.5f - cx) / halfW, -1.0f, 1.0f);
        const float t = (float(y) - y0) / std::max(1.0f, y1 - y0);
        float level = bodyLevel(base, 0.5f, nx * 0.9f, -0.15f) - 0.12f * t;
        // Folds begin at 0.4 of their strength on the row foldFrom and reach full strength 2.4
        // pixels lower, so they have no hard upper edge.
        if (float(y) >= foldFrom) level += folds(float(x), float(y), foldPeriod, seed) * std::min(1.0f, (float(y) - foldFrom) / 4.0f + 0.4f);
        return int(ditheredShade(ramp, level, x, y));
    });
}

// The finishing passes of a figure painted on its own: a lit rim where it faces the
// light, a shaded one on the far side, a dark seam where one part overlaps another, and
// the contour.
void finishFigure(Canvas& f, const FigureLook& look, float height) {
    // The neighbours are read from a copy. Reading the canvas being changed would let pixels
    // already shifted influence the ones after them.
    const Canvas src = f;
    const int rim = height >= 40 ? 2 : 1;
    for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width; ++x) {
            const uint8_t v = src.get(x, y);
            if (!v) continue;
            const Ramp* r = rampOfLook(look, v);
            if (!r) continue;
            int step = 0;
            if (!src.get(x - 1, y) || !src.get(x, y - 1)) step += rim;
            // The dark side moves one step more than the lit one. A line one pixel wide has both
            // sides open, so at height 40 or more it gets +2 - 3 = -1 and turns slightly darker.
            if (!src.get(x + 1, y) || !src.get(x, y + 1)) step -= rim + 1;
            const uint8_t below = src.get(x, y + 1), right = src.get(x + 1, y);
            // Seams apply only inside the silhouette, and only on every second pixel, which gives
            // a dotted line. The upper or left pixel of the pair is the one darkened.
            if (step == 0 && height >= 30 && ((below && rampOfLook(look, below) != r && x % 2 == 0) ||
                                              (right && rampOfLook(look, right) != r && y % 2 == 0)))
                step -= 2;
            // The shifted index can fall off either end of the ramp, so this relies on at()
            // accepting such values.
            if (step) f.set(x, y, r->at(v - r->first + step));
        }
    // The contour comes last. Drawn earlier, it would fill the empty neighbours by which the loop
    // above finds the edges. An outline of 0 means none.
    if (look.outline) outlineSprite(f, look.outline);
}

// (footX, footY) is the point on the ground between the feet. Parts are painted from back to
// front, so moving a block changes what covers what. Facing must be 1 or -1, because 0 would fold
// every sideways offset onto the centre line.
void paintFigure(Canvas& c, float footX, float footY, float height, const FigureLook& look, Pose pose, int facing) {
    const Body b{footX, footY - height, height, float(facing)};
    const float w = look.build;
    const float headR = 0.062f * height;
    const float shoulderY = b.Y(0.2f), hipY = b.Y(0.52f);
    const float legR = 0.038f * height * w + 0.4f;
    const float step = pose == Pose::Walk ? 0.08f : 0.0f;
    // The floor of 3 pixels takes over below a height of about 55; narrower folds would blur into
    // the dither.
    const float foldPeriod = std::max(3.0f, 0.055f * height);
    const float halfW = 0.16f * w * height;

    // Cloak behind everything, widening toward a hem that hangs in a curve.
    if (look.cape) {
        std::vector<Point> cape = {{b.X(-0.15f * w), shoulderY}, {b.X(0.15f * w), shoulderY}};
        // The hem runs from the facing side back to the other, so the outline doesn't cross
        // itself. The sine lets its middle hang at 0.925 while the ends stay at 0.9, and each odd
        // point drops 0.012 more for a ragged edge.
        for (int i = 0; i <= 8; ++i) {
            const float t = float(i) / 8.0f, dx = 0.25f * w - 0.5f * w * t;
            cape.push_back({b.X(dx), b.Y(0.9f + 0.025f * std::sin(t * 3.1416f) + (i % 2) * 0.012f)});
        }
        clothPolygon(c, cape, look.cloak, b.x - 0.06f * height * b.f, halfW * 1.5f, shoulderY, b.Y(0.92f), 0.28f,
                     foldPeriod * 1.3f, shoulderY, 17);
    }
    // Legs and boots, the toes pointing the way the figure faces.
    if (!look.robe) {
        // The leg away from the facing side goes first and darker, so the nearer one stands out
        // against it. Under a robe both are left out, but the boots are still painted.
        litCapsule(c, b.X(-0.07f * w), hipY, b.X(-0.08f * w - step), b.Y(0.93f), legR, legR * 0.8f, look.hose, 0.3f, 0.5f);
        litCapsule(c, b.X(0.07f * w), hipY, b.X(0.08f * w + step), b.Y(0.93f), legR, legR * 0.8f, look.hose, 0.42f, 0.5f);
    }
    for (int side = -1; side <= 1; side += 2) {
        const float fx = float(side) * (0.09f * w + step);
        const float base = side < 0 ? 0.3f : 0.42f;
        litCapsule(c, b.X(fx - 0.005f * float(side)), b.Y(0.83f), b.X(fx), b.Y(0.965f), legR * 0.95f, legR, look.boots, base, 0.5f);
        // The offset 0.03 has the same sign for both feet, and X turns it toward the facing side.
        litEllipse(c, b.X(fx + 0.03f), b.Y(0.975f), legR * 1.25f, legR * 0.6f + 0.3f, look.boots, base, 0.5f);
        // The cuff of the boot.
        litCapsule(c, b.X(fx - legR / height), b.Y(0.83f), b.X(fx + legR / height), b.Y(0.83f), 0.012f * height + 0.5f,
                   0.012f * height + 0.5f, look.boots, base + 0.15f, 0.4f);
    }
    // Torso: shoulders to a skirt below the hips, or a robe to the ankles.
    const float hemY = look.robe ? 0.95f : 0.62f, hemHalf = look.robe ? 0.2f : 0.15f;
    // Painted after legs and boots so that the skirt or robe covers their upper ends. The folds
    // start at 0.5 of the height, below the belt.
    clothPolygon(c,
                 {{b.X(-0.15f * w), shoulderY}, {b.X(0.15f * w), shoulderY}, {b.X(0.12f * w), b.Y(0.45f)},
                  {b.X(hemHalf * w), b.Y(hemY)}, {b.X(-hemHalf * w), b.Y(hemY)}, {b.X(-0.12f * w), b.Y(0.45f)}},
                 look.tunic, b.x, halfW, shoulderY, b.Y(hemY), 0.6f, foldPeriod, b.Y(0.5f), 29);
    // A trim along the hem and at the neck.
    const float hemRow = b.Y(hemY) - 0.012f * height;
    litCapsule(c, b.X(-hemHalf * w + 0.01f), hemRow, b.X(hemHalf * w - 0.01f), hemRow, 0.01f * height + 0.4f,
               0.01f * height + 0.4f, look.trim, 0.5f, 0.4f);
    // The upper part of the ellipse is cut away at the shoulder line, leaving a collar that hangs
    // onto the chest.
    fillEllipse(c, b.X(0.0f), shoulderY + 0.005f * height, 0.06f * height * w, 0.025f * height + 0.5f, [&](int x, int y) {
        if (float(y) < shoulderY) return -1;
        return int(ditheredShade(look.trim, 0.55f - 0.3f * (float(x) - b.x) / (0.06f * height), x, y));
    });
    // Belt and buckle.
    const float bx0 = std::min(b.X(-0.13f * w), b.X(0.13f * w)), bx1 = std::max(b.X(-0.13f * w), b.X(0.13f * w));
    // Here the ends were put in order first, since a figure facing left has them swapped and the
    // inner loop would not run. The top row takes a different tone from the rest, as an edge to
    // the leather.
    for (int y = int(b.Y(0.47f)); y <= int(b.Y(0.47f) + 0.025f * height + 0.5f); ++y)
        for (int x = int(bx0); x <= int(bx1); ++x)
            c.set(x, y, look.boots.at(y == int(b.Y(0.47f)) ? 6 : 3));
    litEllipse(c, b.X(0.0f), b.Y(0.485f), 0.02f * height + 0.5f, 0.018f * height + 0.5f, look.trim, 0.75f);
    // Arms: the far arm rests, the weapon arm follows the pose.
    const float sx = b.X(0.15f * w), sxo = b.X(-0.15f * w);
    const float armR = 0.035f * height * w + 0.4f;
    // Subtracted from a negative offset, this draws the far hand in toward the body: for build 1
    // from -0.2 to -0.15, right under the shoulder.
    const float swing = pose == Pose::Walk ? -0.05f : 0.0f;
    litCapsule(c, sxo, shoulderY + armR, b.X(-0.2f * w - swing), b.Y(0.5f), armR, armR * 0.85f, look.tunic, 0.35f, 0.5f);
    litEllipse(c, b.X(-0.2f * w - swing), b.Y(0.52f), armR, armR, look.skin, 0.5f);
    // Stand and Walk keep this position at the hip; Raise and Point replace it below. Arm, weapon
    // and hand all start from it.
    float handX = b.X(0.22f * w), handY = b.Y(0.5f);
    if (pose == Pose::Raise) {
        handX = b.X(0.24f * w);
        handY = b.Y(0.08f);
    } else if (pose == Pose::Point) {
        handX = b.X(0.4f * w);
        handY = b.Y(0.28f);
    }
    // The head goes over the torso and far arm but under the shield and weapon arm, so a raised
    // arm passes in front of the face.
    drawHead(c, b, look, headR);
    if (look.shield) {
        // A round shield: metal rim, painted face with the hero's colour, a boss.
        const float shx = b.X(-0.2f * w), shy = b.Y(0.42f), rx = 0.11f * height, ry = 0.14f * height;
        litEllipse(c, shx, shy, rx, ry, look.metal, 0.45f, 0.5f);
        // The face is smaller than the metal disc beneath it, and the difference is the rim: 2.5
        // pixels at height 100. Its normals still use the full radii, so the light runs on across
        // both.
        fillEllipse(c, shx, shy, rx - 0.02f * height - 0.5f, ry - 0.02f * height - 0.5f, [&](int x, int y) {
            const float nx = (float(x) + 0.5f - shx) / rx, ny = (float(y) + 0.5f - shy) / ry;
            const bool band = std::fabs(float(x) + 0.5f - shx) < 0.025f * height + 0.5f;
            return int(ditheredShade(band ? look.trim : look.tunic, bodyLevel(band ? 0.55f : 0.5f, 0.55f, nx, ny), x, y));
        });
        litEllipse(c, shx, shy, 0.03f * height + 0.5f, 0.03f * height + 0.5f, look.metal, 0.65f, 0.4f);
    }
    litCapsule(c, sx, shoulderY + armR, handX, handY, armR, armR * 0.85f, look.tunic, 0.55f, 0.5f);
    // The order arm, weapon, hand makes the fist close over the grip.
    drawWeapon(c, b, look, handX, handY, pose);
    litEllipse(c, handX, handY, armR, armR, look.skin, 0.6f);
    // Shoulder pieces.
    litEllipse(c, sx, shoulderY + armR * 0.5f, armR * 1.3f, armR * 1.05f, look.helmet ? look.metal : look.tunic, 0.55f, 0.55f);
    // The shoulder pieces come last to hide where the arms join the torso; a helmet turns them to
    // metal.
    litEllipse(c, sxo, shoulderY + armR * 0.5f, armR * 1.3f, armR * 1.05f, look.helmet ? look.metal : look.tunic, 0.5f, 0.55f);
}

} // namespace

// The figure gets an empty canvas of its own because finishFigure takes colour 0 as outside.
// Painted straight into the scene, the background would count as a neighbour and the edges would
// be missed.
void drawFigure(Canvas& c, float footX, float footY, float height, const FigureLook& look, Pose pose, int facing) {
    Canvas f(c.width, c.height, 0);
    paintFigure(f, footX, footY, height, look, pose, facing);
    finishFigure(f, look, height);
    blit(c, f, 0, 0, true);
}

// Darkens what is already on the ground rather than painting a colour, so it must run after the
// ground and before the figure. Both radii must be above zero.
void groundShadow(Canvas& c, float cx, float cy, float rx, float ry, const ArtPalette& p, float depth) {
    for (int y = int(cy - ry); y <= int(cy + ry); ++y)
        for (int x = int(cx - rx); x <= int(cx + rx); ++x) {
            const float dx = (float(x) + 0.5f - cx) / rx, dy = (float(y) + 0.5f - cy) / ry, d = dx * dx + dy * dy;
            if (d >= 1 || !c.inside(x, y)) continue;
            const uint8_t v = c.get(x, y);
            // Only colours of these ramps are darkened, each along its own ramp so the hue stays;
            // others keep their value.
            for (const Ramp* r : {&p.grey, &p.stone, &p.wood, &p.green, &p.earth, &p.leather, &p.sky, &p.rose, &p.violet})
                if (v >= r->first && v < r->first + r->count) {
                    // The fraction is settled by the dither pattern. With 16 colours and depth 0.3
                    // the centre gives 4.8: a threshold of 0.1 makes 4 steps, one of 0.5 makes 5.
                    // Toward the rim this fades out.
                    const float steps = depth * float(r->count) * (1.0f - d) + bayer4(x, y);
                    c.set(x, y, r->at(v - r->first - int(steps)));
                    break;
                }
        }
}

void drawPortrait(Canvas& c, int x, int y, int w, int h, const FigureLook& look, const Ramp& background, uint32_t seed) {
    for (int py = y; py < y + h; ++py)
        for (int px = x; px < x + w; ++px) {
            // The background is brightest 35% across and 30% down, behind the head's upper left,
            // in keeping with the light on the figure.
            const float dx = float(px - x) / float(w) - 0.35f, dy = float(py - y) / float(h) - 0.3f;
            const float n = fractalNoise(float(px) * 0.2f, float(py) * 0.2f, 2, seed);
            shadePixel(c, px, py, background, 0.55f - std::sqrt(dx * dx + dy * dy) * 0.7f + (n - 0.5f) * 0.15f);
        }
    Canvas face(w, h, 0);
    // A figure scaled so that its head and shoulders fill the frame, without its arms.
    FigureLook bust = look;
    // Changed on a copy, so the caller's look keeps its weapon and shield.
    bust.weapon = Weapon::None;
    bust.shield = false;
    const float height = float(h) * 4.0f;
    // The head top lies at 0.1 h and the figure is 4 h tall, so the frame ends at 0.225 of its
    // height, just below the shoulders at 0.2. The small canvas crops the rest.
    drawFigure(face, float(w) / 2.0f, float(h) * 0.1f + height, height, bust, Pose::Stand, 1);
    blit(c, face, x, y, true);
}

FigureLook warriorLook(const ArtPalette& p) {
    FigureLook l;
    l.tunic = p.red;
    l.cloak = p.leather;
    l.hair = p.wood;
    l.skin = p.skin;
    l.boots = p.leather;
    l.metal = p.steel;
    l.trim = p.gold;
    l.hose = p.leather;
    l.outline = p.grey.at(0);
    l.weapon = Weapon::Sword;
    l.helmet = true;
    l.beard = true;
    l.shield = true;
    // Build widens the body, limbs and stance but not the head or the height, so a broad figure
    // looks heavier, not larger.
    l.build = 1.15f;
    return l;
}

FigureLook mageLook(const ArtPalette& p) {
    FigureLook l;
    l.tunic = p.violet;
    l.cloak = p.sky;
    l.hair = p.gold;
    l.skin = p.skin;
    l.boots = p.wood;
    // The staff's head is painted with the metal ramp and its shaft with the trim, so this makes
    // the head glow and the next line makes the shaft wooden.
    l.metal = p.fire;
    l.trim = p.wood;
    l.hose = p.violet;
    l.robe = true;
    l.outline = p.grey.at(0);
    l.weapon = Weapon::Staff;
    l.longHair = true;
    l.build = 0.9f;
    return l;
}

FigureLook scoutLook(const ArtPalette& p) {
    FigureLook l;
    l.tunic = p.green;
    l.cloak = p.earth;
    l.hair = p.leather;
    l.skin = p.skin;
    // For a bow the metal ramp colours only the string; the limbs take the trim.
    l.metal = p.steel;
    l.trim = p.wood;
    l.hose = p.leather;
    l.boots = p.wood;
    l.outline = p.grey.at(0);
    l.weapon = Weapon::Bow;
    // The hood uses the cloak's ramp and replaces the cap of hair in drawHead; the hair colour
    // still serves for eyes and brows.
    l.hood = true;
    l.build = 0.95f;
    return l;
}
