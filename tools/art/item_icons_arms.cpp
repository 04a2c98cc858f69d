// Item icons of weapons and armour. Blades and hafts run from the lower left to the upper
// right, each weapon its own length and head; worn things are seen from the front, each
// class its own outline (cap, helm, torso, boots, gloves) and leather, mail or plate told
// apart by colour and pattern.
#include <cmath>

#include "icon_pen.h"
#include "item_icon_table.h"

namespace {

// Measures of one sword in icon pixels, y downwards. The guard is the fixed point: the blade runs
// from it to the tip, the grip the other way. paintArmsIcon fills the fields by position and all
// are floats, so a changed order would compile and distort every sword.
struct Sword {
    float guardX, guardY, tipX, tipY, width, guardHalf, grip;
};

// Builds the sword along its own axis, so one function serves every length and slant. Guard and
// tip must differ, or the division by len fails.
void sword(IconPen& k, const Sword& s, const Ramp& blade, float bladeBase, const Ramp& hilt) {
    const ArtPalette& p = k.p;
    const float dx = s.tipX - s.guardX, dy = s.tipY - s.guardY, len = std::hypot(dx, dy);
    // u points along the blade, v across it. The dagger runs from (6.5, 11.5) to (13, 5): len is
    // about 9.2, u about (0.71, -0.71) and v about (0.71, 0.71).
    const float ux = dx / len, uy = dy / len, vx = -uy, vy = ux;
    k.rod(s.guardX, s.guardY, s.tipX, s.tipY, s.width, 0.45f, blade, bladeBase, 0.5f);
    // Half pixel steps leave no gap on a slanted line; the gleam ends at 80 % of the length,
    // before the blade gets too thin for it.
    for (float t = 1.5f; t < len * 0.8f; t += 0.5f)   // the fuller's gleam
        k.px(int(s.guardX + ux * t - vx * 0.3f), int(s.guardY + uy * t - vy * 0.3f), blade.at(blade.count - 1));
    // The grip's far end must leave room for the pommel within 18 pixels: for the broad sword it
    // is about (2.3, 15.7), and the pommel's centre, 0.8 further on, about (1.8, 16.2).
    const float gx = s.guardX - ux * (s.grip + 0.8f), gy = s.guardY - uy * (s.grip + 0.8f);
    k.rod(s.guardX, s.guardY, gx, gy, 0.9f, 0.9f, p.leather, 0.35f);
    // The crossguard comes after blade and grip so that it covers the joint between them.
    k.rod(s.guardX - vx * s.guardHalf, s.guardY - vy * s.guardHalf, s.guardX + vx * s.guardHalf,
          s.guardY + vy * s.guardHalf, 0.95f, 0.95f, hilt, 0.6f);
    k.ball(gx - ux * 0.8f, gy - uy * 0.8f, 1.4f, 1.4f, hilt, 0.6f);
}

// A wooden shaft of even thickness. The weapons draw it first, and their heads then cover its
// upper end.
void haft(IconPen& k, float x0, float y0, float x1, float y1, float r = 0.9f) {
    k.rod(x0, y0, x1, y1, r, r, k.p.wood, 0.45f);
}

void axe(IconPen& k) {
    const ArtPalette& p = k.p;
    haft(k, 3.0f, 16.0f, 12.5f, 3.0f, 1.0f);
    // The blade's outer edge runs through (14, 0.8), (17, 5) and (16, 10.5); the two bright lines
    // below follow it and have to move with it.
    k.shape({{10.0f, 3.0f}, {14.0f, 0.8f}, {17.0f, 5.0f}, {16.0f, 10.5f}, {12.0f, 7.5f}}, p.grey, 0.85f, 0.45f);
    k.line(14, 1, 16, 6, p.grey.at(15));
    k.line(16, 6, 15, 10, p.grey.at(12));
    k.ball(12.5f, 4.5f, 1.3f, 1.3f, p.grey, 0.4f);
}

void mace(IconPen& k) {
    const ArtPalette& p = k.p;
    haft(k, 3.0f, 16.0f, 10.5f, 7.5f);
    k.rod(2.5f, 16.5f, 4.5f, 14.2f, 1.1f, 1.1f, p.leather, 0.3f);
    // Eight flanges 0.785 radians, or 45 degrees, apart make the full turn. They reach 4.6 from
    // the centre and the ball drawn afterwards covers the inner 3, so about 1.6 of each shows.
    for (int a = 0; a < 8; ++a) {
        const float t = float(a) * 0.785f;
        k.rod(12.5f, 5.5f, 12.5f + 4.6f * std::cos(t), 5.5f + 4.6f * std::sin(t), 0.8f, 0.4f, p.grey, 0.55f);
    }
    k.ball(12.5f, 5.5f, 3.0f, 3.0f, p.grey, 0.55f, 0.5f);
}

// Every end point has x + y = 18, which keeps shaft, head and collar on one diagonal. The gold
// collar is last, over the joint.
void spear(IconPen& k) {
    const ArtPalette& p = k.p;
    haft(k, 1.0f, 17.0f, 12.8f, 5.2f, 0.75f);
    k.rod(12.0f, 6.0f, 16.8f, 1.2f, 1.7f, 0.3f, p.grey, 0.7f, 0.5f);
    k.rod(11.3f, 6.7f, 12.5f, 5.5f, 1.1f, 1.1f, p.gold, 0.5f);
}

void warHammer(IconPen& k) {
    const ArtPalette& p = k.p;
    haft(k, 3.0f, 16.0f, 12.0f, 6.0f);
    // The head's middle, (12.25, 5.75), sits on the haft's end. Head and back spike share the line
    // x - y = 6.5, so moving one means moving both.
    k.rod(9.0f, 2.5f, 15.5f, 9.0f, 2.3f, 2.3f, p.grey, 0.55f, 0.45f);
    k.rod(8.5f, 2.0f, 6.0f, -0.5f, 1.2f, 0.3f, p.grey, 0.6f);   // the back spike
    k.line(10, 1, 15, 6, p.grey.at(15));
}

void flail(IconPen& k) {
    const ArtPalette& p = k.p;
    haft(k, 2.0f, 16.5f, 6.5f, 11.5f, 1.1f);
    // Five pixels from (7, 10) to (11, 6), dark and light by turns, read as chain links. The last
    // lies about 2.5 from the ball's centre, within its radius of 2.8, so the chain meets the ball
    // without a gap.
    for (int i = 0; i < 5; ++i) k.px(7 + i, 10 - i, i % 2 ? p.grey.at(12) : p.grey.at(7));
    for (int a = 0; a < 8; ++a) {
        const float t = float(a) * 0.785f + 0.4f;
        k.rod(13.0f, 4.5f, 13.0f + 4.2f * std::cos(t), 4.5f + 4.2f * std::sin(t), 0.6f, 0.3f, p.grey, 0.6f);
    }
    k.ball(13.0f, 4.5f, 2.8f, 2.8f, p.grey, 0.45f, 0.5f);
}

// Two separate drawings: icon WAND takes the first branch and returns, icon STAFF goes on below
// it.
void staff(IconPen& k, bool wand) {
    const ArtPalette& p = k.p;
    if (wand) {
        k.rod(3.5f, 14.5f, 12.0f, 6.0f, 0.9f, 0.7f, p.wood, 0.28f);
        k.rod(11.5f, 6.5f, 13.2f, 4.8f, 1.0f, 1.0f, p.gold, 0.65f);
        k.px(14, 2, p.grey.at(15));   // a spark at the tip
        for (const Point d : {Point{14, 0}, Point{12, 2}, Point{16, 2}}) k.px(int(d.x), int(d.y), p.gold.at(14));
        return;
    }
    haft(k, 2.0f, 17.0f, 12.5f, 5.0f, 0.95f);
    k.rod(11.0f, 6.5f, 16.0f, 1.5f, 0.8f, 0.8f, p.gold, 0.5f);
    k.hole(14.5f, 3.0f, 1.3f, 1.3f);
    // The gem sits on the gold head's line, x + y = 17.5, and is smaller than the head is long, so
    // gold shows at both ends like a setting.
    k.ball(14.0f, 3.5f, 2.1f, 2.1f, p.violet, 0.6f, 0.5f);
    k.px(13, 2, p.grey.at(15));
}

// Worn things ---------------------------------------------------------------------

void cap(IconPen& k, bool iron) {
    const ArtPalette& p = k.p;
    const Ramp& r = iron ? p.grey : p.leather;
    k.ball(8.5f, 11.0f, 7.0f, 8.0f, r, iron ? 0.55f : 0.5f, 0.5f);
    // Cuts the ball down to a dome by setting rows 12 to 17 back to transparent, over the full
    // width. Brim and nose guard reach into those rows, so they must be drawn after it.
    k.rect(0, 12, 17, 17, 0);
    k.shape({{1.5f, 10.5f}, {15.5f, 10.5f}, {15.5f, 13.5f}, {1.5f, 13.5f}}, iron ? p.gold : p.leather, iron ? 0.5f : 0.32f, iron ? 0.4f : 0.25f);
    if (iron) {
        k.rod(8.5f, 3.0f, 8.5f, 16.0f, 1.2f, 1.2f, p.grey, 0.6f);   // ridge and nose guard
        for (int x = 3; x <= 14; x += 4) k.px(x, 12, p.gold.at(15));
    } else {
        for (int y = 5; y <= 10; y += 2) k.px(8, y, p.leather.at(1));   // the seam
        k.line(4, 7, 4, 9, p.leather.at(8));
    }
}

void greatHelm(IconPen& k) {
    const ArtPalette& p = k.p;
    k.ball(8.5f, 7.0f, 6.5f, 5.5f, p.grey, 0.55f, 0.5f);
    k.shape({{2.0f, 6.5f}, {15.0f, 6.5f}, {14.5f, 16.5f}, {2.5f, 16.5f}}, p.grey, 0.6f, 0.35f);
    // Both halves of the eye slit leave columns 8 and 9 free for the gold bar that follows.
    k.rect(3, 8, 7, 8, GAME_CONTOUR);
    k.rect(10, 8, 14, 8, GAME_CONTOUR);
    k.rod(8.5f, 5.0f, 8.5f, 14.0f, 0.9f, 0.9f, p.gold, 0.55f);
    for (int y = 11; y <= 14; y += 3)
        for (int x = 11; x <= 13; x += 2) k.px(x, y, GAME_CONTOUR);
}

// Shared by jerkin and mail shirt. The outline mirrors about x = 8.5, so the x values of a left
// and right pair add up to 17, as 3.5 and 13.5 do; belt and hem lines are fitted to this waist.
const std::vector<Point> TORSO = {{1.0f, 6.5f}, {4.5f, 2.5f}, {7.0f, 2.5f}, {8.5f, 4.5f}, {10.0f, 2.5f}, {12.5f, 2.5f},
                                  {16.0f, 6.5f}, {13.5f, 8.5f}, {13.5f, 16.5f}, {3.5f, 16.5f}, {3.5f, 8.5f}};

void jerkin(IconPen& k) {
    const ArtPalette& p = k.p;
    k.shape(TORSO, p.wood, 0.5f, 0.32f);
    // Each turn sets one pixel left and one a row lower on the right, which makes a zigzag lace.
    // The belt goes over it, and the buckle over the belt.
    for (int y = 5; y <= 15; y += 2) {
        k.px(8, y, p.parchment.at(6));
        k.px(9, y + 1, p.parchment.at(6));
    }
    k.line(4, 14, 13, 14, p.wood.at(2));   // the belt
    k.px(8, 14, p.gold.at(13));
}

void mail(IconPen& k) {
    const ArtPalette& p = k.p;
    k.shape(TORSO, p.grey, 0.6f, 0.4f);
    // Rings go only on pixels already painted, so the pattern follows the torso without knowing
    // its outline. 2 * y shifts it by two columns per row: row 4 has rings at x = 4, 8, 12, row 5
    // at 2, 6, 10, 14.
    for (int y = 3; y < 17; ++y)
        for (int x = 1; x < 17; ++x)
            if (k.c.get(x, y) && (x + 2 * y) % 4 == 0) k.px(x, y, p.grey.at(3));
    k.line(4, 16, 13, 16, p.grey.at(12));
}

void breastplate(IconPen& k) {
    const ArtPalette& p = k.p;
    k.shape({{3.0f, 3.5f}, {6.5f, 2.5f}, {8.5f, 4.0f}, {10.5f, 2.5f}, {14.0f, 3.5f}, {14.0f, 12.0f}, {8.5f, 16.5f}, {3.0f, 12.0f}},
            p.grey, 0.8f, 0.45f);
    // A bright column beside a dark one makes the ridge down the middle.
    k.line(8, 5, 8, 15, p.grey.at(15));
    k.line(9, 5, 9, 15, p.grey.at(7));
    k.line(3, 4, 7, 3, p.gold.at(12));
    k.line(10, 3, 14, 4, p.gold.at(12));
    k.line(4, 10, 13, 10, p.grey.at(5));
}

void cloak(IconPen& k) {
    const ArtPalette& p = k.p;
    k.shape({{6.0f, 2.5f}, {11.0f, 2.5f}, {16.0f, 16.5f}, {1.0f, 16.5f}}, p.red, 0.6f, 0.38f);
    for (int x = 4; x <= 13; x += 3) k.line(x + 1, 8, x, 16, p.red.at(2));
    k.ball(8.5f, 3.5f, 3.0f, 2.0f, p.red, 0.45f);
    k.ball(8.5f, 5.0f, 1.4f, 1.4f, p.gold, 0.7f);
}

// A shape with a contour of its own, so the nearer of a pair stands off the farther.
void outlined(IconPen& k, const std::vector<Point>& pts, const Ramp& r, float top, float bottom) {
    // Four copies, each moved one pixel to a side, leave a rim once the shape itself is laid on
    // top. The rim needs a free pixel around the shape and covers what was drawn there before.
    for (const Point d : {Point{-1, 0}, Point{1, 0}, Point{0, -1}, Point{0, 1}}) {
        std::vector<Point> moved = pts;
        for (Point& q : moved) q = {q.x + d.x, q.y + d.y};
        k.flat(moved, GAME_CONTOUR);
    }
    k.shape(pts, r, top, bottom);
}

// Two boots side by side, the far one behind and higher.
void boots(IconPen& k, bool iron) {
    const ArtPalette& p = k.p;
    const Ramp& r = iron ? p.grey : p.wood;
    // The far boot comes first and darker. The near one, six pixels to the right and two lower,
    // overlaps it, and its rim parts the two.
    for (int b = 0; b < 2; ++b) {
        const float x = b == 0 ? 1.0f : 7.0f, y = b == 0 ? -1.0f : 1.0f;
        const float base = b == 0 ? (iron ? 0.45f : 0.38f) : (iron ? 0.68f : 0.55f);
        const std::vector<Point> boot = {{x + 1.5f, y + 2.5f}, {x + 6.5f, y + 2.5f}, {x + 6.5f, y + 11.0f}, {x + 8.0f, y + 12.0f},
                                         {x + 9.5f, y + 13.5f}, {x + 9.5f, y + 16.0f}, {x + 1.5f, y + 16.0f}};
        outlined(k, boot, r, base + 0.15f, base - 0.1f);
        k.line(int(x) + 2, int(y) + 3, int(x) + 6, int(y) + 3, iron ? p.gold.at(11) : r.at(r.count - 3));
        k.line(int(x) + 2, int(y) + 15, int(x) + 9, int(y) + 15, r.at(2));
        if (iron) k.line(int(x) + 2, int(y) + 8, int(x) + 6, int(y) + 8, r.at(4));
    }
}

// The silhouette of palm and cuff goes down first with its rim, then palm, fingers, thumb and cuff
// over it. Fingers and thumb get no rim of their own here.
void glove(IconPen& k, float x, float y, const Ramp& r, float base, bool iron) {
    outlined(k, {{x + 0.5f, y + 5.5f}, {x + 8.5f, y + 5.5f}, {x + 10.0f, y + 7.0f}, {x + 9.5f, y + 16.5f}, {x - 0.5f, y + 16.5f}}, r, base, base - 0.1f);
    k.shape({{x + 1.0f, y + 6.0f}, {x + 8.0f, y + 6.0f}, {x + 8.0f, y + 12.0f}, {x + 1.0f, y + 12.0f}}, r, base + 0.1f, base - 0.1f);
    // Fingers stand 1.9 apart, and the first and last end a pixel lower than the middle two.
    for (int f = 0; f < 4; ++f) k.rod(x + 1.8f + 1.9f * float(f), y + 6.5f, x + 1.8f + 1.9f * float(f), y + 1.5f + (f == 0 || f == 3 ? 1.0f : 0.0f), 0.85f, 0.8f, r, base);
    k.rod(x + 8.0f, y + 10.0f, x + 10.0f, y + 6.5f, 0.9f, 0.8f, r, base);
    k.shape({{x + 0.5f, y + 12.0f}, {x + 8.5f, y + 12.0f}, {x + 9.5f, y + 16.5f}, {x - 0.5f, y + 16.5f}}, r, base - 0.05f, base - 0.15f);
    if (iron)
        for (int f = 0; f < 4; ++f) k.px(int(x + 1.8f + 1.9f * float(f)), int(y + 4), r.at(r.count - 1));
}

void gloves(IconPen& k, bool iron) {
    const Ramp& r = iron ? k.p.grey : k.p.wood;
    glove(k, 1.0f, 0.0f, r, iron ? 0.45f : 0.38f, iron);
    glove(k, 6.5f, 0.8f, r, iron ? 0.68f : 0.56f, iron);
}

void roundShield(IconPen& k) {
    const ArtPalette& p = k.p;
    k.ball(8.5f, 8.5f, 8.0f, 8.0f, p.grey, 0.4f, 0.4f);
    // The wood disc is 1.2 smaller in radius than the grey one, which leaves the iron rim.
    k.ball(8.5f, 8.5f, 6.8f, 6.8f, p.wood, 0.52f, 0.4f);
    for (int x = 4; x <= 13; x += 3) k.tint({{float(x), 2.0f}, {float(x) + 0.9f, 2.0f}, {float(x) + 0.9f, 16.0f}, {float(x), 16.0f}}, p.wood, 0.18f);
    k.ball(8.5f, 8.5f, 2.2f, 2.2f, p.grey, 0.6f, 0.5f);
}

// Outline of a shield: flat top, sides straight for 6 pixels, then curving in to a point at x =
// 8.5. From top 1.5 to bottom 17, halfway down the curve (t = 0.5) the right edge is at (13.75,
// 12.25). bottom must exceed top + 6, or the sides turn back upwards.
std::vector<Point> heaterShape(float top, float bottom) {
    std::vector<Point> pts;
    pts.push_back({1.5f, top});
    pts.push_back({15.5f, top});
    for (int i = 0; i <= 8; ++i) {
        const float t = float(i) / 8;
        pts.push_back({15.5f - 7.0f * t * t, top + 6 + (bottom - top - 6) * t});
    }
    // The left side runs from the point back up, so that the outline stays one closed loop that
    // does not cross itself.
    for (int i = 8; i >= 0; --i) {
        const float t = float(i) / 8;
        pts.push_back({1.5f + 7.0f * t * t, top + 6 + (bottom - top - 6) * t});
    }
    return pts;
}

void ironShield(IconPen& k) {
    const ArtPalette& p = k.p;
    k.shape(heaterShape(1.5f, 17.0f), p.grey, 0.75f, 0.4f);
    k.tint({{7.5f, 2.5f}, {9.5f, 2.5f}, {9.5f, 15.5f}, {7.5f, 15.5f}}, p.sky, 0.35f);
    k.tint({{2.5f, 5.5f}, {14.5f, 5.5f}, {14.5f, 7.5f}, {2.5f, 7.5f}}, p.sky, 0.35f);
    k.line(2, 2, 15, 2, p.grey.at(15));
}

void crestShield(IconPen& k) {
    const ArtPalette& p = k.p;
    k.shape(heaterShape(1.5f, 17.0f), p.gold, 0.7f, 0.5f);
    std::vector<Point> field = heaterShape(2.8f, 15.4f);
    // heaterShape has a fixed width, so the field is drawn in towards the middle here: 1.5 becomes
    // 2.62 and 15.5 becomes 14.38, which leaves a gold border.
    for (Point& q : field) q.x = 8.5f + (q.x - 8.5f) * 0.84f;
    k.tint(field, p.red, 0.4f);
    for (int x = 3; x <= 14; ++x) {   // the chevron
        // 2 * x - 17 measures from the middle, 8.5, in whole numbers, so columns 3 and 14 match. y
        // runs from 6 in the middle to 9 at the ends; taken from 15, it puts the middle lowest, at
        // row 9, and the ends at row 6.
        const int y = 6 + std::abs(2 * x - 17) / 3;
        k.px(x, 15 - y, p.gold.at(13));
        k.px(x, 16 - y, p.gold.at(9));
    }
}

void crown(IconPen& k) {
    const ArtPalette& p = k.p;
    k.shape({{1.5f, 5.0f}, {5.0f, 9.0f}, {8.5f, 2.0f}, {12.0f, 9.0f}, {15.5f, 5.0f}, {15.0f, 12.5f}, {2.0f, 12.5f}}, p.gold, 0.9f, 0.55f);
    k.shape({{1.5f, 12.0f}, {15.5f, 12.0f}, {15.5f, 16.0f}, {1.5f, 16.0f}}, p.gold, 0.7f, 0.42f);
    k.ball(8.5f, 14.0f, 1.6f, 1.5f, p.red, 0.5f, 0.5f);
    k.ball(4.5f, 14.0f, 1.2f, 1.2f, p.sky, 0.55f, 0.5f);
    k.ball(12.5f, 14.0f, 1.2f, 1.2f, p.sky, 0.55f, 0.5f);
    // Each pearl sits on one of the crown's three points, so it moves with them.
    for (const Point pearl : {Point{1, 4}, Point{8, 1}, Point{15, 4}}) k.px(int(pearl.x), int(pearl.y), p.grey.at(15));
    k.line(2, 12, 15, 12, p.gold.at(15));
    k.px(8, 6, p.red.at(9));
}

}  // namespace

