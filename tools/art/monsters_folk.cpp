// The walking dead and the armed among the monsters: the skeleton warrior, the ghoul,
// the orc, the wraith, the cultist, the demon, the dark knight and the lich, in the
// units of the beasts (x 0 the middle, y 1 the floor, z towards the party).
#include <cmath>

#include "monster_forms.h"
#include "palettes.h"

namespace {

const ArtPalette& P() { return gamePalette(); }

// Registers a lit material on the form and returns its handle, which the drawing calls take as
// their last or near-last argument. A material has to be made before the first shape that uses it,
// so the builders open with their list of materials.
int mat(Form& f, const Ramp& r, float base, float contrast = 0.55f, FormTexture t = FormTexture::Smooth,
        float shine = 0) {
    return f.material({r, base, contrast, t, shine, false});
}
// Same material record as in mat, but with the last flag set, no shine and a low fixed contrast of
// 0.25. It serves for eyes, sparks and magic, where the base brightness is the one thing a caller
// tunes.
int glow(Form& f, const Ramp& r, float base) { return f.material({r, base, 0.25f, FormTexture::Smooth, 0, true}); }

// A skull facing the party: sockets with a spark in each, the nose hole, the teeth.
void skull(Form& f, float x, float y, float r, float z, int bone, int hollow, int spark, bool gape) {
    // All offsets and sizes are multiples of r, so a caller scales the whole head with one number.
    // With the skeleton's y 0.15 and r 0.056 the jaw centre lands at 0.15 + 0.0588, about 0.209,
    // just above the neck that starts at 0.22.
    f.ball(x, y, r, r * 1.12f, z, bone);
    f.ball(x, y + r * 1.05f, r * 0.62f, r * 0.45f, z + r * 0.1f, bone);
    for (float s : {-1.0f, 1.0f}) {
        // The socket sits at z + 1.05 r and the spark at z + 1.3 r, so the spark lies nearer to
        // the party than the hollow around it. Keep that order of depths when changing either.
        f.ball(x + s * r * 0.4f, y + r * 0.02f, r * 0.34f, r * 0.34f, z + r * 1.05f, hollow);
        f.ball(x + s * r * 0.4f, y + r * 0.05f, r * 0.12f, r * 0.12f, z + r * 1.3f, spark);
    }
    f.ball(x, y + r * 0.48f, r * 0.13f, r * 0.16f, z + r * 1.05f, hollow);
    // The open mouth is one more hollow over the jaw; the builders pass the attack flag here, so
    // the jaw ball itself stays in place.
    if (gape) f.ball(x, y + r * 1.15f, r * 0.4f, r * 0.28f, z + r * 0.9f, hollow);
    f.limb(x - r * 0.42f, y + r * 0.85f, x + r * 0.42f, y + r * 0.85f, r * 0.08f, r * 0.08f, z + r * 0.95f, hollow);
}

// A robe from the shoulders to the hem, its hem ragged by `tatter` and swaying.
void robe(Form& f, float top, float shoulder, float hem, float width, float tatter, float sway, float z, int m) {
    // The outline runs down the right side, along the hem from right to left, and up the left
    // side. The waist points are fixed at y 0.45, so `top` has to stay above that (a smaller y)
    // and the hem below it.
    std::vector<Point> pts = {{-shoulder, top}, {shoulder, top}, {width * 0.8f, 0.45f}, {width, hem - tatter}};
    // The count must be even: both ends of the hem are then short points at hem - tatter, matching
    // the side corners. An odd count would start the hem with a long tip at the right corner.
    const int teeth = 6;
    for (int k = teeth; k >= 0; --k) {
        // k counts down so that x goes from +width to -width and continues the outline without
        // crossing it. For width 0.15, k = 6 gives 0.15, k = 5 gives 0.10 and k = 0 gives -0.15.
        const float x = -width + 2 * width * float(k) / float(teeth);
        // Odd k reaches the full hem and even k stops `tatter` higher, which makes three tips
        // between four notches. The tips take 0.6 of the sway and the notches 0.3, so the rags
        // swing twice as far as the cloth above them. With no sway the end points coincide with
        // the side corners.
        pts.push_back({x + sway * (k % 2 ? 0.6f : 0.3f), hem - (k % 2 ? 0 : tatter)});
    }
    pts.push_back({-width, hem - tatter});
    pts.push_back({-width * 0.8f, 0.45f});
    f.shape(pts, z, m, 0.7f);
}

}  // namespace

