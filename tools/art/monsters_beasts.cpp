// The beasts among the monsters: rats, the giant spider, the bat, the slime, the stone
// golem, the troll, the dragon and the last horror. Units: x 0 the middle, y 0 the top
// of the frame and 1 the floor; z grows towards the party.
#include <cmath>

#include "monster_forms.h"
#include "palettes.h"

namespace {

// Builds eight of the creatures as sets of balls, limbs and flat shapes in a Form; nothing is
// painted here. A builder first registers its materials and keeps the returned numbers, then adds
// parts that refer to them, with z saying what lies in front. The pose moves the parts: breath and
// sway shift them slightly in the idle frames, and attack switches to other positions, sizes or
// extra parts. Paired parts come from loops over -1 and 1 that mirror x about the middle. The
// builders keep no state between calls, so the same pose gives the same form.
const ArtPalette& P() { return gamePalette(); }

// Registers a material and returns the number that parts name it by. The number belongs to this
// form, and since every frame starts with a fresh Form, the builders register their materials
// again on each call.
int mat(Form& f, const Ramp& r, float base, float contrast = 0.55f, FormTexture t = FormTexture::Smooth,
        float shine = 0) {
    return f.material({r, base, contrast, t, shine, false});
}
// Differs from mat in the last flag, which is true here, and in a fixed low contrast of 0.25. It
// serves eyes, runes and fire.
int glow(Form& f, const Ramp& r, float base) { return f.material({r, base, 0.25f, FormTexture::Smooth, 0, true}); }

// Adds one rat standing on the point (cx, cy): offsets and radii are multiplied by s, so it grows
// from its feet upwards. With s 1.4 the middle of the back lies 0.154 above cy. Two values stay
// unscaled: bob, and the 0.1 by which the tail lies behind z.
void rat(Form& f, float cx, float cy, float s, float z, float bob, bool leap, int fur, int head, int pink, int eye,
         int tooth) {
    f.ball(cx, cy - 0.11f * s, 0.13f * s, 0.09f * s, z - 0.08f * s, fur);          // back
    for (float side : {-1.0f, 1.0f}) f.ball(cx + side * 0.09f * s, cy - 0.05f * s, 0.06f * s, 0.05f * s, z, fur);
    f.limb(cx + 0.11f * s, cy - 0.04f * s, cx + 0.2f * s, cy - 0.14f * s + bob, 0.016f * s, 0.008f * s, z - 0.1f, pink);
    f.ball(cx, cy - 0.07f * s, 0.072f * s, 0.058f * s, z + 0.06f * s, head);         // head
    f.ball(cx, cy - 0.035f * s, 0.04f * s, 0.032f * s, z + 0.12f * s, head);        // snout
    f.ball(cx, cy - 0.035f * s, 0.013f * s, 0.011f * s, z + 0.16f * s, pink);       // nose
    for (float side : {-1.0f, 1.0f}) {
        // The ears take three tenths of the bob that moves the tail's tip, so a bob of 0.02 shifts
        // them by just 0.006.
        f.ball(cx + side * 0.065f * s, cy - 0.13f * s + bob * 0.3f, 0.032f * s, 0.038f * s, z + 0.03f * s, pink);
        f.ball(cx + side * 0.03f * s, cy - 0.082f * s, 0.016f * s, 0.014f * s, z + 0.14f * s, eye);
        // In the leap the forepaws come up by 0.06 s, which is 0.093 for the attacking rat at s
        // 1.55.
        f.ball(cx + side * 0.045f * s, cy - 0.008f * s - (leap ? 0.06f * s : 0), 0.022f * s, 0.016f * s,
               z + 0.12f * s, pink);
    }
    if (leap) {
        // The open mouth sits between the snout at 0.12 s and the teeth at 0.16 s in depth, so
        // neither hides the other wrongly. Its dark red is registered here because just the
        // leaping rat needs it.
        f.ball(cx, cy - 0.01f * s, 0.03f * s, 0.025f * s, z + 0.13f * s, mat(f, P().red, 0.12f, 0.2f));
        for (float side : {-1.0f, 1.0f})
            f.limb(cx + side * 0.01f * s, cy - 0.03f * s, cx + side * 0.01f * s, cy - 0.0f * s, 0.006f * s, 0.004f * s,
                   z + 0.16f * s, tooth);
    }
}

}  // namespace

