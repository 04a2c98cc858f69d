// The interface pieces that every level's wall kit 2 carries beside its wall pieces (the
// game keeps the kit in buffer 2 and copies these from it): compass, arrow cursor,
// cooldown cover, bar background and bars, food and water bars, automap tiles. Their
// places are the game's; the wall pieces of the kit lie around them.
#pragma once

#include <vector>

#include "canvas.h"

namespace interface_kit {
constexpr int COMPASS_Y = 170, COMPASS_SIZE = 19, COMPASS_FACINGS = 4;   // facing f at x 19 (f - 1)
constexpr int CURSOR_X = 0, CURSOR_Y = 190, CURSOR_W = 11, CURSOR_H = 10;
constexpr int COOLDOWN_X = 300, COOLDOWN_Y = 59, COOLDOWN_W = 20, COOLDOWN_H = 32;
constexpr int BAR_BACKGROUND_X = 301, BAR_BACKGROUND_Y = 91, BAR_BACKGROUND_W = 13, BAR_BACKGROUND_H = 34;
constexpr int HIT_POINT_BAR_X = 314, HIT_POINT_BAR_Y = 143;
constexpr int MAGIC_BAR_X = 314, MAGIC_BAR_Y = 92;
constexpr int BAR_W = 5, BAR_H = 32;
// Where the bars stand inside their background (the game draws the background at the
// hit-point bar's x - 1 and the magic bar 6 pixels right of the hit-point bar).
constexpr int HIT_POINT_WELL_X = 1, MAGIC_WELL_X = 7, WELL_Y = 1;
constexpr int FOOD_BAR_X = 217, WATER_BAR_X = 269, SUPPLY_BAR_Y = 195, SUPPLY_BAR_W = 50, SUPPLY_BAR_H = 4;

// The automap's 6 x 6 tiles on row TILE_Y, by their x.
constexpr int TILE_Y = 194, TILE_SIZE = 6;
enum Tile : int {
    TILE_PARTY_WEST = 11, TILE_PARTY_NORTH = 17, TILE_PARTY_EAST = 23, TILE_PARTY_SOUTH = 29,
    TILE_OBJECT_EAST_FACE = 35,     // a wall object seen by a party facing west
    TILE_FLOOR = 41, TILE_WALL = 47,
    TILE_ODD_WALL = 53,             // low switches and the illusory wall
    TILE_DOOR = 59, TILE_MARKED = 77, TILE_PIT = 83, TILE_PLATE = 89,
    TILE_STAIRS_UP = 107, TILE_STAIRS_DOWN = 113,
    TILE_OBJECT_SOUTH_FACE = 119, TILE_PICTURE = 125,
    TILE_SWITCH_EAST_FACE = 137, TILE_SWITCH_SOUTH_FACE = 143, TILE_SWITCH_WEST_FACE = 149,
    TILE_SWITCH_NORTH_FACE = 155,
    TILE_OBJECT_WEST_FACE = 161, TILE_OBJECT_NORTH_FACE = 167,
    TILE_SIGHT_WALL = 173, TILE_SIGHT_OPEN = 179, TILE_SIGHT_ILLUSORY = 185, TILE_SIGHT_MONSTER = 191,
};
}  // namespace interface_kit

struct PieceArea {
    const char* what;
    int x, y, w, h;
};
// Every interface piece's rectangle in kit 2.
std::vector<PieceArea> interfacePieceAreas();

// Paints the interface pieces into a kit-2 canvas; everything outside them is left as it is.
void paintInterfacePieces(Canvas& kit2);

// The compass's brass dial with its four marks and no needle, COMPASS_SIZE square at
// (x0, y0): the socket of the game screen shows it wherever the game leaves the needle out.
void paintCompassDial(Canvas& c, int x0, int y0);