void buildSkeleton(const Pose& p, Form& f) {
    const int bone = mat(f, P().wood, 0.8f, 0.55f, FormTexture::Bone);
    const int hollow = mat(f, P().wood, 0.05f, 0.1f);
    const int spark = glow(f, P().red, 0.85f);
    const int steel = mat(f, P().grey, 0.6f, 0.5f, FormTexture::Metal, 0.9f);
    const int wood = mat(f, P().wood, 0.35f, 0.55f, FormTexture::Bone);
    const int rim = mat(f, P().grey, 0.45f, 0.5f, FormTexture::Metal, 0.7f);
    // Breath is added to the y of the chest, neck, head and shield. Legs and pelvis leave it out,
    // so the feet stay put on the floor while the upper body rises and sinks.
    const float b = 0.006f * p.breath;
    // s mirrors a part about x 0: -1 draws the side at the party's left, +1 the one at the right.
    // The other builders use the same loop for paired limbs.
    for (float s : {-1.0f, 1.0f}) {
        f.limb(s * 0.045f, 0.6f, s * 0.06f, 0.78f, 0.02f, 0.016f, 0, bone);
        f.ball(s * 0.06f, 0.78f, 0.022f, 0.02f, 0.02f, bone);
        f.limb(s * 0.06f, 0.78f, s * 0.065f, 0.95f, 0.016f, 0.013f, 0, bone);
        f.ball(s * 0.072f, 0.965f, 0.032f, 0.016f, 0.02f, bone);
    }
    f.ball(0, 0.585f, 0.07f, 0.04f, 0, bone);
    // The upper end of the spine moves with the breath and the lower end stays in the pelvis, so
    // the spine stretches slightly instead of coming loose. Its z of -0.04 puts it behind the
    // ribs.
    f.limb(0, 0.27f + b, 0, 0.57f, 0.018f, 0.018f, -0.04f, bone);
    for (int k = 0; k < 4; ++k) {
        // Four pairs of ribs, 0.05 apart and narrowing downwards: y runs 0.31, 0.36, 0.41, 0.46
        // before breath, while the half width w falls from 0.09 to 0.066.
        const float y = 0.31f + 0.05f * float(k) + b, w = 0.09f - 0.008f * float(k);
        for (float s : {-1.0f, 1.0f}) {
            // A rib is two limbs that share the point (s * w, y + 0.015): the first goes outwards
            // from the spine, the second bends back in and down. Change the shared point in both
            // or the rib breaks.
            f.limb(s * 0.015f, y, s * w, y + 0.015f, 0.012f, 0.011f, 0.0f, bone);
            f.limb(s * w, y + 0.015f, s * (w - 0.03f), y + 0.04f, 0.011f, 0.009f, 0.01f, bone);
        }
    }
    f.limb(-0.1f, 0.27f + b, 0.1f, 0.27f + b, 0.015f, 0.015f, 0.02f, bone);
    f.limb(0, 0.22f + b, 0, 0.27f + b, 0.014f, 0.014f, 0, bone);
    skull(f, 0.003f * p.sway, 0.15f + b, 0.056f, 0.04f, bone, hollow, spark, p.attack);
    // Shield arm (the party's right) and sword arm (the left).
    f.limb(0.1f, 0.28f, 0.14f, 0.42f, 0.015f, 0.013f, 0.02f, bone);
    f.ball(0.12f, 0.46f + b, 0.085f, 0.1f, 0.12f, wood);
    f.ball(0.12f, 0.46f + b, 0.085f, 0.1f, 0.115f, rim);
    f.ball(0.12f, 0.46f + b, 0.072f, 0.087f, 0.125f, wood);
    f.ball(0.12f, 0.46f + b, 0.025f, 0.025f, 0.2f, steel);
    // In the attack the sword arm goes up and the blade lies across above the head, from x -0.12
    // to 0.17. This branch takes no breath or sway, so the raised arm holds still.
    if (p.attack) {
        f.limb(-0.1f, 0.28f, -0.16f, 0.17f, 0.015f, 0.013f, 0.02f, bone);
        f.limb(-0.16f, 0.17f, -0.12f, 0.09f, 0.013f, 0.011f, 0.04f, bone);
        f.limb(-0.15f, 0.1f, -0.09f, 0.08f, 0.01f, 0.01f, 0.06f, rim);
        f.limb(-0.12f, 0.085f, 0.17f, 0.025f, 0.014f, 0.006f, 0.05f, steel);
    } else {
        const float sw = 0.005f * p.sway;
        f.limb(-0.1f, 0.28f, -0.15f + sw, 0.42f, 0.015f, 0.013f, 0.02f, bone);
        f.limb(-0.15f + sw, 0.42f, -0.15f + sw, 0.54f, 0.013f, 0.011f, 0.04f, bone);
        f.limb(-0.18f + sw, 0.53f, -0.12f + sw, 0.53f, 0.01f, 0.01f, 0.06f, rim);
        // The hilt moves by sw like the forearm and crossguard, the point by twice that, so the
        // upright blade rocks from the hand.
        f.limb(-0.15f + sw, 0.53f, -0.2f + sw * 2, 0.2f, 0.014f, 0.006f, 0.05f, steel);
    }
}