// Two smaller rats stand further back, higher in the frame and at z -0.35, and a large one stands
// in front on the floor line. Just the front rat takes part in the attack; the other two keep
// bobbing.
void buildRatSwarm(const Pose& p, Form& f) {
    const int fur = mat(f, P().wood, 0.26f, 0.6f, FormTexture::Fur);
    const int head = mat(f, P().wood, 0.46f, 0.6f, FormTexture::Fur);
    const int pink = mat(f, P().skin, 0.62f, 0.5f);
    const int eye = glow(f, P().red, 0.8f);
    const int tooth = mat(f, P().parchment, 0.8f, 0.3f);
    // About a third of a turn per frame, so the three idle frames loop. The attack frame gives
    // 6.3, nearly a full turn, which leaves the back rats almost as they were in frame 0.
    const float t = float(p.frame) * 2.1f;
    rat(f, -0.125f, 0.76f, 0.8f, -0.35f, 0.02f * std::sin(t), false, fur, head, pink, eye, tooth);
    rat(f, 0.13f, 0.74f, 0.78f, -0.35f, 0.02f * std::sin(t + 2), false, fur, head, pink, eye, tooth);
    // Adding 1 keeps the idle factor between 0 and 2, so the rat rises by at most 0.024 and never
    // sinks below the floor at 1.0. The attack lifts it by 0.16.
    const float lift = p.attack ? -0.16f : -0.012f * (p.breath + 1);
    rat(f, 0.0f, 1.0f + lift, p.attack ? 1.55f : 1.4f, 0.0f, 0.03f * p.sway, p.attack, fur, head, pink, eye, tooth);
}

void buildGiantSpider(const Pose& p, Form& f) {
    const int body = mat(f, P().wood, 0.22f, 0.6f, FormTexture::Fur, 0.25f);
    const int leg = mat(f, P().grey, 0.26f, 0.6f, FormTexture::Fur, 0.4f);
    const int band = mat(f, P().gold, 0.45f, 0.5f);
    const int mark = mat(f, P().red, 0.45f, 0.5f);
    const int eye = glow(f, P().red, 0.85f);
    const int fang = mat(f, P().parchment, 0.7f, 0.4f, FormTexture::Smooth, 0.5f);
    // Negative y is upwards. The hips, knees and body take this shift but the feet do not, so the
    // legs flex while the spider stays planted.
    const float up = p.attack ? -0.08f : 0.01f * p.breath;
    // Legs, the back ones first so the front ones lie over them.
    const float knees[4][2] = {{0.15f, 0.3f}, {0.18f, 0.36f}, {0.17f, 0.3f}, {0.13f, 0.4f}};
    // knees, feet and depth share the index of the leg pair, from the back pair to the front one.
    // Feet nearer the party stand lower in the frame, from 0.8 to 0.99, in step with the growing
    // depth; a change to one table needs a look at the others.
    const float feet[4][2] = {{0.228f, 0.8f}, {0.228f, 0.9f}, {0.215f, 0.97f}, {0.17f, 0.99f}};
    const float depth[4] = {-0.32f, -0.12f, 0.04f, 0.16f};
    for (int i = 0; i < 4; ++i)
        for (float s : {-1.0f, 1.0f}) {
            const float hipX = s * 0.06f, hipY = 0.64f + up + 0.01f * float(i);
            // Multiplying the sway by s raises the knees on one side while those on the other side
            // sink.
            float kx = s * knees[i][0], ky = knees[i][1] + up + 0.01f * p.sway * s;
            float fx = s * feet[i][0], fy = feet[i][1];
            // The front pair rears up in the attack: its feet, at 0.12, end above its knees at
            // 0.22 and close to the middle.
            if (p.attack && i == 3) {
                kx = s * 0.17f;
                ky = 0.22f;
                fx = s * 0.08f;
                fy = 0.12f;
            }
            f.limb(hipX, hipY, kx, ky, 0.026f, 0.02f, depth[i], leg);
            f.ball(kx, ky, 0.02f, 0.02f, depth[i] + 0.01f, band);
            // A second joint, pushed 0.035 outwards so that the leg does not run straight from
            // knee to foot. For the second pair at rest on the right, the knee (0.18, 0.36) and
            // foot (0.228, 0.9) give about (0.237, 0.549).
            const float ax = kx + (fx - kx) * 0.45f + s * 0.035f, ay = ky + (fy - ky) * 0.35f;
            f.limb(kx, ky, ax, ay, 0.02f, 0.016f, depth[i], leg);
            f.ball(ax, ay, 0.016f, 0.016f, depth[i] + 0.01f, band);
            f.limb(ax, ay, fx, fy, 0.016f, 0.007f, depth[i], leg);
        }
    f.ball(0, 0.47f + up, 0.14f, 0.13f, -0.32f, body);   // abdomen behind
    f.ball(0, 0.4f + up, 0.035f, 0.045f, -0.18f, mark);
    f.ball(0, 0.5f + up, 0.02f, 0.025f, -0.18f, mark);
    f.ball(0, 0.65f + up, 0.1f, 0.085f, 0.0f, body);     // head and thorax
    for (float s : {-1.0f, 1.0f}) {
        f.ball(s * 0.028f, 0.625f + up, 0.019f, 0.019f, 0.08f, eye);
        f.ball(s * 0.062f, 0.6f + up, 0.011f, 0.011f, 0.07f, eye);
        f.ball(s * 0.014f, 0.59f + up, 0.009f, 0.009f, 0.08f, eye);
        const float spread = p.attack ? 0.025f : 0.0f;
        // The fang below starts exactly where this part ends, so both must use the same spread.
        // The fang's tip takes half of it and therefore still points inwards when the jaws open.
        f.limb(s * 0.028f, 0.7f + up, s * (0.024f + spread), 0.77f + up, 0.022f, 0.014f, 0.1f, body);
        f.limb(s * (0.024f + spread), 0.77f + up, s * (0.008f + spread * 0.5f), 0.815f + up, 0.01f, 0.004f, 0.12f,
               fang);
    }
}

