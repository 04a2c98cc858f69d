// The boxes over the view: options (brass buttons on oak, wells for the switch states),
// teleport (two parchment halves, here and the stored goal), magic sight (a scrying
// glass and the framed map), the find (an iron-bound chest, take or leave) and the
// game-over picture (a skull under a guttering candle in the crypt's dark).
#include <cmath>

#include "box_kit.h"
#include "box_places.h"
#include "modal_pictures.h"
#include "noise.h"
#include "palettes.h"
#include "shapes.h"

using namespace box_places;
using namespace box_kit;

namespace {

const ArtPalette& P() { return gamePalette(); }

Rect grown(Rect r, int d) { return {r.x0 - d, r.y0 - d, r.x1 + d, r.y1 + d}; }

// A switch field: the label engraved at the left, the well the game writes "AN"/"AUS" into.
void switchField(Canvas& c, Rect r, Rect well, const char* text) {
    brassButton(c, r, "");
    engrave(c, r.x0 + 2, well.x0 - 2, (r.y0 + r.y1 - 6) / 2, text);
    darkWell(c, well);
}

}  // namespace

Canvas paintOptionsBox() {
    const ArtPalette& p = P();
    Canvas c(OPTIONS_W, OPTIONS_H, 0);
    oakPanel(c, {0, 0, OPTIONS_W - 1, OPTIONS_H - 1}, 91);
    rivets(c, {0, 0, OPTIONS_W - 1, OPTIONS_H - 1}, 6);
    brassButton(c, OPTIONS_NEW_GAME, "NEUES SPIEL");
    brassButton(c, OPTIONS_LOAD, "LADEN");
    brassButton(c, OPTIONS_SAVE, "SPEICHERN");
    brassButton(c, OPTIONS_CLOSE, "ZURÜCK");
    switchField(c, OPTIONS_MUSIC, OPTIONS_MUSIC_STATE, "MUSIK");
    switchField(c, OPTIONS_SOUND, OPTIONS_SOUND_STATE, "SOUND");
    brassButton(c, OPTIONS_QUIT, "ENDE");
    giltTitle(c, 106, 199, 10, "OPTIONEN", LetterSize::Bold);
    LetterStyle note;
    note.colour = p.parchment.at(5);
    note.shadow = GAME_CONTOUR;
    drawLetteringCentred(c, 106, 199, 22, "DES SPIELS", note);
    // A line of brass between the two columns.
    for (int y = 14; y <= 108; ++y) {
        c.set(103, y, p.gold.at(4));
        c.set(104, y, p.gold.at(11));
    }
    return c;
}

Canvas paintTeleportBox() {
    const ArtPalette& p = P();
    Canvas c(TELEPORT_W, TELEPORT_H, 0);
    oakPanel(c, {0, 0, TELEPORT_W - 1, TELEPORT_H - 1}, 17, 2);
    for (const Rect half : {TELEPORT_STORE, TELEPORT_GO}) {
        const bool store = half.x0 == TELEPORT_STORE.x0;
        const Rect sheet = grown(half, -4);
        parchment(c, sheet, p.parchment, store ? 5 : 6);
        bevel(c, grown(half, -2), 1, p.gold, true);
        giltTitle(c, sheet.x0, sheet.x1, sheet.y0 + 5, store ? "HIER" : "ZIEL", LetterSize::Bold);
        const Rect numbers = store ? TELEPORT_HERE_NUMBERS : TELEPORT_THERE_NUMBERS;
        label(c, sheet.x0 + 3, 56, "RAUM", p.wood.at(2));
        label(c, sheet.x0 + 3, 66, "STOCK", p.wood.at(2));
        parchmentField(c, numbers, store ? 7 : 8);
        // A glyph of the act: a pinned marker, or a swirl of the gate.
        const float cx = float(sheet.x0 + sheet.x1) / 2 + 0.5f;
        if (store) {
            litEllipse(c, cx, 30, 5, 5, p.red, 0.45f, 0.5f);
            fillPolygon(c, {{cx - 4, 32}, {cx + 4, 32}, {cx, 42}}, solid(p.red.at(4)));
            litEllipse(c, cx - 1, 29, 1.5f, 1.5f, p.grey, 0.9f);
        } else {
            for (int i = 0; i < 60; ++i) {
                const float a = float(i) * 0.35f, r = float(i) * 0.15f;
                c.set(int(cx + r * std::cos(a)), int(33 + r * std::sin(a) * 0.8f), p.violet.at(3 + i / 9));
            }
        }
        brassButton(c, {sheet.x0 + 6, 86, sheet.x1 - 6, 104}, store ? "SETZEN" : "REISEN");
    }
    return c;
}