void buildGhoul(const Pose& p, Form& f) {
    const int skin = mat(f, P().green, 0.45f, 0.6f, FormTexture::Bone, 0.2f);
    const int dark = mat(f, P().green, 0.2f, 0.4f, FormTexture::Bone);
    const int rag = mat(f, P().leather, 0.3f, 0.5f, FormTexture::Cloth);
    const int claw = mat(f, P().parchment, 0.75f, 0.4f);
    const int eye = glow(f, P().gold, 0.85f);
    const int mouth = mat(f, P().red, 0.12f, 0.2f);
    const float b = 0.01f * p.breath;
    for (float s : {-1.0f, 1.0f}) {
        f.limb(s * 0.06f, 0.62f, s * 0.11f, 0.78f, 0.03f, 0.024f, 0, skin);
        f.limb(s * 0.11f, 0.78f, s * 0.085f, 0.96f, 0.024f, 0.018f, 0.02f, skin);
        f.ball(s * 0.09f, 0.97f, 0.035f, 0.015f, 0.04f, skin);
    }
    f.shape({{-0.1f, 0.58f}, {0.1f, 0.58f}, {0.12f, 0.72f}, {0.04f, 0.68f}, {-0.02f, 0.75f}, {-0.11f, 0.7f}}, 0.08f,
            rag);
    f.ball(0, 0.45f + b, 0.12f, 0.15f, -0.02f, skin);
    for (int k = 0; k < 3; ++k)
        f.limb(-0.07f, 0.4f + 0.05f * float(k) + b, 0.07f, 0.4f + 0.05f * float(k) + b, 0.006f, 0.006f, 0.095f, dark);
    // Attacking lifts the head by only 0.01 but brings it from z 0.12 to 0.2, a lunge at the
    // party. Ears, brow, eyes, mouth and teeth are placed from hy and hz, so they follow without
    // changes of their own.
    const float hy = (p.attack ? 0.29f : 0.3f) + b, hz = p.attack ? 0.2f : 0.12f;
    for (float s : {-1.0f, 1.0f}) {
        f.ball(s * 0.12f, 0.36f + b, 0.05f, 0.045f, 0.02f, skin);
        // Multiplying x by s mirrors the ear, which also reverses the direction in which its
        // points run round. The outlines on the two sides therefore have opposite winding.
        f.shape({{s * 0.05f, hy - 0.03f}, {s * 0.11f, hy - 0.09f}, {s * 0.06f, hy}}, hz - 0.05f, skin, 0.3f);
    }
    f.ball(0.003f * p.sway, hy, 0.065f, 0.07f, hz, skin);
    f.ball(0, hy - 0.03f, 0.06f, 0.022f, hz + 0.04f, dark);   // brow
    for (float s : {-1.0f, 1.0f}) f.ball(s * 0.026f, hy - 0.01f, 0.012f, 0.01f, hz + 0.06f, eye);
    // Half the height of the mouth. The teeth below hang from its upper edge, hy + 0.04 - open,
    // and end at 0.3 of `open` above its centre, so they grow longer as the mouth opens: 0.0105 at
    // rest, 0.0196 in the attack.
    const float open = p.attack ? 0.028f : 0.015f;
    f.ball(0, hy + 0.04f, 0.032f, open, hz + 0.05f, mouth);
    for (int k = -2; k <= 2; ++k)
        f.limb(float(k) * 0.012f, hy + 0.04f - open, float(k) * 0.012f, hy + 0.04f - open * 0.3f, 0.005f, 0.002f,
               hz + 0.09f, claw);
    for (float s : {-1.0f, 1.0f}) {
        // The extra s inside the bracket cancels the outer one, so both hands drift the same way
        // instead of spreading apart. At sway 1 they stand at x -0.15 and 0.17.
        Point sh{s * 0.13f, 0.37f + b}, el{s * 0.19f, 0.56f}, ha{s * (0.16f + 0.01f * p.sway * s), 0.78f};
        // The attack replaces elbow and hand outright, sway included, while the shoulder keeps its
        // breath and stays joined to the body.
        if (p.attack) {
            el = {s * 0.2f, 0.24f};
            ha = {s * 0.14f, 0.1f};
        }
        const float z = p.attack ? 0.15f : 0.04f;
        f.limb(sh.x, sh.y, el.x, el.y, 0.03f, 0.024f, z, skin);
        f.limb(el.x, el.y, ha.x, ha.y, 0.024f, 0.02f, z + 0.02f, skin);
        f.ball(ha.x, ha.y, 0.03f, 0.028f, z + 0.04f, skin);
        // y grows downwards, so +1 lets the claws hang and -1 points them up from the raised
        // hands. Resting claws end at 0.78 + 0.075 = 0.855, raised ones at 0.1 - 0.075 = 0.025.
        const float dir = p.attack ? -1.0f : 1.0f;
        for (int c = -1; c <= 1; ++c)
            f.limb(ha.x + float(c) * 0.016f, ha.y + dir * 0.02f, ha.x + float(c) * 0.022f, ha.y + dir * 0.075f, 0.007f,
                   0.002f, z + 0.06f, claw);
    }
}