void buildGiantBat(const Pose& p, Form& f) {
    const int fur = mat(f, P().wood, 0.3f, 0.6f, FormTexture::Fur);
    const int wing = mat(f, P().leather, 0.42f, 0.5f, FormTexture::Cloth);
    const int bone = mat(f, P().wood, 0.18f, 0.4f);
    const int pink = mat(f, P().skin, 0.55f, 0.5f);
    const int eye = glow(f, P().red, 0.85f);
    const int tooth = mat(f, P().parchment, 0.85f, 0.3f);
    const float lifts[3] = {-0.17f, 0.02f, 0.14f};
    // The table covers the idle frames 0 to 2 alone. The attack must be tested first, as its frame
    // number 3 would read past the end.
    const float lift = p.attack ? -0.2f : lifts[p.frame];
    // The body moves against the wings by a quarter of their lift: wings raised by 0.17 push it
    // down from 0.42 to 0.4625.
    const float cy = (p.attack ? 0.44f : 0.42f) - lift * 0.25f;
    for (float s : {-1.0f, 1.0f}) {
        const Point shoulder{s * 0.04f, cy - 0.05f}, wrist{s * 0.13f, cy - 0.11f + lift * 0.7f};
        const Point tip{s * 0.228f, cy - 0.04f + lift * 1.2f};
        // The outline runs from the shoulder over the wrist to the tip and back along the
        // scalloped lower edge. The share of the lift falls from 1.2 at the tip to nothing at the
        // last point by the body, so the wing bends as it beats. Points 3 and 5 are also the ends
        // of the finger bones below, so the order matters.
        const std::vector<Point> membrane = {shoulder,
                                             wrist,
                                             tip,
                                             {s * 0.215f, cy + 0.07f + lift * 0.9f},
                                             {s * 0.17f, cy + 0.04f + lift * 0.7f},
                                             {s * 0.14f, cy + 0.11f + lift * 0.5f},
                                             {s * 0.09f, cy + 0.07f + lift * 0.3f},
                                             {s * 0.05f, cy + 0.1f}};
        f.shape(membrane, -0.1f, wing, 0.3f);
        f.limb(shoulder.x, shoulder.y, wrist.x, wrist.y, 0.014f, 0.011f, -0.05f, bone);
        f.limb(wrist.x, wrist.y, tip.x, tip.y, 0.009f, 0.005f, -0.05f, bone);
        f.limb(wrist.x, wrist.y, membrane[3].x, membrane[3].y, 0.007f, 0.004f, -0.05f, bone);
        f.limb(wrist.x, wrist.y, membrane[5].x, membrane[5].y, 0.007f, 0.004f, -0.05f, bone);
        f.ball(wrist.x, wrist.y - 0.012f, 0.01f, 0.014f, -0.03f, tooth);   // thumb claw
        // Ears, then the hind claws hanging (or grasping forward in the attack).
        f.shape({{s * 0.015f, cy - 0.1f}, {s * 0.06f, cy - 0.2f}, {s * 0.055f, cy - 0.09f}}, 0.03f, pink, 0.3f);
        // One value moves the claws outwards, downwards and towards the party together.
        const float reach = p.attack ? 0.04f : 0.0f;
        f.limb(s * 0.025f, cy + 0.07f, s * (0.03f + reach), cy + 0.14f + reach, 0.012f, 0.008f, 0.05f + reach, fur);
        f.limb(s * (0.03f + reach), cy + 0.14f + reach, s * (0.02f + reach), cy + 0.16f + reach, 0.006f, 0.003f,
               0.07f + reach, tooth);
    }
    f.ball(0, cy, 0.052f, 0.085f, 0.02f, fur);
    f.ball(0, cy - 0.085f, 0.048f, 0.042f, 0.08f, fur);
    f.ball(0, cy - 0.06f, 0.026f, 0.022f, 0.13f, pink);   // snout
    for (float s : {-1.0f, 1.0f}) {
        f.ball(s * 0.024f, cy - 0.095f, 0.012f, 0.011f, 0.12f, eye);
        // The fangs show twice as much in the attack, 0.03 instead of 0.015.
        f.limb(s * 0.012f, cy - 0.05f, s * 0.01f, cy - (p.attack ? 0.02f : 0.035f), 0.006f, 0.003f, 0.16f, tooth);
    }
    if (p.attack) f.ball(0, cy - 0.045f, 0.016f, 0.016f, 0.15f, mat(f, P().red, 0.15f, 0.2f));
}

