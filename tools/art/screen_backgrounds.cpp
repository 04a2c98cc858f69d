// The full-screen and strip backgrounds the game writes its texts on: the load and save
// dialog (an oak desk: the list on a brown leather pad, brass buttons, parchment strips
// for the black lines), the automap's drafting table with a legend of its tiles, the
// scroll, the text box and its yes/no buttons, and the riddle's stone tablet.
#include <cmath>

#include "box_kit.h"
#include "box_places.h"
#include "interface_kit.h"
#include "game_pictures.h"
#include "modal_pictures.h"
#include "noise.h"
#include "palettes.h"
#include "shapes.h"

using namespace box_places;
using namespace box_kit;

namespace {

const ArtPalette& P() { return gamePalette(); }

// Mid-brown leather: black and white texts both read on it.
void leatherPad(Canvas& c, Rect r, uint32_t seed) {
    const ArtPalette& p = P();
    for (int y = r.y0; y <= r.y1; ++y)
        for (int x = r.x0; x <= r.x1; ++x)
            shadePixel(c, x, y, p.wood, 0.52f + (fractalNoise(float(x) * 0.2f, float(y) * 0.2f, 2, seed) - 0.5f) * 0.1f);
    bevel(c, r, 1, p.wood, false);
}

void darkBox(Canvas& c, Rect r, uint32_t seed) {
    const ArtPalette& p = P();
    woodPlanks(c, r, p.wood, 10, true, seed, 0.14f);
    bevel(c, r, 2, p.gold, true);
    rivets(c, r, 4);
}

}  // namespace

Canvas paintFileDialog() {
    const ArtPalette& p = P();
    Canvas c;
    oakPanel(c, {0, 0, 319, 199}, 13, 3);
    darkWell(c, DIALOG_NUMBER);
    parchmentField(c, DIALOG_TITLE, 3);
    label(c, DIALOG_TITLE.x0 + 2, 8, "SPIELSTAND", p.parchment.at(6), GAME_CONTOUR);
    leatherPad(c, DIALOG_LIST, 5);
    for (int row = 1; row < 6; ++row) fillRect(c, DIALOG_LIST.x0 + 2, 30 + 11 * row, DIALOG_LIST.x1 - 2, 30 + 11 * row, p.wood.at(6));
    label(c, 36, 99, "GEWÄHLT:", p.parchment.at(6), GAME_CONTOUR);
    darkWell(c, DIALOG_CHOSEN);
    struct Scroller {
        Rect r;
        int dir;
        bool stop;
    };
    const Scroller scrollers[] = {{DIALOG_ROW_UP, 0, false},   {DIALOG_PAGE_UP, 0, false},   {DIALOG_FIRST, 0, true},
                                  {DIALOG_LAST, 2, true},      {DIALOG_PAGE_DOWN, 2, false}, {DIALOG_ROW_DOWN, 2, false}};
    for (int i = 0; i < 6; ++i) {
        const Scroller& s = scrollers[i];
        const Rect r{s.r.x0 + 1, s.r.y0 + (i == 1 || i == 4 ? 1 : 0), s.r.x1 - 1, s.r.y1 - (i == 0 || i == 3 ? 1 : 0)};
        ironButton(c, r);
        const float cx = float(r.x0 + r.x1 + 1) / 2, cy = float(r.y0 + r.y1 + 1) / 2;
        arrow(c, cx, cy, s.dir, 3.2f);
        if (s.stop) fillRect(c, r.x0 + 3, s.dir == 0 ? r.y0 + 2 : r.y1 - 2, r.x1 - 3, s.dir == 0 ? r.y0 + 2 : r.y1 - 2, p.gold.at(14));
        if (i == 1 || i == 4) arrow(c, cx, cy + (s.dir == 0 ? 3 : -3), s.dir, 3.2f);
    }
    darkWell(c, {204, 51, 218, 73});   // the rail between the ends
    fillRect(c, 210, 53, 212, 71, p.gold.at(6));
    brassButton(c, DIALOG_ACTION, "OK");
    fillRect(c, DIALOG_NEW.x0, DIALOG_NEW.y0, DIALOG_NEW.x1, DIALOG_NEW.y1, GAME_CONTOUR);   // "NEU" comes in white
    buttonFace(c, {DIALOG_NEW.x0 + 1, DIALOG_NEW.y0 + 1, DIALOG_NEW.x1 - 1, DIALOG_NEW.y1 - 1}, p.wood, 0.22f);
    brassButton(c, DIALOG_CANCEL, "ABBRUCH");
    parchmentField(c, DIALOG_PROMPT, 9);
    leatherPad(c, DIALOG_INPUT, 11);
    parchmentField(c, DIALOG_COUNT, 15);
    // The desk's ornament at the right: a quill in its inkwell.
    litEllipse(c, 280, 112, 14, 8, p.grey, 0.3f, 0.4f);
    fillEllipse(c, 280, 108, 9, 3, solid(GAME_CONTOUR));
    litCapsule(c, 282, 106, 300, 52, 1.2f, 4.5f, p.grey, 0.85f, 0.3f);
    drawLine(c, 282, 106, 299, 54, p.grey.at(6));
    return c;
}