void buildOrc(const Pose& p, Form& f) {
    const int skin = mat(f, P().green, 0.48f, 0.6f, FormTexture::Bone, 0.2f);
    const int leather = mat(f, P().leather, 0.4f, 0.55f, FormTexture::Cloth);
    const int iron = mat(f, P().grey, 0.45f, 0.5f, FormTexture::Metal, 0.8f);
    const int wood = mat(f, P().wood, 0.35f, 0.55f, FormTexture::Bone);
    const int tusk = mat(f, P().parchment, 0.8f, 0.4f);
    const int eye = glow(f, P().red, 0.85f);
    const int gold = mat(f, P().gold, 0.6f, 0.5f, FormTexture::Smooth, 0.6f);
    const float b = 0.008f * p.breath;
    for (float s : {-1.0f, 1.0f}) {
        f.limb(s * 0.07f, 0.62f, s * 0.08f, 0.8f, 0.042f, 0.036f, 0, skin);
        f.limb(s * 0.08f, 0.8f, s * 0.085f, 0.93f, 0.038f, 0.036f, 0.02f, leather);
        f.ball(s * 0.09f, 0.96f, 0.045f, 0.025f, 0.05f, leather);
    }
    f.ball(0, 0.44f + b, 0.15f, 0.17f, 0, leather);
    f.ball(0, 0.38f + b, 0.1f, 0.06f, 0.06f, skin);   // bare chest at the neck
    f.limb(-0.14f, 0.6f, 0.14f, 0.6f, 0.022f, 0.022f, 0.12f, wood);
    f.ball(0, 0.6f, 0.025f, 0.022f, 0.16f, gold);
    for (float s : {-1.0f, 1.0f}) f.ball(s * 0.15f, 0.31f + b, 0.065f, 0.05f, 0.05f, iron);
    // One sideways shift shared by face, jaw, helmet, nasal bar, eyes and tusks. A new part of the
    // head needs both hx and b, or it will slide over the face as the orc moves.
    const float hx = 0.004f * p.sway;
    f.ball(hx, 0.2f + b, 0.07f, 0.075f, 0.06f, skin);
    f.ball(hx, 0.25f + b, 0.068f, 0.042f, 0.08f, skin);
    f.ball(hx, 0.145f + b, 0.078f, 0.05f, 0.07f, iron);
    f.limb(hx, 0.1f + b, hx, 0.2f + b, 0.012f, 0.012f, 0.14f, iron);   // nasal bar
    for (float s : {-1.0f, 1.0f}) {
        f.ball(hx + s * 0.028f, 0.195f + b, 0.011f, 0.01f, 0.12f, eye);
        f.limb(hx + s * 0.032f, 0.27f + b, hx + s * 0.04f, 0.225f + b, 0.01f, 0.004f, 0.15f, tusk);
    }
    // This arm hangs the same way in both poses; the attack flag changes the axe arm alone. The
    // fist repeats the sway term of the forearm's end to stay attached to it.
    f.limb(0.15f, 0.33f, 0.19f, 0.49f, 0.035f, 0.03f, 0.03f, skin);
    f.limb(0.19f, 0.49f, 0.17f + 0.005f * p.sway, 0.61f, 0.03f, 0.028f, 0.06f, skin);
    f.ball(0.17f + 0.005f * p.sway, 0.63f, 0.032f, 0.03f, 0.08f, skin);
    if (p.attack) {
        f.limb(-0.15f, 0.33f, -0.17f, 0.18f, 0.035f, 0.03f, 0.03f, skin);
        f.limb(-0.17f, 0.18f, -0.08f, 0.08f, 0.03f, 0.028f, 0.06f, skin);
        // The haft runs up from the fist to the right, and the axe head is placed by hand around
        // its far end at (0.12, 0.03). Moving the haft means moving the four points of the blade
        // too.
        f.limb(-0.12f, 0.12f, 0.12f, 0.03f, 0.014f, 0.014f, 0.05f, wood);
        f.shape({{0.08f, 0.01f}, {0.2f, 0.02f}, {0.22f, 0.09f}, {0.11f, 0.08f}}, 0.07f, iron, 0.2f);
        f.ball(-0.08f, 0.08f, 0.032f, 0.03f, 0.08f, skin);
    } else {
        // Forearm end, haft, blade and fist all add the same sw, so the upright axe swings as one
        // rigid piece. The fist has z 0.12 against the haft's 0.09, which puts the fingers in
        // front of the wood.
        const float sw = 0.004f * p.sway;
        f.limb(-0.15f, 0.33f, -0.19f, 0.48f, 0.035f, 0.03f, 0.03f, skin);
        f.limb(-0.19f, 0.48f, -0.17f + sw, 0.58f, 0.03f, 0.028f, 0.06f, skin);
        f.limb(-0.17f + sw, 0.74f, -0.17f + sw, 0.2f, 0.013f, 0.013f, 0.09f, wood);
        f.shape({{-0.17f + sw, 0.17f}, {-0.226f + sw, 0.12f}, {-0.23f + sw, 0.3f}, {-0.17f + sw, 0.26f}}, 0.1f, iron,
                0.2f);
        f.ball(-0.17f + sw, 0.6f, 0.032f, 0.03f, 0.12f, skin);
    }
}

