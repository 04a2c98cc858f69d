// The creator's pictures: the title ("tgw001.qxp"), the party screen ("tgw002.qxp"),
// every button of which is painted over the area whose click triggers it, with sunk
// wells where the program draws names and numbers, and the portrait strip
// ("tgw003.qxp"): six 31 x 32 faces side by side, 32 pixels apart, the game's six people
// as its portrait sheets paint them.
#include "art_pictures.h"

#include "figures.h"
#include "game_pictures.h"
#include "lettering.h"
#include "noise.h"
#include "palettes.h"
#include "scenery.h"
#include "shapes.h"
#include "surfaces.h"

namespace {

constexpr int PORTRAIT_STEP = PORTRAIT_FRAME_STEP, PORTRAIT_COUNT = PORTRAIT_PEOPLE;
constexpr int MEMBER_COLUMN_STEP = 98;

// The click areas of the party screen's buttons (inclusive).
constexpr Rect PREVIOUS_MEMBER{3, 61, 25, 80};
constexpr Rect NEXT_MEMBER{27, 61, 51, 80};
constexpr Rect PREVIOUS_PORTRAIT{100, 61, 124, 80};
constexpr Rect NEXT_PORTRAIT{126, 61, 148, 80};
constexpr Rect FEMALE{190, 61, 214, 80};
constexpr Rect MALE{216, 61, 238, 80};
constexpr Rect ROLL{150, 14, 194, 34};
constexpr Rect NAME_FIELD{5, 14, 98, 33};
constexpr Rect EXIT_CORNER{293, 175, 319, 199};

LetterStyle labelStyle(const ArtPalette& p) {
    LetterStyle s;
    s.colour = p.parchment.at(13);
    s.shadow = p.grey.at(0);
    return s;
}

// A small triangle pointing left (-1) or right (1) in the middle of r.
void arrow(Canvas& c, Rect r, int direction, const ArtPalette& p) {
    const float cx = float(r.x0 + r.x1 + 1) / 2, cy = float(r.y0 + r.y1 + 1) / 2;
    const float d = float(direction);
    fillPolygon(c, {{cx - 5 * d + 1, cy + 1 - 6}, {cx - 5 * d + 1, cy + 1 + 6}, {cx + 5 * d + 1, cy + 1}}, solid(p.grey.at(0)));
    fillPolygon(c, {{cx - 5 * d, cy - 6}, {cx - 5 * d, cy + 6}, {cx + 5 * d, cy}},
                [&](int x, int y) { return int(ditheredShade(p.gold, 0.95f - 0.04f * (float(y) - cy + 6), x, y)); });
}

void button(Canvas& c, Rect r, const ArtPalette& p) { buttonFace(c, r, p.stone, 0.5f); }

} // namespace

Canvas paintPortraitStrip() {
    Canvas c;
    for (int i = 0; i < PORTRAIT_COUNT; ++i) paintRestingFace(c, i * PORTRAIT_STEP, i, creatorPalette());
    return c;
}

Canvas paintCreatorTitle() {
    const ArtPalette& p = creatorPalette();
    Canvas c;
    stoneBlocks(c, {0, 0, 319, 199}, p.stone, 32, 16, 21, 0.25f);
    torch(c, 30, 60, 14, p, 1);
    torch(c, 290, 60, 14, p, 2);
    lightPool(c, 30, 60, 70, 80, p.stone, 0.3f);
    lightPool(c, 290, 60, 70, 80, p.stone, 0.3f);
    LetterStyle title;
    title.size = LetterSize::Giant;
    title.fill = &p.gold;
    title.fillTop = 1.0f;
    title.fillBottom = 0.3f;
    title.outline = p.red.at(2);
    title.shadow = p.grey.at(0);
    title.shadowOffset = 3;
    drawLetteringCentred(c, 0, 319, 8, "QOR", title);
    LetterStyle sub;
    sub.size = LetterSize::Large;
    sub.fill = &p.steel;
    sub.fillTop = 1.0f;
    sub.fillBottom = 0.45f;
    sub.outline = p.grey.at(0);
    drawLetteringCentred(c, 0, 319, 72, "DIE HELDEN", sub);
    const FigureLook heroes[] = {warriorLook(p), mageLook(p), scoutLook(p)};
    // The mage holds the staff at rest: raised, it would cross the words above.
    const Pose poses[] = {Pose::Stand, Pose::Stand, Pose::Stand};
    for (int i = 0; i < 3; ++i) drawFigure(c, float(100 + i * 60), 182, 80, heroes[i], poses[i], i == 2 ? -1 : 1);
    LetterStyle hint = labelStyle(p);
    hint.size = LetterSize::Bold;
    drawLetteringCentred(c, 0, 319, 188, "MAUSKLICK ZUM WEITERMACHEN", hint);
    return c;
}