void buildSlime(const Pose& p, Form& f) {
    const int ooze = mat(f, P().green, 0.5f, 0.6f, FormTexture::Slime, 0.9f);
    const int deep = mat(f, P().green, 0.25f, 0.4f, FormTexture::Slime, 0.5f);
    const int maw = mat(f, P().red, 0.1f, 0.2f);
    const int tooth = mat(f, P().parchment, 0.8f, 0.4f);
    const int eyeball = mat(f, P().parchment, 0.75f, 0.5f, FormTexture::Smooth, 0.7f);
    const int pupil = glow(f, P().red, 0.7f);
    const int bone = mat(f, P().parchment, 0.5f, 0.4f, FormTexture::Bone);
    const float stretch = p.attack ? 1.35f : 1 + 0.07f * p.breath;
    // The width shrinks with the square root of the height's growth, so rx * rx * ry stays the
    // same and the slime seems to keep its volume. In the attack ry becomes 0.27 and rx about
    // 0.181.
    const float ry = 0.2f * stretch, rx = 0.21f / std::sqrt(stretch);
    // Measuring the centre up from the floor keeps the underside at 1.0 however far the body
    // stretches.
    const float cy = 1.0f - ry;
    f.ball(0, cy, rx, ry, -0.05f, ooze);
    f.ball(-0.1f * stretch, cy - 0.08f * stretch, 0.08f, 0.08f, -0.02f, ooze);
    f.ball(0.11f, cy - 0.04f * stretch, 0.07f, 0.09f, -0.02f, ooze);
    f.ball(0.03f, cy + 0.1f, 0.05f, 0.04f, 0.12f, bone);   // a swallowed skull seen through the ooze
    f.ball(0.05f, cy + 0.12f, 0.03f, 0.025f, 0.16f, deep);
    f.ball(0.015f, cy + 0.1f, 0.012f, 0.012f, 0.175f, deep);
    const float stalk = p.attack ? 0.1f : 0.03f * p.sway;
    for (float s : {-1.0f, 1.0f}) {
        // The eyes ride on top of the body, so stretching raises them as well. In the attack they
        // come to 0.73 - 0.27 - 0.08 - 0.05 = 0.33.
        const float ex = s * (0.09f + 0.01f * p.breath), ey = cy - ry - 0.08f - stalk * 0.5f;
        f.limb(s * 0.05f, cy - ry * 0.5f, ex, ey, 0.022f, 0.012f, 0.04f, ooze);
        f.ball(ex, ey, 0.028f, 0.026f, 0.08f, eyeball);
        f.ball(ex, ey + 0.004f, 0.012f, 0.012f, 0.1f, pupil);
    }
    // Used as a radius, so it has to stay above zero: the breath takes at most 0.008 from 0.025.
    const float open = p.attack ? 0.06f : 0.025f + 0.008f * p.breath;
    f.ball(0, cy - 0.01f, 0.09f, open, 0.14f, maw);
    for (int k = -3; k <= 3; ++k) {
        const float x = float(k) * 0.024f;
        // Upper and lower teeth start at the rims and cover 0.6 of the half opening, so a gap
        // stays between the rows at any width. The lower row is shifted by half the spacing of
        // 0.024 to fall between the upper teeth.
        f.limb(x, cy - 0.01f - open, x, cy - 0.01f - open * 0.4f, 0.007f, 0.002f, 0.2f, tooth);
        f.limb(x + 0.012f, cy - 0.01f + open, x + 0.012f, cy - 0.01f + open * 0.4f, 0.007f, 0.002f, 0.2f, tooth);
    }
    if (p.attack)
        for (float s : {-1.0f, 1.0f}) f.limb(s * 0.14f, cy, s * 0.21f, cy - 0.3f, 0.04f, 0.02f, 0.1f, ooze);
}