void buildWraith(const Pose& p, Form& f) {
    const int cloth = mat(f, P().violet, 0.3f, 0.6f, FormTexture::Cloth);
    const int inner = mat(f, P().violet, 0.12f, 0.3f, FormTexture::Cloth);
    const int voidm = mat(f, P().grey, 0.02f, 0.05f);
    const int eye = glow(f, P().sky, 0.92f);
    const int bone = mat(f, P().grey, 0.62f, 0.5f, FormTexture::Bone);
    // The hem moves with this offset as well as the head, so the whole figure hovers clear of the
    // floor at y 1. At breath 1 the hem's tips are at 0.92 in rest and at 0.89 in the attack,
    // which lifts the wraith by 0.03.
    const float fl = 0.02f * p.breath - (p.attack ? 0.03f : 0);
    robe(f, 0.26f + fl, 0.07f, 0.9f + fl, 0.15f, 0.08f, 0.02f * p.sway, -0.05f, cloth);
    f.shape({{-0.03f, 0.3f + fl}, {0.03f, 0.3f + fl}, {0.05f, 0.85f + fl}, {-0.05f, 0.85f + fl}}, 0.0f, inner, 0.3f);
    for (float s : {-1.0f, 1.0f}) {
        Point sh{s * 0.08f, 0.3f + fl}, ha{s * (0.17f + 0.008f * p.sway * s), 0.5f + fl};
        // The reaching hands have a fixed height without fl, so the sleeves stretch a little as
        // the body floats behind them.
        if (p.attack) ha = {s * 0.15f, 0.2f};
        const float z = p.attack ? 0.18f : 0.05f;
        f.limb(sh.x, sh.y, ha.x, ha.y, 0.035f, 0.045f, z, cloth);
        const float dir = p.attack ? -1.0f : 1.0f;
        for (int c = -1; c <= 1; ++c)
            f.limb(ha.x + float(c) * 0.014f, ha.y + dir * 0.03f, ha.x + float(c) * 0.022f, ha.y + dir * 0.085f, 0.007f,
                   0.003f, z + 0.06f, bone);
    }
    f.ball(0.003f * p.sway, 0.2f + fl, 0.075f, 0.085f, 0.05f, cloth);
    // The face is a stack of depths: hood at 0.05, dark void at 0.1, eyes at 0.16. All three share
    // the sway term, which keeps the eyes inside the opening.
    f.ball(0.003f * p.sway, 0.22f + fl, 0.045f, 0.055f, 0.1f, voidm);
    const float er = p.attack ? 0.013f : 0.01f;
    for (float s : {-1.0f, 1.0f}) f.ball(0.003f * p.sway + s * 0.018f, 0.215f + fl, er, er * 0.8f, 0.16f, eye);
}

// The cult wears its lord's colours: the purple hood over a dark void, eyes glowing red,
// bony hands, as Morgrath shows himself; his shadow in the crown hall takes this figure.
void buildCultist(const Pose& p, Form& f) {
    const int cloth = mat(f, P().violet, 0.24f, 0.6f, FormTexture::Cloth);
    const int voidm = mat(f, P().grey, 0.02f, 0.2f);
    const int hand = mat(f, P().grey, 0.62f, 0.55f, FormTexture::Smooth, 0.3f);
    const int eye = glow(f, P().red, 0.62f);
    const int steel = mat(f, P().grey, 0.6f, 0.5f, FormTexture::Metal, 0.9f);
    // At rest the glow pulses with the breath around 0.7; during the attack it is held at 0.85.
    // The ball in the resting hand also changes its size with the breath.
    const int magic = glow(f, P().red, p.attack ? 0.85f : 0.7f + 0.08f * p.breath);
    const float b = 0.006f * p.breath;
    robe(f, 0.23f + b, 0.06f, 0.99f, 0.15f, 0.03f, 0.01f * p.sway, -0.02f, cloth);
    for (float s : {-1.0f, 1.0f}) {
        // The hands take neither breath nor sway, which lets the dagger and the ball of magic
        // below use plain coordinates. The shoulder end alone breathes with the robe.
        Point sh{s * 0.08f, 0.28f + b}, ha{s * 0.15f, 0.47f};
        if (p.attack) ha = {s * 0.11f, 0.13f};
        f.limb(sh.x, sh.y, ha.x, ha.y, 0.032f, 0.042f, 0.04f, cloth);
        const float dir = p.attack ? -1.0f : 1.0f;
        for (int c = -1; c <= 1; ++c)
            f.limb(ha.x + float(c) * 0.012f, ha.y + dir * 0.02f, ha.x + float(c) * 0.02f, ha.y + dir * 0.07f, 0.006f,
                   0.003f, 0.09f, hand);
    }
    if (p.attack) {
        // The fingers reach up from y 0.13 by 0.07, so their tips end at 0.06, exactly the height
        // of the ball's centre. Hand height and ball have to be changed together.
        f.ball(0, 0.06f, 0.048f, 0.045f, 0.15f, magic);
        for (float s : {-1.0f, 1.0f}) f.ball(s * 0.05f, 0.04f + 0.02f * s, 0.012f, 0.012f, 0.16f, magic);
    } else {
        f.limb(-0.15f, 0.5f, -0.15f + 0.004f * p.sway, 0.38f, 0.011f, 0.004f, 0.11f, steel);
        f.ball(0.15f, 0.52f, 0.022f + 0.004f * p.breath, 0.022f + 0.004f * p.breath, 0.12f, magic);
    }
    f.ball(0.003f * p.sway, 0.17f + b, 0.075f, 0.085f, 0.04f, cloth);
    f.shape({{-0.02f, 0.08f + b}, {0.02f, 0.08f + b}, {0.0f, 0.045f + b}}, 0.06f, cloth, 0.2f);   // peak
    f.ball(0.003f * p.sway, 0.195f + b, 0.045f, 0.055f, 0.08f, voidm);
    for (float s : {-1.0f, 1.0f}) f.ball(0.003f * p.sway + s * 0.018f, 0.19f + b, 0.011f, 0.008f, 0.14f, eye);
}

