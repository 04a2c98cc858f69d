// The character sheet's two pages and the flash of a changed spell. Both pages share the
// left: a leather figure with six iron-rimmed wells where the worn things and the hands
// go (a faint sign in each says what belongs there), the framed portrait, the parchment
// of values with their labels, the supply bars' wells and the nameplate. The right is a
// closed spellbook on the sheet and the open book with its two page buttons on the
// spell page; the lower right corner is the way back.
#include <algorithm>
#include <cmath>

#include "box_kit.h"
#include "box_places.h"
#include "item_icons.h"
#include "modal_pictures.h"
#include "palettes.h"
#include "shapes.h"

using namespace box_places;
using namespace box_kit;

namespace {

const ArtPalette& P() { return gamePalette(); }

// The sign in an empty well: the icon of a typical thing for the slot, as a dim shadow.
void slotWell(Canvas& c, int slot) {
    const ArtPalette& p = P();
    const int x = SLOT_ICON_X[slot], y = SLOT_ICON_Y[slot];
    fillRect(c, x - 3, y - 3, x + 20, y + 20, GAME_CONTOUR);
    bevel(c, {x - 2, y - 2, x + 19, y + 19}, 1, p.gold, true);
    darkWell(c, {x - 1, y - 1, x + 18, y + 18});
    static constexpr int SIGNS[EQUIPMENT_SLOTS] = {21, 23, 17, 26, 24, 25};
    const Canvas sign = paintItemIcon(SIGNS[slot]);
    for (int sy = 0; sy < 18; ++sy)
        for (int sx = 0; sx < 18; ++sx)
            if (sign.get(sx, sy) && sign.get(sx, sy) != GAME_CONTOUR) c.set(x + sx, y + sy, p.grey.at(2));
}

void figure(Canvas& c) {
    const ArtPalette& p = P();
    // A tanned hide stretched on the oak, with the outline of a warrior burnt into it.
    parchment(c, {3, 3, 93, 110}, p.wood, 12);
    const uint8_t burn = p.wood.at(6), hide = p.wood.at(9);
    fillEllipse(c, 31, 22, 8, 9, solid(hide));
    fillPolygon(c, {{16, 34}, {48, 34}, {54, 60}, {46, 62}, {44, 80}, {20, 80}, {18, 62}, {10, 60}}, solid(hide));
    fillPolygon(c, {{20, 80}, {31, 80}, {30, 104}, {22, 104}}, solid(hide));
    fillPolygon(c, {{33, 80}, {44, 80}, {42, 104}, {34, 104}}, solid(hide));
    for (int y = 10; y < 108; ++y)
        for (int x = 4; x < 93; ++x) {
            const bool in = c.get(x, y) == hide;
            if (in && (c.get(x + 1, y) != hide || c.get(x, y + 1) != hide || c.get(x - 1, y) != hide || c.get(x, y - 1) != hide)) c.set(x, y, burn);
        }
    for (int slot = 0; slot < EQUIPMENT_SLOTS; ++slot) slotWell(c, slot);
    // The portrait's frame: the game copies the face into it.
    fillRect(c, SHEET_PORTRAIT.x0 - 1, SHEET_PORTRAIT.y0 - 1, SHEET_PORTRAIT.x1 + 1, SHEET_PORTRAIT.y1 + 1, GAME_CONTOUR);
    bevel(c, SHEET_PORTRAIT, 1, p.gold, true);
    fillRect(c, 63, 7, 93, 38, p.grey.at(0));
}

void valuesSheet(Canvas& c) {
    const ArtPalette& p = P();
    parchmentField(c, SHEET_VALUES, 31);
    static constexpr const char* LABELS[] = {"ANGRIFF", "ABWEHR", "STUFE", "ERFAHRUNG",
                                             "LEBEN",   "MAX.",   "MAGIE", "MAX."};
    static constexpr int ROWS[] = {8, 16, 26, 34, 42, 50, 58, 66};
    // The labels stand beside their values, but the last one a row higher: at 66 its foot
    // would be row 72, the first of "VERGIFTET" under it.
    static constexpr int LABEL_ROWS[] = {8, 16, 26, 34, 42, 50, 58, 65};
    // Every other row on a darker band, so rows eight pixels apart read one by one; no
    // rule runs under a row's letters, and no band takes the next label's first row.
    for (int i = 0; i < 8; i += 2)
        for (int y = ROWS[i] - 1; y <= std::min(ROWS[i] + 7, LABEL_ROWS[i + 1] - 1); ++y)
            for (int x = SHEET_VALUES.x0 + 2; x <= SHEET_VALUES.x1 - 2; ++x) shadePixel(c, x, y, p.parchment, 0.52f);
    // The supplies: the bars' dark wells start on the bars' own first row, below the
    // numbers; a loaf and a flask at the wells' far end (the values of the afflictions lie
    // where they stood before the numbers).
    const Canvas bread = paintItemIcon(1), flask = paintItemIcon(7);
    darkWell(c, SHEET_FOOD_BAR);
    darkWell(c, SHEET_WATER_BAR);
    blit(c, flask, 174, 98, true);
    // The afflictions' band, mid-brown for the black words, and a dark well under each
    // for its white value, so a value never reads as part of the food number beside it.
    const Rect band = SHEET_AFFLICTIONS;
    for (int y = band.y0; y <= band.y1; ++y)
        for (int x = band.x0; x <= band.x1; ++x) shadePixel(c, x, y, p.wood, 0.56f);
    darkWell(c, SHEET_POISON_WELL);
    darkWell(c, SHEET_DISEASE_WELL);
    // The nameplate, dark wood, for the white name with its black shadow.
    fillRect(c, SHEET_NAME.x0, SHEET_NAME.y0, SHEET_NAME.x1, SHEET_NAME.y1, GAME_CONTOUR);
    buttonFace(c, {SHEET_NAME.x0 + 1, SHEET_NAME.y0 + 1, SHEET_NAME.x1 - 1, SHEET_NAME.y1 - 1}, p.wood, 0.2f);
    rivets(c, SHEET_NAME, 3);
    blit(c, bread, 174, 83, true);
    for (int i = 0; i < 8; ++i) label(c, 101, LABEL_ROWS[i], LABELS[i], i >= 4 ? (i % 2 ? p.wood.at(6) : p.red.at(3)) : p.wood.at(3));
}

void closedBook(Canvas& c) {
    const ArtPalette& p = P();
    const Rect r = SHEET_SPELL_AREA;
    fillRect(c, r.x0 + 4, r.y0 + 5, r.x1 - 2, r.y1 - 1, p.parchment.at(5));   // the pages' edge
    for (int y = r.y0 + 6; y < r.y1 - 1; y += 2) fillRect(c, r.x1 - 5, y, r.x1 - 2, y, p.parchment.at(2));
    fillRect(c, r.x0, r.y0, r.x1 - 5, r.y1 - 4, GAME_CONTOUR);
    for (int y = r.y0 + 1; y < r.y1 - 4; ++y)
        for (int x = r.x0 + 1; x < r.x1 - 5; ++x)
            shadePixel(c, x, y, p.violet, 0.38f - 0.002f * float(y) + 0.04f * std::sin(float(x) * 0.9f) * 0.2f);
    bevel(c, {r.x0 + 1, r.y0 + 1, r.x1 - 6, r.y1 - 5}, 1, p.violet, true);
    fillRect(c, r.x0 + 1, r.y0 + 1, r.x0 + 8, r.y1 - 5, p.violet.at(1));   // the spine
    for (const int y : {14, 56, 96}) fillRect(c, r.x0 + 1, y, r.x0 + 8, y + 2, p.gold.at(10));
    for (const Point q : {Point{float(r.x1 - 12), float(r.y0 + 6)}, Point{float(r.x1 - 12), float(r.y1 - 11)}})
        litEllipse(c, q.x, q.y, 4, 4, p.gold, 0.55f);
    litEllipse(c, 266, 58, 14, 14, p.gold, 0.55f, 0.45f);   // a star in a brass ring on the cover
    litEllipse(c, 266, 58, 10, 10, p.violet, 0.3f, 0.3f);
    for (int a = 0; a < 10; ++a) {
        const float t = float(a) * 0.628f - 1.5708f, rr = a % 2 ? 3.5f : 8.5f;
        const float t2 = float(a + 1) * 0.628f - 1.5708f, rr2 = (a + 1) % 2 ? 3.5f : 8.5f;
        fillPolygon(c, {{266, 58}, {266 + rr * std::cos(t), 58 + rr * std::sin(t)}, {266 + rr2 * std::cos(t2), 58 + rr2 * std::sin(t2)}},
                    solid(p.gold.at(a % 2 ? 13 : 9)));
    }
    giltTitle(c, r.x0 + 10, r.x1 - 6, 18, "ZAUBER", LetterSize::Bold);
    LetterStyle s;
    s.colour = p.parchment.at(6);
    s.shadow = GAME_CONTOUR;
    drawLetteringCentred(c, r.x0 + 10, r.x1 - 6, 86, "KLICKEN ZUM", s);
    drawLetteringCentred(c, r.x0 + 10, r.x1 - 6, 96, "AUFSCHLAGEN", s);
}

void openBook(Canvas& c) {
    const ArtPalette& p = P();
    const Rect r = SHEET_SPELL_AREA;
    fillRect(c, r.x0, r.y0, r.x1, r.y1, GAME_CONTOUR);
    for (int y = r.y0 + 1; y < r.y1; ++y)
        for (int x = r.x0 + 1; x < r.x1; ++x) shadePixel(c, x, y, p.violet, 0.3f);
    parchment(c, {r.x0 + 4, r.y0 + 3, r.x1 - 4, r.y1 - 3}, p.parchment, 77);
    label(c, 222, 18, "BEREIT:", p.wood.at(4));
    // The longest names run to x 316, past the page's darkened edge: a strip of their own.
    parchmentField(c, SPELL_NAME, 78);
    fillRect(c, 222, 39, 314, 39, p.wood.at(8));
    label(c, 222, 46, "KOSTEN:", p.wood.at(4));
    fillRect(c, 222, 70, 314, 70, p.wood.at(8));
    label(c, 222, 75, "NR.", p.wood.at(4));
    darkWell(c, SPELL_NUMBER);
    ironButton(c, SPELL_NEXT);
    ironButton(c, SPELL_PREVIOUS);
    // Up for the button that raises the spell number, down for the one that lowers it.
    arrow(c, float(SPELL_NEXT.x0 + SPELL_NEXT.x1 + 1) / 2, float(SPELL_NEXT.y0 + SPELL_NEXT.y1 + 1) / 2, 0, 7);
    arrow(c, float(SPELL_PREVIOUS.x0 + SPELL_PREVIOUS.x1 + 1) / 2, float(SPELL_PREVIOUS.y0 + SPELL_PREVIOUS.y1 + 1) / 2, 2, 7);
}

}  // namespace