Canvas paintMagicSightBox() {
    const ArtPalette& p = P();
    Canvas c(SIGHT_W, SIGHT_H, 0);
    stoneWall(c, {0, 0, SIGHT_W - 1, SIGHT_H - 1}, 23, 0.22f);
    bevel(c, {0, 0, SIGHT_W - 1, SIGHT_H - 1}, 3, p.gold, true);
    // The scrying glass on its stand, mist and an eye in it.
    const float gx = 110, gy = 50;
    fillEllipse(c, gx, gy + 44, 40, 6, solid(p.grey.at(1)));
    litPolygon(c, {{gx - 22, gy + 30}, {gx + 22, gy + 30}, {gx + 30, gy + 46}, {gx - 30, gy + 46}}, p.gold, 0.7f, 0.35f);
    litEllipse(c, gx, gy, 36, 34, p.violet, 0.35f, 0.45f);
    for (int y = int(gy - 34); y <= int(gy + 34); ++y)
        for (int x = int(gx - 36); x <= int(gx + 36); ++x) {
            const float dx = (float(x) - gx) / 36, dy = (float(y) - gy) / 34;
            if (dx * dx + dy * dy > 0.92f) continue;
            const float mist = fractalNoise(float(x) * 0.06f, float(y) * 0.09f, 3, 41);
            if (mist > 0.55f) shadePixel(c, x, y, p.sky, 0.3f + (mist - 0.55f) * 2.2f);
        }
    litEllipse(c, gx, gy, 14, 8, p.grey, 0.8f, 0.2f);
    litEllipse(c, gx, gy, 6.5f, 6.5f, p.sky, 0.55f, 0.5f);
    fillEllipse(c, gx, gy, 3, 3, solid(GAME_CONTOUR));
    c.set(int(gx) - 2, int(gy) - 3, p.grey.at(15));
    litEllipse(c, gx - 16, gy - 16, 5, 3, p.sky, 0.9f, 0.1f);   // the glass's gleam
    giltTitle(c, 150, 232, 20, "MAGISCHE", LetterSize::Bold);
    giltTitle(c, 150, 232, 32, "SICHT", LetterSize::Bold);
    LetterStyle s;
    s.colour = p.parchment.at(5);
    s.shadow = GAME_CONTOUR;
    drawLetteringCentred(c, 150, 232, 52, "DAS VERBORGENE", s);
    drawLetteringCentred(c, 150, 232, 62, "WIRD SICHTBAR", s);
    // The map's frame, with the party's side marked.
    bevel(c, grown(SIGHT_MAP, 2), 2, p.gold, true);
    fillRect(c, SIGHT_MAP.x0, SIGHT_MAP.y0, SIGHT_MAP.x1, SIGHT_MAP.y1, p.grey.at(0));
    label(c, 243, 8, "VORN", p.parchment.at(6), GAME_CONTOUR);
    label(c, 237, 74, "HINTEN", p.parchment.at(6), GAME_CONTOUR);
    return c;
}