void buildDemon(const Pose& p, Form& f) {
    const int skin = mat(f, P().red, 0.34f, 0.6f, FormTexture::Scales, 0.4f);
    const int wing = mat(f, P().violet, 0.25f, 0.5f, FormTexture::Cloth);
    const int horn = mat(f, P().parchment, 0.55f, 0.55f, FormTexture::Smooth, 0.4f);
    const int hoof = mat(f, P().grey, 0.15f, 0.4f, FormTexture::Smooth, 0.5f);
    const int eye = glow(f, P().gold, 0.95f);
    const int fire = glow(f, P().red, 0.88f);
    // A negative spread raises the wings for the attack, as a smaller y is higher; at rest they
    // stir with the breath. Just the two upper points of the membrane and the tip of the wing bone
    // use it, so the roots stay at the back.
    const float b = 0.008f * p.breath, spread = p.attack ? -0.05f : 0.015f * p.breath;
    for (float s : {-1.0f, 1.0f}) {
        f.shape({{s * 0.08f, 0.32f}, {s * 0.19f, 0.06f + spread}, {s * 0.232f, 0.1f + spread}, {s * 0.23f, 0.46f},
                 {s * 0.2f, 0.39f}, {s * 0.175f, 0.5f}, {s * 0.13f, 0.42f}},
                -0.35f, wing, 0.3f);
        // The bone follows the membrane's leading edge, using the same two end points, and lies
        // slightly in front of it at z -0.3 against -0.35.
        f.limb(s * 0.08f, 0.32f, s * 0.19f, 0.06f + spread, 0.014f, 0.01f, -0.3f, horn);
        f.limb(s * 0.06f, 0.58f, s * 0.1f, 0.74f, 0.045f, 0.032f, 0, skin);
        f.limb(s * 0.1f, 0.74f, s * 0.07f, 0.87f, 0.03f, 0.022f, 0.02f, skin);
        f.limb(s * 0.07f, 0.87f, s * 0.08f, 0.96f, 0.022f, 0.02f, 0.04f, hoof);
    }
    // The tail is drawn on the party's right only: out, then up, then a barb whose three points
    // surround the end of the second limb's line.
    f.limb(0.08f, 0.62f, 0.2f, 0.74f, 0.014f, 0.01f, -0.2f, skin);
    f.limb(0.2f, 0.74f, 0.21f, 0.6f, 0.01f, 0.006f, -0.2f, skin);
    f.shape({{0.21f, 0.55f}, {0.225f, 0.61f}, {0.195f, 0.61f}}, -0.18f, skin, 0.2f);
    // The shoulder points breathe while waist and hips are fixed, so the torso lengthens and
    // shortens without lifting off the legs.
    f.shape({{-0.15f, 0.28f + b}, {0.15f, 0.28f + b}, {0.08f, 0.5f}, {0.07f, 0.6f}, {-0.07f, 0.6f}, {-0.08f, 0.5f}}, 0,
            skin, 0.7f);
    for (int k = 0; k < 3; ++k)
        for (float s : {-1.0f, 1.0f}) f.ball(s * 0.025f, 0.45f + 0.045f * float(k), 0.022f, 0.02f, 0.06f, skin);
    for (float s : {-1.0f, 1.0f}) {
        f.ball(s * 0.055f, 0.36f + b, 0.055f, 0.045f, 0.07f, skin);
        f.ball(s * 0.12f, 0.31f + b, 0.05f, 0.045f, 0.04f, skin);
    }
    const float hx = 0.003f * p.sway;
    for (float s : {-1.0f, 1.0f}) {
        // Each horn is two limbs joined at (0.09, 0.09 + b): out and up, then inwards to a thin
        // tip. The tip is at y 0.025 + b, close to the upper edge, so little room is left for
        // raising the head.
        f.limb(hx + s * 0.04f, 0.15f + b, hx + s * 0.09f, 0.09f + b, 0.016f, 0.011f, 0.05f, horn);
        f.limb(hx + s * 0.09f, 0.09f + b, hx + s * 0.075f, 0.025f + b, 0.011f, 0.004f, 0.05f, horn);
    }
    f.ball(hx, 0.19f + b, 0.058f, 0.065f, 0.06f, skin);
    // The outer end of the eye lies 0.008 higher than the inner one, which gives the slanted look;
    // a ball could not show it.
    for (float s : {-1.0f, 1.0f}) f.limb(hx + s * 0.012f, 0.18f + b, hx + s * 0.036f, 0.172f + b, 0.01f, 0.009f, 0.12f, eye);
    if (p.attack) {
        f.ball(hx, 0.225f + b, 0.026f, 0.02f, 0.13f, fire);
    } else {
        f.limb(hx - 0.02f, 0.228f + b, hx + 0.02f, 0.228f + b, 0.006f, 0.006f, 0.12f, hoof);
    }
    for (float s : {-1.0f, 1.0f}) {
        Point sh{s * 0.13f, 0.32f + b}, el{s * 0.17f, 0.48f}, ha{s * (0.16f + 0.006f * p.sway * s), 0.62f};
        if (p.attack) {
            el = {s * 0.2f, 0.3f};
            ha = {s * 0.15f, 0.16f};
        }
        const float z = p.attack ? 0.15f : 0.04f;
        f.limb(sh.x, sh.y, el.x, el.y, 0.035f, 0.03f, z, skin);
        f.limb(el.x, el.y, ha.x, ha.y, 0.03f, 0.024f, z + 0.02f, skin);
        const float dir = p.attack ? -1.0f : 1.0f;
        // Unlike the ghoul's, these claws start at the centre of the hand and there is no palm
        // ball. Their tips end 0.055 below the resting hand or above the raised one.
        for (int c = -1; c <= 1; ++c)
            f.limb(ha.x + float(c) * 0.015f, ha.y, ha.x + float(c) * 0.02f, ha.y + dir * 0.055f, 0.007f, 0.002f,
                   z + 0.05f, horn);
    }
}