void buildGolem(const Pose& p, Form& f) {
    const int rock = mat(f, P().grey, 0.5f, 0.6f, FormTexture::Rock);
    const int dark = mat(f, P().grey, 0.3f, 0.5f, FormTexture::Rock);
    // The runes pulse with the breath, between 0.67 and 0.77 at the most, and flare to 0.9 in the
    // attack.
    const int rune = glow(f, P().red, p.attack ? 0.9f : 0.72f + 0.05f * p.breath);
    const float b = 0.008f * p.breath;
    for (float s : {-1.0f, 1.0f}) {
        f.limb(s * 0.08f, 0.62f, s * 0.09f, 0.94f, 0.058f, 0.06f, -0.05f, dark);
        f.ball(s * 0.095f, 0.955f, 0.07f, 0.04f, 0.0f, rock);
    }
    f.shape({{-0.12f, 0.54f}, {0.12f, 0.54f}, {0.1f, 0.68f}, {-0.1f, 0.68f}}, -0.02f, dark, 0.5f);
    // Just the upper edge moves with the breath; the lower one stays at 0.58, so the chest swells
    // while the hips and legs stand still. The head, shoulders and chest rune take the same shift
    // to stay attached.
    f.shape({{-0.17f, 0.24f + b}, {0.17f, 0.24f + b}, {0.14f, 0.58f}, {-0.14f, 0.58f}}, 0.0f, rock, 0.6f);
    f.shape({{0, 0.33f + b}, {0.035f, 0.39f + b}, {0, 0.45f + b}, {-0.035f, 0.39f + b}}, 0.12f, rune, 0.2f);
    f.limb(-0.08f, 0.5f, 0.08f, 0.5f, 0.006f, 0.006f, 0.1f, rune);
    f.shape({{-0.055f, 0.1f + b}, {0.055f, 0.1f + b}, {0.06f, 0.23f + b}, {-0.06f, 0.23f + b}}, 0.06f, rock, 0.5f);
    for (float s : {-1.0f, 1.0f}) {
        f.limb(s * 0.012f, 0.165f + b, s * 0.04f, 0.158f + b, 0.009f, 0.008f, 0.14f, rune);
        f.ball(s * 0.17f, 0.27f + b, 0.075f, 0.065f, 0.04f, rock);
        if (p.attack) {
            f.limb(s * 0.19f, 0.29f, s * 0.17f, 0.13f, 0.05f, 0.05f, 0.05f, dark);
            // The fists are raised above the head, whose top edge is at 0.1, and lie in front of
            // it.
            f.ball(s * 0.12f, 0.075f, 0.065f, 0.06f, 0.12f, rock);
        } else {
            f.limb(s * 0.19f, 0.3f + b, s * (0.205f + 0.004f * p.sway), 0.55f, 0.05f, 0.045f, 0.02f, dark);
            // The fist repeats the sway term of the forearm's end so that the two stay joined.
            f.ball(s * (0.195f + 0.004f * p.sway), 0.62f, 0.06f, 0.065f, 0.06f, rock);
            f.limb(s * 0.19f, 0.42f, s * 0.2f, 0.5f, 0.005f, 0.005f, 0.08f, rune);
        }
    }
}

