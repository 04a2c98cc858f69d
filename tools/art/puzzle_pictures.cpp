// The two puzzles' pictures. "REXT1.PIC": the lock face (an iron door plate with three
// brass buttons under sun, moon and star), a brazier's flame in three frames, and the
// parts the game lays over the buttons: pressed, lit green (right), lit red (wrong).
// "RK001.PIC": the wire board, five terminals each side, the progress gauge and the exit.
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

// A round brass button in a 52 x 43 part at (x, y): state 0 up, 1 pressed, 2 right, 3 wrong.
void lockButton(Canvas& c, int x, int y, int state) {
    const ArtPalette& p = P();
    for (int yy = 0; yy < LOCK_PART_H; ++yy)
        for (int xx = 0; xx < LOCK_PART_W; ++xx) shadePixel(c, x + xx, y + yy, p.grey, 0.3f - 0.002f * float(yy));
    const float cx = float(x) + 26, cy = float(y) + 21.5f;
    fillEllipse(c, cx + 1, cy + 1, 20, 17, solid(GAME_CONTOUR));
    litEllipse(c, cx, cy, 20, 17, p.grey, 0.5f, 0.4f);   // the iron ring
    const Ramp& face = state == 2 ? p.green : state == 3 ? p.red : p.gold;
    const float base = state == 1 ? 0.32f : state == 2 ? 0.6f : state == 3 ? 0.45f : 0.55f;
    const float r = state == 1 ? 13.5f : 15.0f;
    litEllipse(c, cx + (state == 1 ? 1 : 0), cy + (state == 1 ? 1 : 0), r, r * 0.85f, face, base, state == 1 ? 0.2f : 0.5f);
    if (state >= 2) litEllipse(c, cx - 4, cy - 4, 4, 3, face, 0.95f, 0.1f);
}

void sign(Canvas& c, int k, float cx, float cy) {
    const ArtPalette& p = P();
    if (k == 0) {
        litEllipse(c, cx, cy, 5, 5, p.gold, 0.8f, 0.3f);
        for (int a = 0; a < 8; ++a) {
            const float t = float(a) * 0.785f;
            drawLine(c, int(cx + 7 * std::cos(t)), int(cy + 7 * std::sin(t)), int(cx + 9 * std::cos(t)), int(cy + 9 * std::sin(t)), p.gold.at(13));
        }
    } else if (k == 1) {
        fillEllipse(c, cx, cy, 7, 7, [&](int x, int y) {
            const float dx = float(x) + 0.5f - cx - 3, dy = float(y) + 0.5f - cy + 2;
            return dx * dx + dy * dy < 30 ? -1 : int(p.grey.at(14));
        });
    } else {
        for (int a = 0; a < 5; ++a) {
            const float t = float(a) * 1.2566f - 1.5708f, t2 = t + 0.6283f, t0 = t - 0.6283f;
            fillPolygon(c, {{cx + 8 * std::cos(t), cy + 8 * std::sin(t)}, {cx + 3 * std::cos(t2), cy + 3 * std::sin(t2)}, {cx, cy},
                            {cx + 3 * std::cos(t0), cy + 3 * std::sin(t0)}},
                        solid(p.sky.at(13)));
        }
    }
}

// Shown beside the lock face over the panel's title, the flame burns in a niche of the
// same stone, framed like the face, so the panel's logo is covered by a part of the
// lock's wall, not seen through the fire. Its last two rows stay clear (colour 0): the
// panel's subtitle begins on the row below the niche.
void brazierFrame(Canvas& c, int x0, int y0, int frame) {
    const ArtPalette& p = P();
    const float cx = float(x0) + 54.5f;
    constexpr int NICHE_ROWS = LOCK_FRAME_H - 2;
    const Rect wall{x0, y0, x0 + LOCK_FRAME_W - 1, y0 + NICHE_ROWS - 1};
    stoneWall(c, wall, 61, 0.22f);
    bevel(c, wall, 1, p.grey, true);
    // The niche: an arched recess, darkest at the back, warmed by the fire in it.
    for (int y = y0 + 3; y < y0 + NICHE_ROWS - 2; ++y)
        for (int x = x0 + 20; x < x0 + 90; ++x) {
            const float u = (float(x) + 0.5f - cx) / 35, v = (float(y - y0) - 16) / 16;
            if (std::fabs(u) > 1 || (v < 0 && u * u + v * v > 1)) continue;
            const float warmth = 0.22f * (1 - std::min(1.0f, std::hypot(u, (float(y - y0) - 34) / 30)));
            c.set(x, y, ditheredShade(p.red, 0.04f + warmth, x, y));
        }
    litPolygon(c, {{cx - 22, float(y0) + 30}, {cx + 22, float(y0) + 30}, {cx + 14, float(y0) + 42}, {cx - 14, float(y0) + 42}}, p.grey, 0.6f, 0.3f);
    for (int y = y0; y < y0 + 31; ++y)
        for (int x = x0 + 26; x < x0 + 84; ++x) {
            const float dx = (float(x) - cx) / 22, h = float(y0 + 31 - y) / 30;
            const float sway = 0.12f * std::sin(float(frame) * 2.1f + h * 5);
            const float n = fractalNoise(float(x) * 0.25f, float(y) * 0.2f - float(frame) * 2.3f, 2, 9);
            const float shape = 1 - std::fabs(dx - sway * h) * (1 + h * 1.6f) - h * h * 0.9f + (n - 0.5f) * 0.7f;
            if (shape <= 0) continue;
            c.set(x, y, ditheredShade(p.red, 0.45f + shape * 0.8f, x, y));
        }
}

}  // namespace