void buildDarkKnight(const Pose& p, Form& f) {
    const int plate = mat(f, P().grey, 0.32f, 0.6f, FormTexture::Metal, 0.9f);
    const int cape = mat(f, P().red, 0.22f, 0.5f, FormTexture::Cloth);
    const int steel = mat(f, P().grey, 0.7f, 0.5f, FormTexture::Metal, 1.0f);
    const int gold = mat(f, P().gold, 0.55f, 0.5f, FormTexture::Smooth, 0.7f);
    const int slit = glow(f, P().red, 0.85f);
    const int grip = mat(f, P().leather, 0.3f, 0.4f);
    const float b = 0.006f * p.breath;
    // Both lower corners add the same signed sway, so the hem slides sideways at constant width
    // while the shoulder edge stays still. The z of -0.3 keeps the cape behind the armour.
    f.shape({{-0.12f, 0.27f}, {0.12f, 0.27f}, {0.19f + 0.01f * p.sway, 0.97f}, {-0.19f + 0.01f * p.sway, 0.97f}}, -0.3f,
            cape, 0.5f);
    for (float s : {-1.0f, 1.0f}) {
        f.limb(s * 0.06f, 0.6f, s * 0.065f, 0.78f, 0.036f, 0.032f, 0, plate);
        f.ball(s * 0.066f, 0.78f, 0.03f, 0.026f, 0.04f, plate);
        f.limb(s * 0.065f, 0.78f, s * 0.07f, 0.94f, 0.032f, 0.03f, 0, plate);
        f.ball(s * 0.075f, 0.96f, 0.045f, 0.025f, 0.04f, plate);
    }
    f.shape({{-0.1f, 0.55f}, {0.1f, 0.55f}, {0.125f, 0.67f}, {-0.125f, 0.67f}}, 0.02f, plate, 0.6f);
    f.ball(0, 0.42f + b, 0.12f, 0.16f, 0, plate);
    f.limb(0, 0.3f + b, 0, 0.54f, 0.008f, 0.008f, 0.115f, steel);   // the breastplate's ridge
    for (float s : {-1.0f, 1.0f}) {
        f.ball(s * 0.135f, 0.29f + b, 0.07f, 0.055f, 0.05f, plate);
        f.limb(s * 0.15f, 0.26f + b, s * 0.19f, 0.2f + b, 0.016f, 0.004f, 0.05f, steel);
    }
    const float hx = 0.003f * p.sway;
    for (float s : {-1.0f, 1.0f}) {
        f.limb(hx + s * 0.05f, 0.13f + b, hx + s * 0.11f, 0.08f + b, 0.016f, 0.01f, 0.05f, plate);
        f.limb(hx + s * 0.11f, 0.08f + b, hx + s * 0.12f, 0.02f + b, 0.01f, 0.003f, 0.05f, plate);
    }
    f.ball(hx, 0.18f + b, 0.065f, 0.075f, 0.05f, plate);
    // This bar and the upright one below it form a T-shaped opening. Both use hx and b, like the
    // helmet and its horns, to stay on the face.
    f.limb(hx - 0.038f, 0.175f + b, hx + 0.038f, 0.175f + b, 0.008f, 0.008f, 0.115f, slit);
    f.limb(hx, 0.18f + b, hx, 0.235f + b, 0.006f, 0.006f, 0.115f, slit);
    if (p.attack) {
        // Both arms end near (-0.1, 0.1) to hold the sword two-handed, and the blade starts there
        // and crosses to x 0.21. None of these points breathes, so the grip cannot drift apart.
        f.limb(-0.13f, 0.31f, -0.16f, 0.18f, 0.032f, 0.028f, 0.05f, plate);
        f.limb(0.13f, 0.31f, 0.0f, 0.2f, 0.032f, 0.028f, 0.1f, plate);
        f.limb(-0.16f, 0.18f, -0.1f, 0.1f, 0.028f, 0.026f, 0.08f, plate);
        f.limb(0.0f, 0.2f, -0.09f, 0.11f, 0.028f, 0.026f, 0.12f, plate);
        f.limb(-0.13f, 0.14f, -0.07f, 0.06f, 0.01f, 0.01f, 0.1f, gold);
        f.limb(-0.09f, 0.09f, 0.21f, 0.03f, 0.022f, 0.008f, 0.09f, steel);
    } else {
        // At rest the forearms close in from x 0.15 to 0.035 on both sides, at y 0.54, and so meet
        // around the grip that spans 0.5 to 0.59.
        for (float s : {-1.0f, 1.0f}) {
            f.limb(s * 0.13f, 0.31f + b, s * 0.15f, 0.45f, 0.032f, 0.028f, 0.05f, plate);
            f.limb(s * 0.15f, 0.45f, s * 0.035f, 0.54f, 0.028f, 0.026f, 0.12f, plate);
        }
        f.ball(0, 0.49f, 0.016f, 0.016f, 0.18f, gold);
        f.limb(0, 0.5f, 0, 0.59f, 0.013f, 0.013f, 0.17f, grip);
        f.limb(-0.075f, 0.6f, 0.075f, 0.6f, 0.011f, 0.011f, 0.18f, gold);
        // The sword stands point down, ending at 0.975, just above the floor. Pommel, grip, guard
        // and blade use no pose values, so it looks planted while the shoulders move above it.
        f.limb(0, 0.6f, 0, 0.975f, 0.024f, 0.008f, 0.16f, steel);
    }
}

