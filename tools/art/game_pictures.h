// The game's pictures before they are written: the portrait sheets ("CHARA0.PIC" ..
// "CHARA5.PIC"), the decor kits ("RKIT0.QXP" and the lettered ones), the wall kit pairs
// of every level's letter, the floor pictures, the view's sprites and their sprite pages,
// with the places the game copies from.
#pragma once

#include <string>
#include <vector>

#include "canvas.h"
#include "palettes.h"
#include "sprite_page.h"
#include "wall_looks.h"

// A portrait sheet: face frame f is the 31 x 32 block at (32 f, 0); the spell icons lie
// below, icon s the 20 x 16 block at (20 s, 32).
constexpr int PORTRAIT_PEOPLE = 6;
constexpr int PORTRAIT_FRAMES = 9;
constexpr int PORTRAIT_FRAME_STEP = 32, PORTRAIT_FACE_W = 31, PORTRAIT_FACE_H = 32;
constexpr int SPELL_ICON_COUNT = 16, SPELL_ICON_W = 20, SPELL_ICON_H = 16, SPELL_ICON_ROW = 32;

constexpr int PORTRAIT_RESTING_FRAME = 1;   // awake, at ease

// Paints person 0..5's nine face frames into the top band of sheet.
void paintPortraitFaces(Canvas& sheet, int person);
// Person 0..5's resting face at (x, 0) under another program's palette: creator's strip
// shows the same six people the game's sheets do.
void paintRestingFace(Canvas& canvas, int x, int person, const ArtPalette& palette);
// Paints the sixteen spell icons (0: no spell) into the band at SPELL_ICON_ROW.
void paintSpellIcons(Canvas& sheet);
Canvas paintPortraitSheet(int person);

// What the view's background shows behind the walls: its floor and its ceiling.
struct ViewBackground {
    FloorPattern floor = FloorPattern::Flagstones;
    CeilingStyle ceiling = CeilingStyle::Beams;
};
// The game screen's background with the party panel, the buttons and the inventory bar.
Canvas paintDecorKit(const ViewBackground& background = {});
// The view's background (ceiling and floor) inside the decor kit.
void paintViewBackground(Canvas& decorKit, const ViewBackground& background);
// A floor picture: the lower 176 x 60 of the view from row FLOOR_PAGE_ROW, the floor
// half a cell on.
constexpr int FLOOR_PAGE_ROW = 60;
std::vector<uint8_t> paintFloorPage(FloorPattern floor);

// A wall kit (1 or 2) of a theme: its wall pieces and, in kit 2, the interface pieces.
Canvas paintWallKit(int kit, WallTheme theme = WallTheme::Stone, const KitFittings& fittings = {});
void paintWallPieces(Canvas& kit, int kitNumber, WallTheme theme, const KitFittings& fittings = {});

struct GamePicture {
    std::string fileName;
    Canvas canvas;
    bool raw;   // ".PIC" without palette; otherwise ".QXP" with the game palette of `theme`
    WallTheme theme = WallTheme::Stone;
};
// Every picture file of the game that our art paints, in the order they are written.
std::vector<GamePicture> gamePictures();

// The game's sprite pages (".PEM"), written beside the pictures.
struct GameSpritePage {
    std::string fileName;
    std::vector<Sprite> sprites;
};
std::vector<GameSpritePage> gameSpritePages();
struct FloorPicture {
    std::string fileName;   // "RPGB0.PEM" .. "RPGB2.PEM"
    std::vector<uint8_t> pixels;
};
std::vector<FloorPicture> floorPictures();
