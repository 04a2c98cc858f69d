// Level 5: the start: the party wakes on cell 338 facing north.
#include "dungeon_levels.h"
#include "item_catalogue.h"

namespace dungeon {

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
m floor
f floor
w floor
x floor
a floor
F fountain north
s switch north
h wall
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

}  // namespace dungeon
