// "FILE.QXP", the background of the curtain file dialog that `intro` and `creator`
// compile: the list of six names, the scroll buttons, the four buttons of the bottom row
// and the 9 x 9 mouse pointer at (300, 42) that the dialog copies. It is shown under
// whichever palette is active, so it paints only with ramps both palettes share.
#include "art_pictures.h"

#include "lettering.h"
#include "palettes.h"
#include "shapes.h"
#include "surfaces.h"

namespace {

struct ScrollButton {
    Rect area;
    int arrows;   // 1 or 2 triangles; negative: pointing down
    bool bar;     // a bar on the far side: to the first or last page
};

constexpr ScrollButton SCROLL_BUTTONS[] = {
    {{205, 20, 217, 28}, 1, false},  {{205, 30, 217, 38}, 2, false},  {{205, 41, 217, 49}, 1, true},
    {{205, 75, 217, 83}, -1, true}, {{205, 86, 217, 94}, -2, false}, {{205, 97, 217, 104}, -1, false},
};

void scrollArrow(Canvas& c, const ScrollButton& b, const ArtPalette& p) {
    buttonFace(c, b.area, p.steel, 0.5f);
    const bool up = b.arrows > 0;
    const int count = up ? b.arrows : -b.arrows;
    const float cx = float(b.area.x0 + b.area.x1 + 1) / 2;
    for (int k = 0; k < count; ++k) {
        const float tip = up ? float(b.area.y0) + 2 + float(k) * 2.5f : float(b.area.y1) - 1 - float(k) * 2.5f;
        const float base = up ? tip + 3 : tip - 3;
        fillPolygon(c, {{cx, tip}, {cx + 3.5f, base}, {cx - 3.5f, base}}, solid(p.gold.at(14)));
    }
    if (b.bar) {
        const int y = up ? b.area.y0 + 2 : b.area.y1 - 2;
        fillRect(c, int(cx) - 3, y, int(cx) + 3, y, p.gold.at(14));
    }
}

void labelledButton(Canvas& c, Rect r, const char* text, const ArtPalette& p, const Ramp& ramp) {
    buttonFace(c, r, ramp, 0.5f);
    LetterStyle s;
    s.colour = p.parchment.at(15);
    s.shadow = p.wood.at(0);
    drawLetteringCentred(c, r.x0, r.x1, r.y0 + 3, text, s);
}

} // namespace

Canvas paintCurtainDialog() {
    const ArtPalette& p = introPalette();
    Canvas c;
    woodPlanks(c, {0, 0, 319, 199}, p.wood, 14, true, 61, 0.3f);
    bevel(c, {0, 0, 319, 199}, 3, p.wood, true);
    // The list: six rows from y 32, 11 apart; numbers end at x 50, names start at x 70.
    parchment(c, {16, 29, 196, 96}, p.parchment, 5);
    for (int k = 1; k < 6; ++k) fillRect(c, 22, 30 + 11 * k, 190, 30 + 11 * k, p.parchment.at(7));
    fillRect(c, 58, 31, 58, 94, p.parchment.at(7));
    for (const ScrollButton& b : SCROLL_BUTTONS) scrollArrow(c, b, p);
    // The title well where the program writes "LADEN" or "SPEICHERN" at (236, 44).
    recess(c, {228, 38, 300, 56}, p.wood, 0.08f);
    LetterStyle heading;
    heading.size = LetterSize::Large;
    heading.fill = &p.gold;
    heading.fillTop = 1.0f;
    heading.fillBottom = 0.4f;
    heading.outline = p.wood.at(0);
    drawLetteringCentred(c, 222, 314, 12, "DATEI", heading);
    // The well for the chosen name at (32, 115).
    recess(c, {26, 110, 196, 121}, p.wood, 0.08f);
    labelledButton(c, {7, 124, 59, 136}, "OK", p, p.green);
    labelledButton(c, {63, 124, 115, 136}, "NEU", p, p.steel);
    buttonFace(c, {120, 124, 172, 136}, p.wood, 0.4f);
    labelledButton(c, {188, 124, 241, 136}, "ABBRUCH", p, p.red);
    // The band where the input line and its hint go, and the light strip for the count.
    recess(c, {44, 144, 276, 174}, p.wood, 0.06f);
    parchment(c, {10, 181, 309, 195}, p.parchment, 6);
    // The pointer block at (300, 42): an arrow on colour 0.
    fillRect(c, 300, 42, 308, 50, 0);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x <= y && x < 7; ++x)
            if (x + y < 12) c.set(300 + x, 42 + y, (x == 0 || x == y) ? p.grey.at(0) : p.gold.at(14));
    return c;
}