Canvas paintCombinationLock() {
    const ArtPalette& p = P();
    Canvas c;
    // The face: a riveted iron plate on the dungeon's stone.
    stoneWall(c, {0, 0, LOCK_FACE_W - 1, LOCK_FACE_H - 1}, 61, 0.22f);
    const Rect plate{8, 10, LOCK_FACE_W - 9, LOCK_FACE_H - 6};
    litPolygon(c, {{float(plate.x0), float(plate.y0)}, {float(plate.x1), float(plate.y0)}, {float(plate.x1), float(plate.y1)}, {float(plate.x0), float(plate.y1)}},
               p.grey, 0.42f, 0.28f);
    bevel(c, plate, 2, p.grey, true);
    for (int x = plate.x0 + 6; x < plate.x1; x += 16) {
        litEllipse(c, float(x), float(plate.y0 + 5), 1.8f, 1.8f, p.grey, 0.7f);
        litEllipse(c, float(x), float(plate.y1 - 5), 1.8f, 1.8f, p.grey, 0.7f);
    }
    giltTitle(c, plate.x0, plate.x1, 18, "DAS SCHLOß", LetterSize::Bold);
    LetterStyle s;
    s.colour = p.parchment.at(5);
    s.shadow = GAME_CONTOUR;
    drawLetteringCentred(c, plate.x0, plate.x1, 30, "DIE RECHTE FOLGE ÖFFNET", s);
    for (int k = 0; k < 3; ++k) {
        const int bx = LOCK_BUTTON_FACE_X[k];
        lockButton(c, bx, LOCK_BUTTON_FACE_Y, 0);
        sign(c, k, float(bx) + 26, float(LOCK_BUTTON_FACE_Y) + 21.5f);
        sign(c, k, float(bx) + 26, 52);
    }
    // The flame's frames, each in its niche.
    for (int f = 0; f < 3; ++f) brazierFrame(c, LOCK_FRAME_X, LOCK_FRAME_H * f, f);
    // The parts laid over the buttons.
    for (int state = 1; state <= 3; ++state) lockButton(c, LOCK_PART_W * (state - 1), LOCK_PART_Y, state);
    return c;
}

Canvas paintWireBoard() {
    const ArtPalette& p = P();
    Canvas c;
    stoneWall(c, {0, 0, 319, 119}, 37, 0.2f);
    oakPanel(c, {22, 50, 210, 118}, 41, 2);
    giltTitle(c, 22, 210, 56, "DIE VERBINDUNGEN", LetterSize::Bold);
    darkWell(c, {50, 68, 105, 117});   // where the wires run
    const uint8_t colours[5] = {GAME_OPTION_STATE, GAME_DIALOG_NUMBER, GAME_WIRE_RED, GAME_WIRE_BLUE, GAME_WIRE_VIOLET};
    for (int k = 0; k < 5; ++k) {
        const int y = 76 + 9 * k;
        litEllipse(c, 43.5f, float(y) + 0.5f, 4.5f, 3.8f, p.gold, 0.55f);       // left terminal
        fillRect(c, 36, y, 38, y + 1, colours[k]);                              // its colour tag
        litEllipse(c, 111.5f, float(y) + 0.5f, 5.5f, 3.8f, p.grey, 0.6f);       // right terminal
        fillEllipse(c, 111.5f, float(y) + 0.5f, 1.5f, 1.5f, solid(GAME_CONTOUR));
    }
    // What the wires drive: a sealed mechanism with the gauge and its dial.
    oakPanel(c, {216, 50, 318, 118}, 43, 2);
    giltTitle(c, 216, 318, 56, "KRAFT", LetterSize::Bold);
    fillRect(c, WIRE_PROGRESS.x0, WIRE_PROGRESS.y0, WIRE_PROGRESS.x1, WIRE_PROGRESS.y1, GAME_CONTOUR);
    for (int y = WIRE_PROGRESS.y0 + 1; y < WIRE_PROGRESS.y1; ++y)
        for (int x = WIRE_PROGRESS.x0 + 1; x < WIRE_PROGRESS.x1; ++x) shadePixel(c, x, y, p.parchment, 0.92f);
    for (int k = 0; k <= 5; ++k) fillRect(c, 227 + 10 * k, WIRE_PROGRESS.y0 - 3, 227 + 10 * k, WIRE_PROGRESS.y0 - 1, p.gold.at(13));
    ironButton(c, WIRE_EXIT);
    for (int d = -4; d <= 4; ++d) {
        c.set(305 + d, 105 + d, p.red.at(9));
        c.set(306 + d, 105 + d, p.red.at(9));
        c.set(305 + d, 105 - d, p.red.at(9));
        c.set(306 + d, 105 - d, p.red.at(9));
    }
    // Above, the door the mechanism opens, shut.
    litPolygon(c, {{96, 4}, {224, 4}, {224, 46}, {96, 46}}, p.grey, 0.3f, 0.2f);
    for (int x = 100; x < 222; x += 12) fillRect(c, x, 6, x + 1, 44, p.grey.at(2));
    return c;
}