void buildLich(const Pose& p, Form& f) {
    const int robeM = mat(f, P().violet, 0.32f, 0.6f, FormTexture::Cloth);
    const int collar = mat(f, P().violet, 0.18f, 0.5f, FormTexture::Cloth);
    const int trim = mat(f, P().gold, 0.55f, 0.5f, FormTexture::Smooth, 0.6f);
    const int bone = mat(f, P().grey, 0.7f, 0.55f, FormTexture::Bone);
    const int hollow = mat(f, P().wood, 0.04f, 0.1f);
    const int spark = glow(f, P().sky, 0.92f);
    const int staff = mat(f, P().wood, 0.25f, 0.5f, FormTexture::Bone);
    // The staff's orb pulses with the breath at rest and shines steadily at 0.92 in the attack,
    // where its radius also grows from 0.035 to 0.045.
    const int orb = glow(f, P().sky, p.attack ? 0.92f : 0.75f + 0.08f * p.breath);
    const int gem = glow(f, P().red, 0.8f);
    const int magic = glow(f, P().green, 0.8f);
    const float b = 0.008f * p.breath;
    f.shape({{-0.1f, 0.1f + b}, {0.1f, 0.1f + b}, {0.14f, 0.3f}, {-0.14f, 0.3f}}, -0.15f, collar, 0.5f);
    robe(f, 0.24f + b, 0.08f, 0.99f, 0.17f, 0.06f, 0.015f * p.sway, -0.02f, robeM);
    f.limb(-0.02f, 0.3f, -0.03f, 0.97f, 0.01f, 0.014f, 0.07f, trim);
    f.limb(0.02f, 0.3f, 0.03f, 0.97f, 0.01f, 0.014f, 0.07f, trim);
    const float hx = 0.003f * p.sway;
    skull(f, hx, 0.19f + b, 0.052f, 0.04f, bone, hollow, spark, p.attack);
    // The outline climbs from the left rim over four spikes to the right rim, and the closing edge
    // forms the band. The middle spikes reach 0.08 and the outer ones 0.1. Every point carries hx
    // and b, as the skull does, so the crown stays on the head.
    std::vector<Point> crown = {{hx - 0.058f, 0.17f + b}, {hx - 0.062f, 0.1f + b}, {hx - 0.036f, 0.13f + b},
                                {hx - 0.018f, 0.08f + b}, {hx, 0.12f + b},          {hx + 0.018f, 0.08f + b},
                                {hx + 0.036f, 0.13f + b}, {hx + 0.062f, 0.1f + b},  {hx + 0.058f, 0.17f + b}};
    f.shape(crown, 0.1f, trim, 0.6f);
    f.ball(hx, 0.145f + b, 0.01f, 0.01f, 0.16f, gem);
    // Staff in the party's left, the free hand on the right.
    const float sx = -0.165f, orbY = p.attack ? 0.07f : 0.1f;
    f.limb(sx, orbY, sx, 0.97f, 0.011f, 0.011f, 0.06f, staff);
    f.limb(-0.08f, 0.29f + b, sx + 0.01f, 0.42f, 0.034f, 0.04f, 0.05f, robeM);
    f.ball(sx + 0.01f, 0.44f, 0.02f, 0.02f, 0.12f, bone);
    f.ball(sx, orbY, p.attack ? 0.045f : 0.035f, p.attack ? 0.045f : 0.035f, 0.1f, orb);
    for (float s : {-1.0f, 1.0f}) f.limb(sx + s * 0.03f, orbY + 0.04f, sx + s * 0.04f, orbY - 0.02f, 0.007f, 0.003f, 0.14f, staff);
    if (p.attack) {
        f.limb(0.08f, 0.29f, 0.15f, 0.2f, 0.034f, 0.04f, 0.12f, robeM);
        f.ball(0.15f, 0.16f, 0.022f, 0.022f, 0.18f, bone);
        // The ball of magic floats above the raised hand: its centre is 0.05 higher, and its
        // larger z of 0.22 puts it nearer to the party.
        f.ball(0.15f, 0.11f, 0.04f, 0.04f, 0.22f, magic);
    } else {
        f.limb(0.08f, 0.29f + b, 0.16f, 0.48f, 0.034f, 0.042f, 0.05f, robeM);
        // The relaxed hand is three finger bones without a palm, starting at y 0.5 where the
        // sleeve ends. Sway changes the height of their tips, so the fingers stretch rather than
        // swing.
        for (int c = -1; c <= 1; ++c)
            f.limb(0.16f + float(c) * 0.012f, 0.5f, 0.16f + float(c) * 0.018f, 0.57f + 0.005f * p.sway, 0.006f, 0.003f,
                   0.12f, bone);
    }
}
