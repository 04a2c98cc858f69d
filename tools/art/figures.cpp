// Figure and portrait painting. Proportions are fractions of the figure's height, so a
// hero drawn 60 pixels tall in a scene and 140 tall in a close-up keeps its shape.
#include "figures.h"

#include <cmath>

#include "noise.h"
#include "shapes.h"
#include "surfaces.h"

namespace {

struct Body {
    float x, top, h, f;   // centre line, head top, height, facing
    float X(float dx) const { return x + dx * h * f; }
    float Y(float dy) const { return top + dy * h; }
};

void drawWeapon(Canvas& c, const Body& b, const FigureLook& look, float hx, float hy, Pose pose) {
    const float h = b.h;
    switch (look.weapon) {
    case Weapon::Sword: {
        const float tipX = pose == Pose::Raise ? hx + 0.05f * h * b.f : hx + 0.12f * h * b.f;
        const float tipY = pose == Pose::Raise ? hy - 0.42f * h : hy - 0.38f * h;
        litCapsule(c, hx, hy, tipX, tipY, 0.018f * h + 0.6f, 0.008f * h + 0.4f, look.metal, 0.75f, 0.3f);
        litCapsule(c, hx - 0.05f * h, hy - 0.02f * h, hx + 0.05f * h, hy - 0.025f * h, 0.014f * h + 0.5f,
                   0.014f * h + 0.5f, look.trim, 0.6f);
        litEllipse(c, hx, hy + 0.03f * h, 0.016f * h + 0.6f, 0.016f * h + 0.6f, look.trim, 0.6f);
        break;
    }
    case Weapon::Staff: {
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
        c.set(int(hx + 1), y, look.skin.at(int(float(look.skin.count) * 0.45f)));
        if (r >= 10) c.set(int(hx), y, look.skin.at(look.skin.count - 2));
    }
    // The mouth.
    const int my = int(hy + r * 0.58f);
    for (int x = int(hx - r * 0.2f); x <= int(hx + r * 0.2f); ++x) c.set(x, my, look.skin.at(3));
    if (r >= 10) c.set(int(hx), my + 1, look.skin.at(look.skin.count - 3));
}

void drawHead(Canvas& c, const Body& b, const FigureLook& look, float headR) {
    const float hx = b.X(0.0f), hy = b.Y(0.075f);
    if (look.hood) litEllipse(c, hx, hy + 0.005f * b.h, headR * 1.45f, headR * 1.4f, look.cloak, 0.4f);
    if (look.longHair) litEllipse(c, hx, hy + headR * 0.6f, headR * 1.2f, headR * 1.5f, look.hair, 0.45f);
    litEllipse(c, hx, hy, headR, headR * 1.15f, look.skin, 0.62f, 0.35f);
    if (look.beard)
        fillEllipse(c, hx, hy + headR * 0.72f, headR * 0.9f, headR * 0.62f, [&](int x, int y) {
            if (float(y) < hy + headR * 0.4f) return -1;
            const float n = (float(x) - hx) / headR;
            return int(ditheredShade(look.hair, 0.55f - 0.3f * n - 0.25f * (float(y) - hy) / headR, x, y));
        });
    if (look.helmet) {
        fillEllipse(c, hx, hy - headR * 0.2f, headR * 1.08f, headR * 0.95f, [&](int x, int y) {
            if (float(y) > hy - headR * 0.15f) return -1;
            const float nx = (float(x) - hx) / headR;
            return int(ditheredShade(look.metal, 0.65f - 0.35f * nx - 0.2f * (float(y) - hy + headR) / headR, x, y));
        });
        litCapsule(c, hx, hy - headR * 0.3f, hx, hy + headR * 0.25f, headR * 0.14f + 0.3f, headR * 0.14f + 0.3f,
                   look.metal, 0.6f);
    } else if (!look.hood) {
        fillEllipse(c, hx, hy - headR * 0.35f, headR * 1.05f, headR * 0.85f, [&](int x, int y) {
            if (float(y) > hy - headR * 0.35f + 0.2f * headR * std::fabs(float(x) - hx) / headR) return -1;
            return int(ditheredShade(look.hair, 0.55f - 0.3f * (float(x) - hx) / headR, x, y));
        });
    }
    drawFeatures(c, hx, hy, headR, look, b.f);
    if (look.beard && headR >= 5) {   // the mouth shows through the beard
        const int my = int(hy + headR * 0.58f);
        for (int x = int(hx - headR * 0.2f); x <= int(hx + headR * 0.2f); ++x) c.set(x, my, look.hair.at(1));
    }
}

} // namespace

void drawFigure(Canvas& c, float footX, float footY, float height, const FigureLook& look, Pose pose, int facing) {
    const Body b{footX, footY - height, height, float(facing)};
    const float w = look.build;
    const float headR = 0.062f * height;
    const float shoulderY = b.Y(0.2f), hipY = b.Y(0.52f);
    const float legR = 0.045f * height * w + 0.4f;
    const float step = pose == Pose::Walk ? 0.08f : 0.0f;

    // Cloak behind everything.
    if (look.cape)
        litPolygon(c, {{b.X(-0.16f * w), shoulderY}, {b.X(0.16f * w), shoulderY}, {b.X(0.24f * w), b.Y(0.9f)},
                       {b.X(-0.24f * w), b.Y(0.9f)}},
                   look.cloak, 0.35f, 0.2f);
    // Legs and boots.
    litCapsule(c, b.X(-0.07f * w), hipY, b.X(-0.08f * w - step), b.Y(0.95f), legR, legR * 0.8f, look.tunic, 0.35f);
    litCapsule(c, b.X(0.07f * w), hipY, b.X(0.08f * w + step), b.Y(0.95f), legR, legR * 0.8f, look.tunic, 0.42f);
    litCapsule(c, b.X(-0.08f * w - step), b.Y(0.85f), b.X(-0.1f * w - step), b.Y(0.98f), legR * 0.95f, legR, look.boots, 0.35f);
    litCapsule(c, b.X(0.08f * w + step), b.Y(0.85f), b.X(0.1f * w + step), b.Y(0.98f), legR * 0.95f, legR, look.boots, 0.4f);
    // Torso: shoulders to a skirt below the hips.
    litPolygon(c, {{b.X(-0.15f * w), shoulderY}, {b.X(0.15f * w), shoulderY}, {b.X(0.12f * w), b.Y(0.45f)},
                   {b.X(0.15f * w), b.Y(0.62f)}, {b.X(-0.15f * w), b.Y(0.62f)}, {b.X(-0.12f * w), b.Y(0.45f)}},
               look.tunic, 0.62f, 0.4f);
    // Belt and a trim at the neck.
    fillRect(c, int(b.X(-0.13f * w) < b.X(0.13f * w) ? b.X(-0.13f * w) : b.X(0.13f * w)), int(b.Y(0.47f)),
             int(b.X(0.13f * w) > b.X(-0.13f * w) ? b.X(0.13f * w) : b.X(-0.13f * w)), int(b.Y(0.47f) + 0.025f * height + 0.5f),
             look.boots.at(4));
    litEllipse(c, b.X(0.0f), b.Y(0.485f), 0.02f * height + 0.5f, 0.018f * height + 0.5f, look.trim, 0.7f);
    // Arms: the far arm rests, the weapon arm follows the pose.
    const float sx = b.X(0.15f * w), sxo = b.X(-0.15f * w);
    const float armR = 0.035f * height * w + 0.4f;
    litCapsule(c, sxo, shoulderY + armR, b.X(-0.2f * w), b.Y(0.5f), armR, armR * 0.85f, look.tunic, 0.4f);
    litEllipse(c, b.X(-0.2f * w), b.Y(0.52f), armR, armR, look.skin, 0.55f);
    float handX = b.X(0.22f * w), handY = b.Y(0.5f);
    if (pose == Pose::Raise) {
        handX = b.X(0.24f * w);
        handY = b.Y(0.08f);
    } else if (pose == Pose::Point) {
        handX = b.X(0.4f * w);
        handY = b.Y(0.28f);
    }
    drawHead(c, b, look, headR);
    if (look.shield)
        litEllipse(c, b.X(-0.2f * w), b.Y(0.42f), 0.11f * height, 0.14f * height, look.trim, 0.5f, 0.5f);
    litCapsule(c, sx, shoulderY + armR, handX, handY, armR, armR * 0.85f, look.tunic, 0.55f);
    drawWeapon(c, b, look, handX, handY, pose);
    litEllipse(c, handX, handY, armR, armR, look.skin, 0.6f);
    // Shoulder pieces.
    litEllipse(c, sx, shoulderY + armR * 0.5f, armR * 1.25f, armR, look.helmet ? look.metal : look.tunic, 0.6f);
    litEllipse(c, sxo, shoulderY + armR * 0.5f, armR * 1.25f, armR, look.helmet ? look.metal : look.tunic, 0.5f);
}

void drawPortrait(Canvas& c, int x, int y, int w, int h, const FigureLook& look, const Ramp& background, uint32_t seed) {
    for (int py = y; py < y + h; ++py)
        for (int px = x; px < x + w; ++px) {
            const float dx = float(px - x) / float(w) - 0.35f, dy = float(py - y) / float(h) - 0.3f;
            const float n = fractalNoise(float(px) * 0.2f, float(py) * 0.2f, 2, seed);
            shadePixel(c, px, py, background, 0.55f - std::sqrt(dx * dx + dy * dy) * 0.7f + (n - 0.5f) * 0.15f);
        }
    Canvas face(w, h, 0);
    // A figure scaled so that its head and shoulders fill the frame, without its arms.
    FigureLook bust = look;
    bust.weapon = Weapon::None;
    bust.shield = false;
    const float height = float(h) * 4.0f;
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
    l.weapon = Weapon::Sword;
    l.helmet = true;
    l.beard = true;
    l.shield = true;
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
    l.metal = p.fire;
    l.trim = p.wood;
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
    l.boots = p.leather;
    l.metal = p.steel;
    l.trim = p.wood;
    l.weapon = Weapon::Bow;
    l.hood = true;
    l.build = 0.95f;
    return l;
}
