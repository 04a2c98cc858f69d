// The sound set-up picture "RPGSOU.QXP": the program draws only the underlines of the
// current choices, so every label, choice and the exit box is painted here, each over
// the area whose click selects it, with a dark groove where its underline will run.
#include "intro_pictures.h"

#include "lettering.h"
#include "palettes.h"
#include "surfaces.h"

namespace {

struct Choice {
    const char* label;
    int x0, x1;   // the underline's span
};

// The underline spans of the port and interrupt rows (the program's own table).
constexpr Choice PORT_CHOICES[] = {{"210", 77, 97},   {"220", 107, 128}, {"230", 138, 159},
                                   {"240", 170, 189}, {"250", 199, 220}, {"260", 230, 251}};
constexpr Choice IRQ_CHOICES[] = {{"2", 66, 102}, {"3", 117, 151}, {"5", 167, 203}, {"7", 220, 255}};

void groove(Canvas& c, int x0, int x1, int y, const ArtPalette& p) {
    recess(c, {x0, y - 2, x1, y + 2}, p.stone, 0.05f);
    fillRect(c, x0 + 1, y - 1, x1 - 1, y + 1, p.grey.at(0));
}

} // namespace

Canvas paintSoundSetup() {
    const ArtPalette& p = introPalette();
    Canvas c;
    stoneBlocks(c, {0, 0, 319, 199}, p.stone, 32, 16, 11, 0.3f);
    // A slate panel for the choices, so white and gold underlines stand out on it.
    bevel(c, {6, 44, 313, 174}, 3, p.wood, true);
    woodPlanks(c, {9, 47, 310, 171}, p.wood, 9, true, 5, 0.3f);
    recess(c, {40, 60, 281, 103}, p.stone, 0.1f);
    recess(c, {12, 105, 307, 147}, p.stone, 0.1f);

    LetterStyle title;
    title.size = LetterSize::Large;
    title.fill = &p.gold;
    title.fillTop = 1.0f;
    title.fillBottom = 0.35f;
    title.outline = p.grey.at(0);
    title.shadow = p.grey.at(0);
    title.shadowOffset = 2;
    drawLetteringCentred(c, 0, 319, 8, "EINSTELLUNGEN", title);
    LetterStyle sub;
    sub.colour = p.grey.at(13);
    sub.shadow = p.grey.at(0);
    drawLetteringCentred(c, 0, 319, 29, "KLANG UND SOUNDKARTE", sub);
    LetterStyle label = sub;
    label.colour = p.parchment.at(14);
    drawLetteringCentred(c, 0, 319, 50, "GERÄUSCHE IM SPIEL", label);

    LetterStyle big = title;
    big.fill = &p.parchment;
    big.fillTop = 1.0f;
    big.fillBottom = 0.55f;
    buttonFace(c, {50, 67, 152, 95}, p.green, 0.45f);
    drawLetteringCentred(c, 50, 152, 75, "EIN", big);
    buttonFace(c, {169, 67, 271, 95}, p.red, 0.4f);
    drawLetteringCentred(c, 169, 271, 75, "AUS", big);
    groove(c, 49, 153, 99, p);
    groove(c, 168, 272, 99, p);

    LetterStyle rowLabel = sub;
    rowLabel.size = LetterSize::Bold;
    rowLabel.colour = p.parchment.at(14);
    drawLettering(c, 18, 111, "PORT", rowLabel);
    drawLettering(c, 18, 132, "IRQ", rowLabel);
    LetterStyle choice;
    choice.colour = p.grey.at(14);
    choice.shadow = p.grey.at(0);
    for (const Choice& k : PORT_CHOICES) {
        buttonFace(c, {k.x0 - 2, 107, k.x1 + 2, 119}, p.stone, 0.45f);
        drawLetteringCentred(c, k.x0, k.x1, 110, k.label, choice);
        groove(c, k.x0 - 1, k.x1 + 1, 122, p);
    }
    for (const Choice& k : IRQ_CHOICES) {
        buttonFace(c, {k.x0 - 2, 128, k.x1 + 2, 140}, p.stone, 0.45f);
        drawLetteringCentred(c, k.x0, k.x1, 131, k.label, choice);
        groove(c, k.x0 - 1, k.x1 + 1, 143, p);
    }
    buttonFace(c, {122, 152, 193, 168}, p.gold, 0.45f);
    LetterStyle exit = rowLabel;
    exit.colour = p.grey.at(14);
    drawLetteringCentred(c, 122, 193, 157, "WEITER", exit);

    LetterStyle hint = sub;
    hint.colour = p.grey.at(11);
    drawLetteringCentred(c, 0, 319, 181, "WÄHLEN SIE MIT DER MAUS", hint);
    return c;
}