Canvas paintCharacterSheet(bool spellPage) {
    const ArtPalette& p = P();
    Canvas c(SHEET_W, SHEET_H, 0);
    oakPanel(c, {0, 0, SHEET_W - 1, SHEET_H - 1}, 55, 2);
    figure(c);
    valuesSheet(c);
    if (spellPage) openBook(c);
    else closedBook(c);
    darkWell(c, SHEET_STATUS);
    brassButton(c, SHEET_CLOSE, "ZURÜCK");
    (void)p;
    return c;
}

Canvas paintSpellFlash() {
    const ArtPalette& p = P();
    Canvas c(FLASH_W, FLASH_H, 0);
    for (int y = 0; y < FLASH_H; ++y)
        for (int x = 0; x < FLASH_W; ++x) {
            const float d = std::hypot((float(x) - FLASH_W / 2.0f) / (FLASH_W / 2.0f), (float(y) - FLASH_H / 2.0f) / (FLASH_H / 2.0f));
            const float rays = 0.5f + 0.5f * std::cos(std::atan2(float(y) - FLASH_H / 2.0f, float(x) - FLASH_W / 2.0f) * 8);
            c.set(x, y, ditheredShadeFromBlack(p.gold, std::max(0.0f, 1.0f - d) * (0.7f + 0.3f * rays) + 0.08f, x, y));
        }
    giltTitle(c, 0, FLASH_W - 1, 8, "BEREIT", LetterSize::Bold);
    return c;
}
