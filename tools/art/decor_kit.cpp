// The decor kit "RKIT0.QXP": the background of the whole game screen. A brass-framed view
// window in a stone wall, the compass socket and a torch on the left pillar, the game's
// plaque on the right, the status line's dark well, the party panel's wooden board with a
// framed place per member, the movement pad, the rest, map and options buttons and the
// inventory bar, each under the area the game draws into or takes clicks from.
#include "game_pictures.h"

#include <cmath>

#include "game_screen_places.h"
#include "interface_kit.h"
#include "lettering.h"
#include "noise.h"
#include "palettes.h"
#include "scenery.h"
#include "shapes.h"
#include "surfaces.h"

using namespace game_screen;

namespace {

const ArtPalette& P() { return gamePalette(); }

// A thick stroke: square dabs of size 2 along the line, for icons drawn as lines.
void stroke(Canvas& c, float x0, float y0, float x1, float y1, uint8_t colour, int size = 2) {
    const int steps = int(std::max(std::fabs(x1 - x0), std::fabs(y1 - y0)) * 2) + 1;
    for (int i = 0; i <= steps; ++i) {
        const float t = float(i) / float(steps);
        const int x = int(std::floor(x0 + (x1 - x0) * t)), y = int(std::floor(y0 + (y1 - y0) * t));
        fillRect(c, x, y, x + size - 1, y + size - 1, colour);
    }
}

// An arrow icon in brass with a dark drop shadow: dir 0 up, 1 right, 2 down, 3 left.
void straightArrow(Canvas& c, float cx, float cy, int dir) {
    const ArtPalette& p = P();
    static constexpr float UX[] = {0, 1, 0, -1}, UY[] = {-1, 0, 1, 0};
    const float ux = UX[dir], uy = UY[dir], vx = -uy, vy = ux;
    auto at = [&](float along, float across, float o) {
        return Point{cx + ux * along + vx * across + o, cy + uy * along + vy * across + o};
    };
    for (int pass = 0; pass < 2; ++pass) {
        const float o = pass == 0 ? 1.0f : 0.0f;
        const PixelPainter paint = pass == 0 ? solid(GAME_CONTOUR) : PixelPainter([&](int x, int y) {
            const float lit = -((float(x) - cx) + (float(y) - cy)) / 14.0f;
            return int(ditheredShade(p.gold, 0.72f + lit, x, y));
        });
        fillPolygon(c, {at(6.5f, 0, o), at(0.5f, 6.5f, o), at(0.5f, -6.5f, o)}, paint);
        fillPolygon(c, {at(1.0f, 2.5f, o), at(1.0f, -2.5f, o), at(-6.5f, -2.5f, o), at(-6.5f, 2.5f, o)}, paint);
    }
}

// A turning arrow: a stem on side (1 right, -1 left) rising and bending over to the other.
void turningArrow(Canvas& c, float cx, float cy, int side) {
    const ArtPalette& p = P();
    const float s = float(side);
    for (int pass = 0; pass < 2; ++pass) {
        const float o = pass == 0 ? 1.0f : 0.0f;
        const uint8_t body = pass == 0 ? GAME_CONTOUR : p.gold.at(12);
        // The stem and the bend, as a quarter circle round (cx - 1.5 s, cy + 1).
        stroke(c, cx + 3.5f * s + o - 1, cy + 6 + o, cx + 3.5f * s + o - 1, cy + o, body, 3);
        for (int a = 0; a <= 12; ++a) {
            const float t = float(a) / 12 * 1.5708f;
            const float x = cx - 1.5f * s + 5 * s * std::cos(t), y = cy + 1 - 5 * std::sin(t);
            fillRect(c, int(x + o - 1), int(y + o - 1), int(x + o + 1), int(y + o + 1), body);
        }
        fillPolygon(c, {{cx - 1.0f * s + o, cy - 8.5f + o}, {cx - 1.0f * s + o, cy + 2.5f + o}, {cx - 7.5f * s + o, cy - 3.0f + o}},
                    solid(body));
    }
    // Light along the upper edge.
    for (int a = 2; a <= 10; ++a) {
        const float t = float(a) / 12 * 1.5708f;
        c.set(int(cx - 1.5f * s + 6 * s * std::cos(t)), int(cy + 1 - 6 * std::sin(t)), p.gold.at(15));
    }
}

void sword(Canvas& c, int x0, int y0) {
    const ArtPalette& p = P();
    // Blade from the lower left up to the upper right, on a 20 x 16 button.
    for (int i = 0; i < 10; ++i) {
        c.set(x0 + 6 + i, y0 + 11 - i, p.grey.at(15));
        c.set(x0 + 7 + i, y0 + 11 - i, p.grey.at(10));
        c.set(x0 + 7 + i, y0 + 12 - i, GAME_CONTOUR);
    }
    c.set(x0 + 16, y0 + 1, p.grey.at(15));
    // Cross-guard, grip and pommel.
    for (int i = -3; i <= 3; ++i) c.set(x0 + 6 + i, y0 + 11 + i, p.gold.at(i < 0 ? 13 : 9));
    c.set(x0 + 7, y0 + 13, GAME_CONTOUR);
    c.set(x0 + 5, y0 + 12, p.wood.at(6));
    c.set(x0 + 4, y0 + 13, p.wood.at(4));
    c.set(x0 + 3, y0 + 14, p.gold.at(13));
    c.set(x0 + 2, y0 + 14, p.gold.at(9));
}

void moonAndStars(Canvas& c, Rect r) {
    const ArtPalette& p = P();
    const float cx = float(r.x0 + r.x1) / 2 + 0.5f, cy = float(r.y0 + r.y1) / 2 + 0.5f;
    fillEllipse(c, cx - 1, cy, 6, 6, [&](int x, int y) {
        const float dx = float(x) + 0.5f - (cx + 1.8f), dy = float(y) + 0.5f - (cy - 1.8f);
        if (dx * dx + dy * dy < 22) return -1;   // the bite of the crescent
        return int(ditheredShade(p.gold, 0.9f - (float(y) - cy + 6) * 0.03f, x, y));
    });
    for (const Point s : {Point{cx + 4, cy - 5}, Point{cx + 5, cy + 3}}) {
        c.set(int(s.x), int(s.y), p.grey.at(15));
        c.set(int(s.x) - 1, int(s.y), p.grey.at(9));
        c.set(int(s.x) + 1, int(s.y), p.grey.at(9));
        c.set(int(s.x), int(s.y) - 1, p.grey.at(9));
        c.set(int(s.x), int(s.y) + 1, p.grey.at(9));
    }
}

void mapIcon(Canvas& c, Rect r) {
    const ArtPalette& p = P();
    const Rect sheet{r.x0 + 4, r.y0 + 3, r.x1 - 4, r.y1 - 3};
    for (int y = sheet.y0; y <= sheet.y1; ++y)
        for (int x = sheet.x0; x <= sheet.x1; ++x) {
            const int fold = (x - sheet.x0) * 3 / (sheet.x1 - sheet.x0 + 1);
            shadePixel(c, x, y, p.parchment, (fold == 1 ? 0.5f : 0.8f) - 0.01f * float(y - sheet.y0));
        }
    bevel(c, sheet, 1, p.wood, true);
    // A path of dots to a red cross.
    for (int i = 0; i < 5; ++i) c.set(sheet.x0 + 3 + 2 * i, sheet.y1 - 3 - (i & 1) - i / 2, p.wood.at(2));
    const int xx = sheet.x1 - 4, xy = sheet.y0 + 4;
    for (int d = -1; d <= 1; ++d) {
        c.set(xx + d, xy + d, p.red.at(8));
        c.set(xx + d, xy - d, p.red.at(8));
    }
}

void gear(Canvas& c, Rect r) {
    const ArtPalette& p = P();
    const float cx = float(r.x0 + r.x1) / 2 + 0.5f, cy = float(r.y0 + r.y1) / 2 + 0.5f;
    fillEllipse(c, cx, cy, 7.5f, 7.5f, [&](int x, int y) {
        const float dx = float(x) + 0.5f - cx, dy = float(y) + 0.5f - cy, rr = std::hypot(dx, dy);
        const float a = std::atan2(dy, dx);
        const bool tooth = std::cos(a * 8) > 0.2f;
        if (rr > (tooth ? 7.5f : 5.6f) || rr < 2.2f) return -1;
        return int(ditheredShade(p.grey, 0.6f - (dx + dy) / 20.0f, x, y));
    });
    fillEllipse(c, cx, cy, 2.2f, 2.2f, solid(p.grey.at(2)));
}

void leftPillar(Canvas& c) {
    const ArtPalette& p = P();
    // The compass socket: a brass plate with the dial set in it. The game draws the
    // needle over it every frame; screens that show this background alone (the trade,
    // the people's talk) show the dial, not a black hole.
    const Rect plate{COMPASS_X - 3, COMPASS_Y - 3, COMPASS_X + 21, COMPASS_Y + 21};
    buttonFace(c, plate, p.gold, 0.45f);
    fillEllipse(c, float(COMPASS_X) + 9.5f, float(COMPASS_Y) + 9.5f, 10.5f, 10.5f, solid(p.grey.at(0)));
    paintCompassDial(c, COMPASS_X, COMPASS_Y);
    for (const Point r : {Point{float(plate.x0 + 2), float(plate.y0 + 2)}, Point{float(plate.x1 - 2), float(plate.y0 + 2)},
                          Point{float(plate.x0 + 2), float(plate.y1 - 2)}, Point{float(plate.x1 - 2), float(plate.y1 - 2)}})
        c.set(int(r.x), int(r.y), p.gold.at(15));
    // A torch in an iron ring below it, its light on the stone.
    lightPool(c, 14, 70, 22, 36, p.grey, 0.22f);
    torch(c, 14, 74, 10, p, 5);
    fillRect(c, 10, 86, 18, 87, p.grey.at(3));
    fillRect(c, 12, 88, 16, 96, p.grey.at(4));
}

void rightPlaque(Canvas& c) {
    const ArtPalette& p = P();
    const Rect board{214, 4, 316, 118};
    woodPlanks(c, board, p.wood, 11, false, 61, 0.32f);
    bevel(c, board, 2, p.gold, true);
    LetterStyle title;
    title.size = LetterSize::Huge;
    title.fill = &p.gold;
    title.fillTop = 1.0f;
    title.fillBottom = 0.35f;
    title.outline = GAME_CONTOUR;
    title.shadow = GAME_CONTOUR;
    title.shadowOffset = 2;
    drawLetteringCentred(c, board.x0, board.x1, 12, "QOR", title);
    LetterStyle sub;
    sub.colour = p.parchment.at(7);
    sub.shadow = GAME_CONTOUR;
    drawLetteringCentred(c, board.x0, board.x1, 46, "DAS VERLIES", sub);
    // A shield with the red field and a golden chevron.
    const float sx = 265.5f, top = 62, bottom = 108, half = 20;
    auto inShield = [&](float x, float y) {
        if (y < top || y > bottom) return false;
        const float t = (y - top) / (bottom - top);
        const float w = t < 0.5f ? half : half * std::sqrt(std::max(0.0f, 1 - (t - 0.5f) * (t - 0.5f) * 4));
        return std::fabs(x - sx) <= w;
    };
    for (int y = int(top) - 1; y <= int(bottom) + 1; ++y)
        for (int x = int(sx - half) - 1; x <= int(sx + half) + 1; ++x) {
            const float px = float(x) + 0.5f, py = float(y) + 0.5f;
            if (!inShield(px, py)) {
                if (inShield(px - 1, py) || inShield(px + 1, py) || inShield(px, py - 1) || inShield(px, py + 1))
                    c.set(x, y, GAME_CONTOUR);
                continue;
            }
            const bool rim = !inShield(px - 2, py) || !inShield(px + 2, py) || !inShield(px, py - 2) || !inShield(px, py + 2);
            const float d = py - (top + 34) + std::fabs(px - sx) * 0.9f;
            const bool chevron = d < 0 && d > -8;
            const float lit = -(px - sx) / (2 * half) * 0.25f - (py - top) / (bottom - top) * 0.15f;
            const Ramp& ramp = rim || chevron ? p.gold : p.red;
            c.set(x, y, ditheredShade(ramp, (rim ? 0.6f : chevron ? 0.75f : 0.42f) + lit, x, y));
        }
}

void viewFrame(Canvas& c) {
    const ArtPalette& p = P();
    // Brass bars beside and below the view, lit on their upper left edges.
    for (int y = 0; y <= VIEW_Y + VIEW_H + 2; ++y)
        for (int x = VIEW_X - 3; x <= VIEW_X + VIEW_W + 2; ++x) {
            const bool inside = x >= VIEW_X && x < VIEW_X + VIEW_W && y < VIEW_Y + VIEW_H;
            if (inside) continue;
            const int dl = VIEW_X - 1 - x, dr = x - (VIEW_X + VIEW_W), db = y - (VIEW_Y + VIEW_H);
            const int depth = std::max({dl, dr, db});
            const float level = depth == 2 ? 0.78f : depth == 1 ? 0.55f : 0.3f;
            c.set(x, y, ditheredShade(p.gold, (dr >= 0 || db >= 0) ? level - 0.2f : level, x, y));
        }
    // Rivets down the sides.
    for (int y = 8; y < VIEW_H; y += 16) {
        c.set(VIEW_X - 2, y, p.gold.at(15));
        c.set(VIEW_X + VIEW_W + 1, y, p.gold.at(13));
    }
}

void statusWell(Canvas& c) {
    const ArtPalette& p = P();
    const Rect r{2, 124, 235, 141};
    recess(c, r, p.grey, 0.05f);
    fillRect(c, r.x0 + 1, r.y0 + 1, r.x1 - 1, r.y1 - 1, p.grey.at(0));
}

void memberPlace(Canvas& c, int m) {
    const ArtPalette& p = P();
    const int x = PORTRAIT_X[m];
    bevel(c, {x - 2, PANEL_Y - 2, x + 65, PANEL_Y + 33}, 2, p.gold, true);
    fillRect(c, x, PANEL_Y, x + 30, PANEL_Y + 31, p.grey.at(0));   // under the portrait
    fillRect(c, HIT_POINT_BAR_X[m] - 1, PANEL_Y - 1, HIT_POINT_BAR_X[m] + 11, PANEL_Y + 32, p.grey.at(1));
    const int bx = SPELL_ICON_X[m];
    buttonFace(c, {bx, PANEL_Y, bx + 19, PANEL_Y + 15}, p.grey, 0.42f);
    sword(c, bx, PANEL_Y);
    fillRect(c, bx, SPELL_ICON_Y, bx + 19, SPELL_ICON_Y + 15, p.grey.at(1));   // under the spell icon
}

void partyBoard(Canvas& c) {
    const ArtPalette& p = P();
    const Rect board{0, 142, 235, 178};
    woodPlanks(c, board, p.wood, 9, true, 33, 0.3f);
    bevel(c, board, 1, p.wood, true);
    for (int m = 0; m < MEMBERS; ++m) memberPlace(c, m);
    // Brass studs in the gaps between the members.
    for (int m = 0; m + 1 < MEMBERS; ++m) {
        const int gx = (PORTRAIT_X[m] + 66 + PORTRAIT_X[m + 1] - 3) / 2;
        for (int y = 148; y <= 172; y += 12) litEllipse(c, float(gx) + 0.5f, float(y) + 0.5f, 1.6f, 1.6f, p.gold, 0.6f);
    }
}

void inventoryBar(Canvas& c) {
    const ArtPalette& p = P();
    const Rect bar{0, INVENTORY_Y - 2, 235, 199};
    woodPlanks(c, bar, p.leather, 7, true, 44, 0.3f);
    for (int k = 0; k < INVENTORY_SLOTS; ++k) {
        const int x = INVENTORY_SLOT_X + INVENTORY_SLOT_STEP * k;
        recess(c, {x - 1, INVENTORY_Y, x + INVENTORY_ICON, 199}, p.grey, 0.1f);
    }
    const int ay = (INVENTORY_ICON_Y + 199) / 2;
    buttonFace(c, {LEFT_ARROW_X0, INVENTORY_Y, LEFT_ARROW_X1, 199}, p.grey, 0.42f);
    buttonFace(c, {RIGHT_ARROW_X0, INVENTORY_Y, RIGHT_ARROW_X1, 199}, p.grey, 0.42f);
    straightArrow(c, float(LEFT_ARROW_X0 + LEFT_ARROW_X1 + 1) / 2 + 1, float(ay), 3);
    straightArrow(c, float(RIGHT_ARROW_X0 + RIGHT_ARROW_X1 + 1) / 2 - 1, float(ay), 1);
}

void movementPad(Canvas& c) {
    const ArtPalette& p = P();
    const Rect plate{237, 126, 318, 175};
    buttonFace(c, plate, p.gold, 0.3f);
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col) {
            const Rect r{PAD_COLUMN_X0[col], PAD_ROW_Y0[row], PAD_COLUMN_X1[col] - 1, PAD_ROW_Y1[row] - 1};
            buttonFace(c, r, p.grey, 0.45f);
            const float cx = float(r.x0 + r.x1 + 1) / 2, cy = float(r.y0 + r.y1 + 1) / 2;
            if (row == 0 && col != 1) turningArrow(c, cx, cy + 1, col == 0 ? 1 : -1);
            else straightArrow(c, cx, cy, row == 0 ? 0 : col == 0 ? 3 : col == 1 ? 2 : 1);
        }
}

void bottomButtons(Canvas& c) {
    const ArtPalette& p = P();
    fillRect(c, 236, 177, 319, 199, p.grey.at(1));
    const Rect rest{REST_X0, BUTTONS_Y + 1, REST_X1, 199};
    const Rect map{MAP_X0, BUTTONS_Y + 1, MAP_X1, 199};
    const Rect options{OPTIONS_X0, BUTTONS_Y + 1, OPTIONS_X1, 199};
    buttonFace(c, rest, p.sky, 0.25f);
    moonAndStars(c, rest);
    buttonFace(c, map, p.grey, 0.42f);
    mapIcon(c, map);
    buttonFace(c, options, p.grey, 0.42f);
    gear(c, options);
}

} // namespace

Canvas paintDecorKit(const ViewBackground& background) {
    const ArtPalette& p = P();
    Canvas c;
    stoneBlocks(c, {0, 0, 319, 199}, p.grey, 20, 10, 77, 0.26f);
    paintViewBackground(c, background);
    viewFrame(c);
    leftPillar(c);
    rightPlaque(c);
    statusWell(c);
    partyBoard(c);
    inventoryBar(c);
    movementPad(c);
    bottomButtons(c);
    return c;
}