void buildTroll(const Pose& p, Form& f) {
    const int hide = mat(f, P().skin, 0.3f, 0.6f, FormTexture::Rock);
    const int moss = mat(f, P().green, 0.35f, 0.5f, FormTexture::Fur);
    const int nose = mat(f, P().skin, 0.5f, 0.55f, FormTexture::Smooth, 0.5f);
    const int eye = glow(f, P().gold, 0.8f);
    const int tooth = mat(f, P().parchment, 0.7f, 0.4f);
    const int club = mat(f, P().wood, 0.4f, 0.6f, FormTexture::Bone);
    const int cloth = mat(f, P().leather, 0.35f, 0.5f, FormTexture::Cloth);
    const float b = 0.01f * p.breath;
    for (float s : {-1.0f, 1.0f}) {
        f.limb(s * 0.09f, 0.7f, s * 0.1f, 0.94f, 0.065f, 0.055f, -0.05f, hide);
        f.ball(s * 0.11f, 0.96f, 0.065f, 0.035f, 0.02f, hide);
    }
    f.ball(0, 0.42f + b, 0.19f, 0.22f, -0.05f, hide);
    f.ball(-0.08f, 0.3f + b, 0.09f, 0.07f, 0.02f, moss);
    f.ball(0, 0.56f + b, 0.14f, 0.13f, 0.06f, hide);
    f.shape({{-0.13f, 0.64f}, {0.13f, 0.64f}, {0.1f, 0.8f}, {0.02f, 0.74f}, {-0.05f, 0.82f}, {-0.12f, 0.76f}}, 0.12f,
            cloth);
    f.ball(0, 0.23f + b, 0.075f, 0.07f, 0.14f, hide);
    f.ball(0, 0.19f + b, 0.07f, 0.03f, 0.17f, moss);   // heavy brow
    f.ball(0, 0.25f + b, 0.03f, 0.035f, 0.22f, nose);
    for (float s : {-1.0f, 1.0f}) {
        // In depth the eyes lie between the brow at 0.17 and the nose at 0.22, so the brow does
        // not cover them.
        f.ball(s * 0.032f, 0.215f + b, 0.011f, 0.009f, 0.2f, eye);
        f.limb(s * 0.03f, 0.29f + b, s * 0.035f, 0.26f + b, 0.009f, 0.004f, 0.21f, tooth);
        f.ball(s * 0.16f, 0.3f + b, 0.08f, 0.07f, 0.03f, hide);
    }
    if (p.attack) {
        // The attack is not mirrored: the arm on the negative side, which also holds the club at
        // rest, swings it over the head, while the other reaches forward with z growing from 0.15
        // to 0.3.
        f.limb(-0.17f, 0.32f, -0.18f, 0.15f, 0.05f, 0.045f, 0.05f, hide);
        f.limb(-0.18f, 0.15f, -0.06f, 0.07f, 0.045f, 0.04f, 0.1f, hide);
        f.limb(-0.06f, 0.07f, 0.19f, 0.04f, 0.03f, 0.05f, 0.08f, club);
        f.limb(0.17f, 0.32f, 0.2f, 0.45f, 0.05f, 0.045f, 0.15f, hide);
        f.limb(0.2f, 0.45f, 0.13f, 0.55f, 0.045f, 0.04f, 0.25f, hide);
        f.ball(0.12f, 0.57f, 0.045f, 0.04f, 0.3f, hide);
    } else {
        for (float s : {-1.0f, 1.0f}) {
            // The factor s here makes both arms swing outwards and inwards together. Elbow, wrist
            // and hand share the value, while the shoulder stays put.
            const float sw = 0.006f * p.sway * s;
            f.limb(s * 0.17f, 0.33f + b, s * 0.2f + sw, 0.58f, 0.055f, 0.045f, 0.05f, hide);
            f.limb(s * 0.2f + sw, 0.58f, s * 0.19f + sw, 0.78f, 0.045f, 0.05f, 0.08f, hide);
            f.ball(s * 0.19f + sw, 0.82f, 0.05f, 0.05f, 0.1f, hide);
        }
        // The club is two limbs meeting in the fist at y 0.82: the thickening head down to 0.97
        // and the thinner shaft up to 0.6.
        f.limb(-0.19f, 0.82f, -0.205f, 0.97f, 0.03f, 0.045f, 0.12f, club);
        f.limb(-0.19f, 0.82f, -0.18f, 0.6f, 0.03f, 0.026f, 0.12f, club);
    }
}