Canvas paintAutomapBackground() {
    const ArtPalette& p = P();
    Canvas c;
    oakPanel(c, {0, 0, 319, 199}, 29, 2);
    darkWell(c, MAP_TEXTS);
    // The map's ground: darkest parchment, with the grid of the cells faintly ruled.
    for (int y = MAP_TILES.y0; y <= MAP_TILES.y1; ++y)
        for (int x = MAP_TILES.x0; x <= MAP_TILES.x1; ++x) {
            const bool rule = (x - 12) % 6 == 5 || (y - 14) % 6 == 5;
            c.set(x, y, rule ? p.grey.at(2) : p.grey.at(1));
        }
    bevel(c, {MAP_TILES.x0 - 1, MAP_TILES.y0 - 1, MAP_TILES.x1 + 1, MAP_TILES.y1 + 1}, 1, p.gold, false);
    // The legend: the kit's own tiles beside their names.
    parchment(c, {198, 16, 296, 196}, p.parchment, 44);
    giltTitle(c, 198, 296, 21, "LEGENDE", LetterSize::Bold);
    using namespace interface_kit;
    const Canvas kit2 = paintWallKit(2);
    struct Entry {
        int tile;
        const char* name;
    };
    const Entry entries[] = {{TILE_PARTY_NORTH, "IHR"},       {TILE_FLOOR, "GANG"},          {TILE_WALL, "WAND"},
                             {TILE_DOOR, "TÜR"},            {TILE_STAIRS_UP, "TREPPE AUF"}, {TILE_STAIRS_DOWN, "TREPPE AB"},
                             {TILE_PIT, "GRUBE"},            {TILE_PLATE, "PLATTE"},        {TILE_SWITCH_SOUTH_FACE, "SCHALTER"},
                             {TILE_OBJECT_SOUTH_FACE, "NISCHE"}, {TILE_PICTURE, "BILD"},     {TILE_ODD_WALL, "SELTSAME WAND"},
                             {TILE_MARKED, "MARKE"}};
    int y = 36;
    for (const Entry& e : entries) {
        fillRect(c, 203, y - 1, 210, y + 6, GAME_CONTOUR);
        blitPart(c, kit2, e.tile, TILE_Y, TILE_SIZE, TILE_SIZE, 204, y, false);
        label(c, 214, y, e.name, p.wood.at(2));
        y += 10;
    }
    // Only the right button leaves the map; say so where the eye looks for help.
    fillRect(c, 202, y + 1, 292, y + 1, p.wood.at(5));
    LetterStyle hint;
    hint.colour = p.red.at(2);
    drawLetteringCentred(c, 198, 296, y + 6, "RECHTE MAUSTASTE", hint);
    drawLetteringCentred(c, 198, 296, y + 17, "ZURÜCK", hint);
    ironButton(c, MAP_LEVEL_DOWN);
    ironButton(c, MAP_LEVEL_UP);
    fillRect(c, 304, 9, 314, 11, p.gold.at(13));                   // minus: the level number goes down
    fillRect(c, 304, 188, 314, 190, p.gold.at(13));                // plus: it goes up
    fillRect(c, 308, 184, 310, 194, p.gold.at(13));
    return c;
}