Canvas paintPartyScreen() {
    const ArtPalette& p = creatorPalette();
    Canvas c;
    stoneBlocks(c, {0, 0, 319, 199}, p.stone, 32, 16, 23, 0.22f);
    // The detail panel of the selected member: a wooden board across the top.
    woodPlanks(c, {0, 0, 319, 84}, p.wood, 12, true, 3, 0.35f);
    bevel(c, {0, 0, 319, 84}, 2, p.wood, true);
    LetterStyle label = labelStyle(p);
    recess(c, NAME_FIELD, p.stone);
    drawLettering(c, 8, 5, "NAME", label);
    recess(c, {5, 38, 98, 51}, p.stone);
    // The portrait frame at (110, 10).
    bevel(c, {107, 7, 143, 44}, 3, p.gold, true);
    fillRect(c, 110, 10, 140, 41, p.grey.at(0));
    drawLetteringCentred(c, 100, 148, 50, "BILD", label);
    button(c, ROLL, p);
    for (int k = 0; k < 2; ++k) {   // two dice
        const int x0 = 160 + k * 14, y0 = 15;   // clear of the umlaut dots below
        buttonFace(c, {x0, y0, x0 + 8, y0 + 8}, p.parchment, 0.75f);
        for (int dot = 0; dot < (k == 0 ? 3 : 5); ++dot) {
            static constexpr int DX[] = {2, 4, 6, 2, 6}, DY[] = {2, 4, 6, 6, 2};
            c.set(x0 + DX[dot], y0 + DY[dot], p.grey.at(0));
        }
    }
    LetterStyle buttonLabel;
    buttonLabel.colour = p.gold.at(14);
    buttonLabel.shadow = p.grey.at(0);
    drawLetteringCentred(c, ROLL.x0, ROLL.x1, 27, "WÜRFEL", buttonLabel);
    // Wells for the rolled values.
    recess(c, {215, 17, 247, 31}, p.stone);
    recess(c, {253, 17, 285, 31}, p.stone);
    drawLetteringCentred(c, 215, 247, 7, "LEBEN", label);
    drawLetteringCentred(c, 253, 285, 7, "MAGIE", label);
    // The member buttons, the member number and the portrait and gender buttons.
    drawLetteringCentred(c, 3, 65, 53, "HELD", label);   // its shadow clear of the buttons at row 61
    button(c, PREVIOUS_MEMBER, p);
    arrow(c, PREVIOUS_MEMBER, -1, p);
    button(c, NEXT_MEMBER, p);
    arrow(c, NEXT_MEMBER, 1, p);
    recess(c, {53, 62, 65, 76}, p.stone);
    button(c, PREVIOUS_PORTRAIT, p);
    arrow(c, PREVIOUS_PORTRAIT, -1, p);
    button(c, NEXT_PORTRAIT, p);
    arrow(c, NEXT_PORTRAIT, 1, p);
    drawLetteringCentred(c, 184, 244, 52, "GESCHLECHT", label);
    LetterStyle gender = buttonLabel;
    gender.size = LetterSize::Large;
    gender.fill = &p.gold;
    gender.fillTop = 1.0f;
    gender.fillBottom = 0.5f;
    gender.outline = p.grey.at(0);
    button(c, FEMALE, p);
    drawLetteringCentred(c, FEMALE.x0, FEMALE.x1, 64, "W", gender);
    button(c, MALE, p);
    drawLetteringCentred(c, MALE.x0, MALE.x1, 64, "M", gender);
    // An emblem at the right end of the board.
    LetterStyle emblem = gender;
    drawLetteringCentred(c, 244, 319, 50, "QOR", emblem);

    // The three member plaques: portrait, hit points, magic energy, name. The program
    // draws a member's name from 50 + 98 i (twelve letters end at 120 + 98 i) and its
    // numbers from 106 + 98 i, so a plaque spans 42..123 of its column: the third ends
    // at the screen's last column.
    for (int i = 0; i < 3; ++i) {
        const int dx = MEMBER_COLUMN_STEP * i;
        const Rect plaque{42 + dx, 84, 123 + dx, 154};
        woodPlanks(c, plaque, p.wood, 10, false, uint32_t(40 + i), 0.3f);
        bevel(c, plaque, 2, p.wood, true);
        drawLettering(c, 52 + dx, 88, i == 0 ? "HELD 1" : i == 1 ? "HELD 2" : "HELD 3", label);
        bevel(c, {48 + dx, 97, 84 + dx, 134}, 2, p.gold, true);
        fillRect(c, 51 + dx, 100, 81 + dx, 131, p.grey.at(0));
        drawLettering(c, 88 + dx, 104, "LP", label);
        drawLettering(c, 88 + dx, 121, "MP", label);
        recess(c, {103 + dx, 101, 120 + dx, 113}, p.stone);
        recess(c, {103 + dx, 118, 120 + dx, 130}, p.stone);
        recess(c, {46 + dx, 137, 121 + dx, 150}, p.stone);
    }
    // The prompt and input line below, and the exit door in the corner.
    recess(c, {4, 156, 200, 181}, p.stone, 0.06f);
    bevel(c, {EXIT_CORNER.x0, EXIT_CORNER.y0, EXIT_CORNER.x1, EXIT_CORNER.y1}, 2, p.stone, true);
    woodPlanks(c, {EXIT_CORNER.x0 + 3, EXIT_CORNER.y0 + 3, EXIT_CORNER.x1 - 3, EXIT_CORNER.y1 - 2}, p.wood, 5, false, 9, 0.45f);
    c.set(EXIT_CORNER.x1 - 6, 188, p.gold.at(14));
    c.set(EXIT_CORNER.x1 - 6, 189, p.gold.at(10));
    LetterStyle exitLabel = label;
    exitLabel.colour = p.gold.at(14);
    drawLetteringCentred(c, 250, 319, 164, "ENDE", exitLabel);
    return c;
}