void buildDragon(const Pose& p, Form& f) {
    const int scale = mat(f, P().red, 0.38f, 0.6f, FormTexture::Scales, 0.5f);
    const int belly = mat(f, P().gold, 0.5f, 0.55f, FormTexture::Scales, 0.3f);
    const int wing = mat(f, P().red, 0.2f, 0.45f, FormTexture::Cloth);
    const int bone = mat(f, P().red, 0.1f, 0.4f);
    const int horn = mat(f, P().parchment, 0.65f, 0.5f, FormTexture::Smooth, 0.3f);
    const int eye = glow(f, P().gold, 0.9f);
    const int fire = glow(f, P().red, 0.9f);
    const float lift = p.attack ? -0.06f : 0.02f * p.breath;
    for (float s : {-1.0f, 1.0f}) {
        const Point root{s * 0.06f, 0.38f}, top{s * 0.16f, 0.07f + lift}, tip{s * 0.232f, 0.04f + lift};
        // Points 3 to 5 are the ends of the finger bones drawn below, so a point added before them
        // would shift the bones. The root ignores the lift, which moves the top and tip alone.
        const std::vector<Point> membrane = {root, top, tip, {s * 0.23f, 0.3f}, {s * 0.2f, 0.5f},
                                             {s * 0.17f, 0.42f}, {s * 0.13f, 0.55f}};
        f.shape(membrane, -0.45f, wing, 0.3f);
        f.limb(root.x, root.y, top.x, top.y, 0.018f, 0.012f, -0.4f, bone);
        f.limb(top.x, top.y, tip.x, tip.y, 0.012f, 0.006f, -0.4f, bone);
        for (int k = 3; k <= 5; ++k) f.limb(top.x, top.y, membrane[size_t(k)].x, membrane[size_t(k)].y, 0.007f, 0.004f, -0.4f, bone);
        f.ball(s * 0.13f, 0.83f, 0.075f, 0.09f, -0.1f, scale);   // haunches
        f.limb(s * 0.09f, 0.6f, s * 0.125f, 0.84f, 0.04f, 0.032f, 0.05f, scale);
        f.limb(s * 0.125f, 0.84f, s * 0.11f, 0.95f, 0.032f, 0.028f, 0.07f, scale);
        for (int c = -1; c <= 1; ++c)
            f.limb(s * 0.11f + float(c) * 0.018f, 0.95f, s * 0.11f + float(c) * 0.024f, 0.99f, 0.009f, 0.004f, 0.1f,
                   horn);
    }
    f.limb(0.1f, 0.92f, 0.22f, 0.96f, 0.04f, 0.015f, -0.2f, scale);   // tail
    f.ball(0, 0.64f, 0.15f, 0.2f, -0.05f, scale);
    f.ball(0, 0.68f, 0.075f, 0.16f, 0.05f, belly);
    // In the attack the head drops a little, comes forward in z and grows by a fifth, which reads
    // as a lunge at the party.
    const float hy = p.attack ? 0.31f : 0.27f + 0.01f * p.sway, hz = p.attack ? 0.3f : 0.2f;
    const float hs = p.attack ? 1.2f : 1.0f;
    // The neck's upper end uses the same sway offset as hx below and hangs from hy, so it follows
    // the head; change them together.
    f.limb(0, 0.52f, 0.004f * p.sway, hy + 0.06f, 0.055f, 0.045f, 0.08f, scale);
    f.limb(0, 0.52f, 0.004f * p.sway, hy + 0.08f, 0.028f, 0.022f, 0.13f, belly);
    const float hx = 0.004f * p.sway;
    for (float s : {-1.0f, 1.0f}) {
        // hs scales the offsets about the head's middle, so horns, snout and eyes keep their
        // places when the head grows. The thickness of the horns is left unscaled.
        f.limb(hx + s * 0.04f * hs, hy - 0.04f * hs, hx + s * 0.1f * hs, hy - 0.12f * hs, 0.017f, 0.01f, hz - 0.05f,
               horn);
        f.limb(hx + s * 0.1f * hs, hy - 0.12f * hs, hx + s * 0.12f * hs, hy - 0.2f * hs, 0.01f, 0.004f, hz - 0.05f,
               horn);
    }
    f.ball(hx, hy, 0.065f * hs, 0.055f * hs, hz, scale);
    f.ball(hx, hy + 0.055f * hs, 0.045f * hs, 0.036f * hs, hz + 0.06f, scale);
    for (float s : {-1.0f, 1.0f}) {
        f.limb(hx + s * 0.015f * hs, hy - 0.025f * hs, hx + s * 0.05f * hs, hy - 0.012f * hs, 0.012f * hs, 0.009f * hs,
               hz + 0.05f, eye);
        f.limb(hx + s * 0.012f * hs, hy - 0.05f * hs, hx + s * 0.055f * hs, hy - 0.035f * hs, 0.008f * hs,
               0.006f * hs, hz + 0.07f, bone);
    }
    if (p.attack) {
        // Maw, fire and teeth are stacked at rising depths, 0.12, 0.16 and 0.17 in front of the
        // head, so the fire glows inside the mouth behind the teeth.
        f.ball(hx, hy + 0.085f * hs, 0.04f, 0.03f, hz + 0.12f, mat(f, P().red, 0.08f, 0.2f));
        f.ball(hx, hy + 0.09f * hs, 0.028f, 0.022f, hz + 0.16f, fire);
        for (float s : {-1.0f, 1.0f})
            f.limb(hx + s * 0.03f, hy + 0.065f * hs, hx + s * 0.028f, hy + 0.08f * hs, 0.006f, 0.002f, hz + 0.17f, horn);
    }
}

