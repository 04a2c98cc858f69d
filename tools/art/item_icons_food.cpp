// Item icons of food and drink: breads, meats, fruit and cheese; the water flask at its
// four fill levels (a round glass, so the level shows); the potions in square bottles of
// their colours and the same bottle empty, so a drunk potion is told from a flask.
#include "icon_pen.h"
#include "item_icon_table.h"

namespace {

void bread(IconPen& k) {
    const ArtPalette& p = k.p;
    k.ball(8.5f, 10.5f, 7.2f, 4.6f, p.wood, 0.62f, 0.4f);
    for (int i = 0; i < 3; ++i) {
        const int x = 4 + 4 * i;
        k.line(x, 10, x + 2, 8, p.wood.at(5));
        k.px(x + 1, 10, p.wood.at(12));
        k.px(x + 3, 8, p.wood.at(13));
    }
    k.line(3, 14, 14, 14, p.wood.at(4));
}

void driedMeat(IconPen& k) {
    const ArtPalette& p = k.p;
    k.rod(11.0f, 6.5f, 14.8f, 2.8f, 1.2f, 1.2f, p.parchment, 0.7f);
    k.ball(15.6f, 2.6f, 1.5f, 1.5f, p.parchment, 0.75f);
    k.ball(14.2f, 1.6f, 1.3f, 1.3f, p.parchment, 0.75f);
    k.rod(4.5f, 12.0f, 9.5f, 8.0f, 4.3f, 3.0f, p.wood, 0.42f, 0.4f);   // the smoked rind
    k.rod(4.8f, 11.6f, 9.0f, 8.2f, 2.6f, 1.6f, p.red, 0.38f, 0.3f);    // the cut face
    k.line(3, 12, 7, 9, p.skin.at(12));                                 // a seam of fat
    k.px(9, 8, p.skin.at(11));
}

void apple(IconPen& k) {
    const ArtPalette& p = k.p;
    k.ball(8.5f, 10.5f, 6.0f, 5.6f, p.red, 0.34f, 0.5f);
    k.px(6, 8, p.grey.at(15));
    k.px(5, 9, p.red.at(9));
    k.line(9, 3, 9, 5, p.wood.at(3));
    k.ball(12.0f, 4.0f, 2.5f, 1.3f, p.green, 0.55f);
}

void cheese(IconPen& k) {
    const ArtPalette& p = k.p;
    k.shape({{1.5f, 10.5f}, {15.5f, 6.5f}, {15.5f, 14.5f}, {1.5f, 14.5f}}, p.gold, 0.62f, 0.48f);
    k.shape({{1.5f, 10.5f}, {10.0f, 3.5f}, {15.5f, 6.5f}}, p.gold, 0.9f, 0.82f);
    k.ellipse(6.5f, 12.5f, 1.2f, 1.0f, p.gold.at(6));
    k.ellipse(12.0f, 10.5f, 1.5f, 1.3f, p.gold.at(6));
    k.ellipse(10.0f, 6.0f, 1.1f, 0.7f, p.gold.at(9));
    k.line(2, 10, 15, 6, p.gold.at(15));
}

void fish(IconPen& k) {
    const ArtPalette& p = k.p;
    k.flat({{12.5f, 9.0f}, {16.8f, 4.5f}, {16.8f, 13.5f}}, p.wood.at(6));
    k.ball(7.5f, 9.0f, 6.2f, 3.4f, p.wood, 0.6f, 0.45f);
    k.line(4, 11, 11, 11, p.wood.at(12));
    k.px(4, 8, GAME_CONTOUR);
    k.line(7, 7, 7, 11, p.wood.at(5));
    k.line(1, 9, 2, 9, p.wood.at(4));
}

void grapes(IconPen& k) {
    const ArtPalette& p = k.p;
    k.line(9, 1, 9, 4, p.wood.at(4));
    k.ball(12.0f, 3.0f, 3.0f, 1.6f, p.green, 0.55f);
    const float at[][2] = {{6, 6}, {9.5f, 6}, {13, 6}, {7.5f, 9}, {11, 9}, {6, 12}, {9.5f, 12}, {8, 15}};
    for (const auto& g : at) k.ball(g[0] + 0.5f, g[1] + 0.5f, 2.0f, 2.0f, p.violet, 0.5f, 0.5f);
}

// The round flask: water up to row level (none above), glass above it, a cork.
void flask(IconPen& k, float level) {
    const ArtPalette& p = k.p;
    k.rect(7, 3, 10, 6, p.grey.at(4));
    k.ball(8.5f, 11.0f, 6.0f, 5.6f, p.grey, 0.34f, 0.2f);
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 18; ++x) {
            if (k.c.get(x, y) == 0 || float(y) + 0.5f < level) continue;
            const float lit = 0.78f - 0.03f * float(y - 5) - 0.03f * float(x - 4);
            k.px(x, y, ditheredShade(p.sky, lit, x, y));
        }
    if (level > 5.5f) k.line(6, int(level), 11, int(level), p.sky.at(14));   // the water's surface
    k.line(4, 8, 4, 12, p.grey.at(13));   // the glass's gleam
    k.px(5, 7, p.grey.at(14));
    k.rect(7, 1, 10, 2, p.wood.at(6));
    k.px(7, 1, p.wood.at(10));
    k.line(7, 4, 10, 4, p.grey.at(8));
}

// The square potion bottle; liquid null for the empty one.
void bottle(IconPen& k, const Ramp* liquid, float base) {
    const ArtPalette& p = k.p;
    k.shape({{4.5f, 7.5f}, {6.5f, 5.5f}, {10.5f, 5.5f}, {12.5f, 7.5f}, {12.5f, 16.5f}, {4.5f, 16.5f}}, p.grey, 0.42f, 0.3f);
    k.rect(7, 2, 9, 5, p.grey.at(8));
    k.rect(6, 1, 10, 2, p.wood.at(7));
    if (liquid)
        for (int y = 8; y < 17; ++y)
            for (int x = 5; x < 12; ++x)
                if (k.c.get(x, y)) k.px(x, y, ditheredShade(*liquid, base + 0.4f - 0.035f * float(y - 8) - 0.04f * float(x - 5), x, y));
    if (liquid) k.line(5, 8, 11, 8, liquid->at(liquid->count - 2));
    k.line(5, 9, 5, 14, p.grey.at(liquid ? 14 : 11));   // gleam
    k.px(6, 7, p.grey.at(13));
    k.line(7, 11, 10, 11, liquid ? GAME_CONTOUR : p.grey.at(3));   // the label's edge
    k.rect(7, 12, 10, 14, p.parchment.at(5));
    k.px(8, 13, p.wood.at(4));
}

}  // namespace

bool paintFoodAndDrinkIcon(int n, IconPen& k) {
    const ArtPalette& p = k.p;
    switch (n) {
    case 1: bread(k); break;
    case 2: driedMeat(k); break;
    case 3: apple(k); break;
    case 4: cheese(k); break;
    case item_icon::FISH: fish(k); break;
    case item_icon::GRAPES: grapes(k); break;
    case 7: flask(k, 3.0f); break;
    case 8: flask(k, 8.0f); break;
    case 9: flask(k, 11.0f); break;
    case 10: flask(k, 14.0f); break;
    case 11: bottle(k, nullptr, 0); break;
    case 12: bottle(k, &p.red, 0.3f); break;
    case 13: bottle(k, &p.sky, 0.45f); break;
    case 14: bottle(k, &p.green, 0.45f); break;
    case 15: bottle(k, &p.gold, 0.42f); break;
    default: return false;
    }
    return true;
}
