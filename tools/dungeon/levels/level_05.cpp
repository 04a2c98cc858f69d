// Level 5: the start: the party wakes on cell 338 facing north.
// Its stairs lead down to level 4 (v) and up to level 6 (^).
#include "dungeon_levels.h"
#include "item_catalogue.h"

namespace dungeon {

// The tables read best one row to a line.
// clang-format off
LevelSource level5() {
    return {
        .level = 5,
        .map = R"(
##############################
##############################
##############################
####F########....#############
###............^.####.....####
###.####..m.......=..m....####
###.####.####..######.....####
###.####.####..###############
###.####.####..###############
###.####.####..###############
###.####.####..###############
###.####.####..#######s#######
###.#########..####......#####
###.####....f............#####
##....##.##......##.w....#####
##...............##......#####
##....##.##......####h########
########.#####.######a########
########.#####.###############
########.#####.###############
########+#####.###############
######.....###.###############
######.....###.###############
######.....###.#####....######
######.x.............v..######
####################....######
##############################
##############################
##############################
##############################
)",
        .legend = R"(
m floor             // melee monsters
f floor             // food
w floor             // a full water flask
x floor             // a weapon
a floor             // a helmet in the niche
F fountain north    // refills flasks
s switch north      // opens the niche
h wall              // the wall the switch opens
)",
        .monsters = {
            {.at = mark('m'), .hitPoints = 15, .missileType = 0, .spriteSet = 1, .ranged = 0},
        },
        .items = {
            {.number = 51, .at = mark('f'), .icon = icon::APPLE, .name = "APFEL",
             .itemClass = item_class::FOOD, .value = 15},
            {.number = 52, .at = mark('w'), .icon = icon::FLASK_FULL, .name = "WASSERFLASCHE",
             .itemClass = item_class::WATER, .value = 4},
            {.number = 53, .at = mark('x'), .icon = icon::DAGGER, .name = "DOLCH",
             .itemClass = item_class::WEAPON, .value = 3},
            {.number = 54, .at = mark('a'), .icon = icon::LEATHER_HELMET, .name = "LEDERHELM",
             .itemClass = item_class::HELMET, .value = 1},
        },
        .events = {
            // The switch in the north wall of the east hall opens (and closes again) the
            // wall to the niche with the helmet.
            {.at = mark('s'), .kind = EVENT_TOGGLE_CELL, .p = {mark('h'), cell::WALL, cell::FLOOR}},
        },
    };
}
// clang-format on

}  // namespace dungeon