// Returns false with nothing drawn when n is not one of this group's icons, which lets
// paintItemIcon try the next group; true stops that search and leads to the contour. A number must
// therefore belong to one group.
bool paintArmsIcon(int n, IconPen& k) {
    const ArtPalette& p = k.p;
    using namespace item_icon;
    switch (n) {
    // The three plain swords differ chiefly in blade length, about 9, 13 and 16 pixels.
    case 16: sword(k, {6.5f, 11.5f, 13.0f, 5.0f, 1.3f, 2.6f, 3.0f}, p.grey, 0.62f, p.grey); break;
    case 17: sword(k, {5.5f, 12.5f, 14.8f, 3.2f, 1.3f, 3.0f, 3.2f}, p.grey, 0.6f, p.gold); break;
    case 18: sword(k, {5.0f, 13.0f, 16.6f, 1.4f, 1.9f, 3.8f, 3.0f}, p.grey, 0.62f, p.gold); break;
    case 19: axe(k); break;
    case 20: cap(k, false); break;
    case 21: cap(k, true); break;
    case 22: jerkin(k); break;
    case 23: mail(k); break;
    case 24: boots(k, false); break;
    case 25: gloves(k, false); break;
    case 26: roundShield(k); break;
    case IRON_SHIELD: ironShield(k); break;
    case MACE: mace(k); break;
    case SPEAR: spear(k); break;
    case WAR_HAMMER: warHammer(k); break;
    case FLAIL: flail(k); break;
    case BREASTPLATE: breastplate(k); break;
    case GREAT_HELM: greatHelm(k); break;
    case IRON_BOOTS: boots(k, true); break;
    case GAUNTLETS: gloves(k, true); break;
    // Guard and tip as for the broad sword, with a slimmer blade and shorter crossguard; the
    // colours set it apart.
    case RUNE_SWORD: sword(k, {5.0f, 13.0f, 16.6f, 1.4f, 1.6f, 3.4f, 3.0f}, p.sky, 0.7f, p.violet); break;
    case STAFF: staff(k, false); break;
    case CLOAK: cloak(k); break;
    case CREST_SHIELD: crestShield(k); break;
    case 40: crown(k); break;
    case WAND: staff(k, true); break;
    default: return false;
    }
    return true;
}