Canvas paintScrollScreen() {
    const ArtPalette& p = P();
    Canvas c;
    stoneWall(c, {0, 0, 319, 199}, 19, 0.16f);
    // The sheet: aged vellum, brown enough that the white letters with their shadow read.
    const Rect sheet{14, 14, 305, 128};
    for (int y = sheet.y0; y <= sheet.y1; ++y)
        for (int x = sheet.x0; x <= sheet.x1; ++x) {
            const float stain = fractalNoise(float(x) * 0.04f, float(y) * 0.06f, 4, 8);
            const float edge = std::min(float(y - sheet.y0), float(sheet.y1 - y));
            shadePixel(c, x, y, p.wood, 0.46f + (stain - 0.5f) * 0.16f - 0.2f * (1 - smoothstep(0, 6, edge)));
        }
    // The rolls at top and bottom, with turned knobs.
    for (const int ry : {sheet.y0, sheet.y1}) {
        litCapsule(c, float(sheet.x0 - 4), float(ry), float(sheet.x1 + 4), float(ry), 6, 6, p.parchment, 0.55f);
        for (const int kx : {sheet.x0 - 8, sheet.x1 + 8}) litEllipse(c, float(kx), float(ry), 4.5f, 6.5f, p.gold, 0.55f);
    }
    // The seal hanging under it and a band of the stone table below.
    stoneBlocks(c, {0, 150, 319, 199}, p.grey, 40, 12, 71, 0.24f);
    litEllipse(c, 160, 146, 12, 12, p.red, 0.32f, 0.5f);
    litEllipse(c, 160, 146, 7, 7, p.red, 0.45f, 0.3f);
    fillPolygon(c, {{152, 134}, {168, 134}, {165, 138}, {155, 138}}, solid(p.red.at(3)));
    return c;
}

Canvas paintTextBox() {
    Canvas c;
    darkBox(c, {0, 0, 319, BOX_ROWS - 1}, 27);
    return c;
}

Canvas paintYesNoButtons() {
    const ArtPalette& p = P();
    Canvas c;
    darkBox(c, {0, 0, 319, YES_NO_ROWS - 1}, 27);
    brassButton(c, YES_BUTTON, "JA");
    brassButton(c, NO_BUTTON, "NEIN");
    label(c, 14, 23, "EURE", p.parchment.at(6), GAME_CONTOUR);
    label(c, 14, 32, "WAHL", p.parchment.at(6), GAME_CONTOUR);
    return c;
}

Canvas paintRiddleScreen() {
    const ArtPalette& p = P();
    Canvas c;
    stoneWall(c, {0, 0, 319, 199}, 5, 0.2f);
    // The tablet: dark slate for the white text, framed by carved stone.
    fillRect(c, RIDDLE_TEXT.x0 - 4, RIDDLE_TEXT.y0 - 4, RIDDLE_TEXT.x1 + 4, RIDDLE_TEXT.y1 + 4, GAME_CONTOUR);
    bevel(c, {RIDDLE_TEXT.x0 - 3, RIDDLE_TEXT.y0 - 3, RIDDLE_TEXT.x1 + 3, RIDDLE_TEXT.y1 + 3}, 3, p.grey, true);
    for (int y = RIDDLE_TEXT.y0; y <= RIDDLE_TEXT.y1; ++y)
        for (int x = RIDDLE_TEXT.x0; x <= RIDDLE_TEXT.x1; ++x)
            shadePixel(c, x, y, p.grey, 0.14f + (fractalNoise(float(x) * 0.1f, float(y) * 0.1f, 3, 2) - 0.5f) * 0.08f);
    leatherPad(c, RIDDLE_ANSWER, 4);
    label(c, 20, 128, "EURE ANTWORT:", p.parchment.at(6), GAME_CONTOUR);
    // The guardian: a stone face in the wall, its eyes aglow.
    const float fx = 262, fy = 70;
    litEllipse(c, fx, fy, 40, 52, p.grey, 0.42f, 0.45f);
    litEllipse(c, fx, fy - 40, 44, 16, p.grey, 0.5f, 0.4f);
    for (const float ex : {fx - 15, fx + 15}) {
        fillEllipse(c, ex, fy - 8, 9, 5, solid(GAME_CONTOUR));
        litEllipse(c, ex, fy - 8, 4, 3, p.red, 0.7f, 0.3f);
    }
    litPolygon(c, {{fx - 5, fy - 6}, {fx + 5, fy - 6}, {fx + 9, fy + 14}, {fx - 9, fy + 14}}, p.grey, 0.55f, 0.35f);
    fillEllipse(c, fx, fy + 30, 16, 5, solid(GAME_CONTOUR));
    fillRect(c, int(fx) - 14, int(fy) + 29, int(fx) + 14, int(fy) + 29, p.grey.at(5));
    for (int i = 0; i < 6; ++i) drawLine(c, int(fx) - 30 + 12 * i, int(fy) + 48, int(fx) - 26 + 12 * i, int(fy) + 60, p.grey.at(2));
    giltTitle(c, 212, 312, 150, "DAS RÄTSEL", LetterSize::Bold);
    LetterStyle s;
    s.colour = p.parchment.at(6);
    s.shadow = GAME_CONTOUR;
    drawLetteringCentred(c, 0, 319, 170, "GEBT DIE ANTWORT EIN UND DRÜCKT DIE EINGABETASTE", s);
    return c;
}