Canvas paintFindBox() {
    const ArtPalette& p = P();
    Canvas c(FIND_W, FIND_H, 0);
    stoneWall(c, {0, 0, FIND_W - 1, FIND_H - 1}, 7, 0.18f);
    lightPool(c, 88, 50, 80, 50, p.grey, 0.15f);
    // The chest: a rounded lid over an iron-bound body, its lock of brass.
    const Rect body{44, 50, 132, 86};
    fillEllipse(c, 88, 88, 52, 6, solid(p.grey.at(1)));
    litEllipse(c, 88, 50, 44, 20, p.wood, 0.5f, 0.4f);   // the rounded lid, whose lower half the body covers
    woodPlanks(c, body, p.wood, 9, true, 3, 0.38f);
    for (const int x0 : {52, 85, 118})
        for (int y = 28; y <= body.y1; ++y)
            for (int x = x0; x < x0 + 6; ++x)
                if (c.get(x, y) >= p.wood.first) shadePixel(c, x, y, p.grey, 0.6f - 0.3f * float(x - x0) / 6 - 0.002f * float(y));
    fillRect(c, body.x0, 50, body.x1, 51, GAME_CONTOUR);
    litPolygon(c, {{81.5f, 49}, {95.5f, 49}, {95.5f, 64}, {81.5f, 64}}, p.gold, 0.85f, 0.45f);
    fillRect(c, 88, 54, 89, 59, GAME_CONTOUR);
    giltTitle(c, 0, FIND_W - 1, 8, "IHR FINDET ETWAS", LetterSize::Bold);
    brassButton(c, FIND_TAKE, "NEHMEN");
    brassButton(c, FIND_LEAVE, "LIEGEN LASSEN");
    return c;
}

Canvas paintGameOver() {
    const ArtPalette& p = P();
    Canvas c(GAME_OVER_W, GAME_OVER_H, 0);
    // Darkness with the crypt's back wall lit by one candle.
    for (int y = 0; y < GAME_OVER_H; ++y)
        for (int x = 0; x < GAME_OVER_W; ++x) {
            const float d = std::hypot((float(x) - 120) / 90, (float(y) - 60) / 70);
            const float wall = (y % 12 == 0 || (x + (y / 12) * 11) % 22 == 0) ? 0.5f : 1.0f;
            c.set(x, y, ditheredShadeFromBlack(p.grey, std::max(0.0f, 0.35f - d * 0.3f) * wall, x, y));
        }
    // The candle on the right, the skull on a stone ledge in its light.
    fillRect(c, 20, 86, 160, 92, p.grey.at(4));
    fillRect(c, 20, 86, 160, 86, p.grey.at(8));
    fillRect(c, 20, 93, 160, 119, p.grey.at(1));
    litCapsule(c, 128, 84, 128, 66, 3.5f, 3.5f, p.parchment, 0.6f);
    litEllipse(c, 128, 60, 2.5f, 5.0f, p.red, 0.85f, 0.2f);
    litEllipse(c, 128, 61, 1.2f, 2.5f, p.red, 1.0f, 0.0f);
    for (int i = 0; i < 5; ++i) c.set(125 + i, 84 - (i % 2) * 3, p.parchment.at(7));
    const float sx = 80, sy = 64;
    litEllipse(c, sx, sy, 18, 16, p.parchment, 0.5f, 0.45f);
    litPolygon(c, {{sx - 11, sy + 8}, {sx + 11, sy + 8}, {sx + 9, sy + 22}, {sx - 9, sy + 22}}, p.parchment, 0.5f, 0.3f);
    fillEllipse(c, sx - 7, sy + 2, 4.5f, 5, solid(GAME_CONTOUR));
    fillEllipse(c, sx + 7, sy + 2, 4.5f, 5, solid(GAME_CONTOUR));
    fillPolygon(c, {{sx - 2, sy + 12}, {sx + 2, sy + 12}, {sx, sy + 7}}, solid(GAME_CONTOUR));
    for (int x = int(sx) - 8; x <= int(sx) + 8; x += 3) fillRect(c, x, int(sy) + 17, x, int(sy) + 21, p.parchment.at(1));
    fillRect(c, int(sx) - 9, int(sy) + 16, int(sx) + 9, int(sy) + 16, p.parchment.at(1));
    c.set(int(sx) - 8, int(sy) + 1, p.red.at(5));   // a last glint in the socket
    giltTitle(c, 0, GAME_OVER_W - 1, 8, "DAS ENDE", LetterSize::Large);
    LetterStyle s;
    s.colour = p.parchment.at(6);
    s.shadow = GAME_CONTOUR;
    drawLetteringCentred(c, 0, GAME_OVER_W - 1, 98, "EURE REISE ENDET HIER", s);
    drawLetteringCentred(c, 0, GAME_OVER_W - 1, 108, "IN DER TIEFE", s);
    return c;
}