void buildHorror(const Pose& p, Form& f) {
    const int flesh = mat(f, P().violet, 0.42f, 0.6f, FormTexture::Slime, 0.6f);
    const int tentacle = mat(f, P().skin, 0.3f, 0.6f, FormTexture::Slime, 0.5f);
    const int sucker = mat(f, P().skin, 0.62f, 0.4f);
    const int sclera = mat(f, P().parchment, 0.72f, 0.5f, FormTexture::Bone, 0.7f);
    const int iris = glow(f, P().gold, 0.78f);
    const int pupil = mat(f, P().grey, 0.0f, 0.0f);
    const int maw = mat(f, P().red, 0.08f, 0.2f);
    const int tooth = mat(f, P().parchment, 0.8f, 0.4f);
    const int eye = glow(f, P().red, 0.85f);
    const float t = float(p.frame) * 2.094f;
    // Tentacles: from the body's rim out to the floor and the sides, writhing.
    for (int k = 0; k < 6; ++k) {
        // Even k goes left and odd k right, and the integer division gives two tentacles to a row:
        // k 5 is the right one of row 2. Higher rows start lower, nearer the middle and further
        // forward.
        const float s = k % 2 == 0 ? -1.0f : 1.0f, row = float(k / 2);
        // The 1.7 per tentacle keeps them from moving in step. In the attack all share -0.12,
        // which lifts the middle joint by 0.12 and the end by 0.192.
        const float w = p.attack ? -0.12f : 0.025f * std::sin(t + float(k) * 1.7f);
        const float z = 0.05f + 0.12f * row;
        Point a{s * (0.12f - 0.03f * row), 0.5f + 0.08f * row};
        Point b{s * (0.2f - 0.02f * row) + w * s * 0.3f, 0.62f + 0.1f * row + w};
        Point c{s * (0.21f - 0.08f * row) - w * s * 0.4f, 0.82f + 0.05f * row + w * 1.6f};
        // The front row reaches up past the great eye, its ends at 0.12; the roots stay where they
        // are.
        if (p.attack && k >= 4) {
            b = {s * 0.15f, 0.3f};
            c = {s * 0.07f, 0.12f};
        }
        f.limb(a.x, a.y, b.x, b.y, 0.04f - 0.005f * row, 0.03f, z, tentacle);
        f.limb(b.x, b.y, c.x, c.y, 0.03f, 0.01f, z + 0.02f, tentacle);
        // Taking the midpoints of the segments keeps the suckers on the tentacle in every pose.
        f.ball((a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f + 0.02f, 0.01f, 0.01f, z + 0.04f, sucker);
        f.ball((b.x + c.x) * 0.5f, (b.y + c.y) * 0.5f, 0.008f, 0.008f, z + 0.04f, sucker);
    }
    // Body, eyes and mouth all take this shift, so the face moves as one piece.
    const float b = 0.012f * p.breath;
    f.ball(0, 0.42f + b, 0.2f, 0.22f, -0.1f, flesh);
    f.ball(-0.12f, 0.26f + b, 0.07f, 0.07f, -0.05f, flesh);
    f.ball(0.13f, 0.3f + b, 0.06f, 0.06f, -0.05f, flesh);
    for (const Point q : {Point{-0.15f, 0.33f}, Point{0.15f, 0.4f}, Point{-0.1f, 0.5f}, Point{0.1f, 0.22f},
                          Point{0.05f, 0.53f}})
        f.ball(q.x, q.y + b, 0.013f, 0.013f, 0.08f, eye);
    const float es = p.attack ? 1.2f : 1.0f + 0.05f * p.sway;
    f.ball(0, 0.35f + b, 0.085f * es, 0.07f * es, 0.12f, sclera);
    f.ball(0, 0.355f + b, 0.045f * es, 0.045f * es, 0.19f, iris);
    // The pupil is an upright slit: its thickness follows es, but its end points do not.
    f.limb(0, 0.325f + b, 0, 0.385f + b, 0.011f * es, 0.011f * es, 0.2f, pupil);
    const float open = p.attack ? 0.07f : 0.035f + 0.01f * p.breath;
    f.ball(0, 0.55f + b, 0.11f, open, 0.1f, maw);
    for (int k = -3; k <= 3; ++k) {
        const float x = float(k) * 0.028f;
        // The same scheme as the slime's mouth, with teeth 0.65 of the half opening long. The
        // outermost stands at 0.084 + 0.014 = 0.098, still within the maw's half width of 0.11.
        f.limb(x, 0.55f + b - open, x, 0.55f + b - open * 0.35f, 0.009f, 0.002f, 0.16f, tooth);
        f.limb(x + 0.014f, 0.55f + b + open, x + 0.014f, 0.55f + b + open * 0.35f, 0.009f, 0.002f, 0.16f, tooth);
    }
}
