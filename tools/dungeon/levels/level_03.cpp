// Level 3: first content, rooms and corridors between its stairs.
// Its stairs lead down to level 2 (v) and up to level 4 (^).
#include "dungeon_levels.h"
#include "item_catalogue.h"

namespace dungeon {

// The tables read best one row to a line.
// clang-format off
LevelSource level3() {
    return {
        .level = 3,
        .map = R"(
##############################
##############################
###....#######################
###..^...............+....####
###....####.#############.####
#########.......#########.####
#########.......#########.####
#########....O..#########.####
#########.......#########=####
###########..############.####
###########..############.####
###########..############.####
#####........############.####
#####........###########....##
#####f....w..###......##.v..##
#####................m##....##
#####.......####...a..########
########.##.####......########
########.##.##################
########.##.##################
########......################
########......#.......########
########..............########
#########.....#...m...########
#########.m...#....r..########
##############################
##############################
##############################
##############################
##############################
)",
        .legend = R"(
m floor             // melee monsters
r floor             // ranged monsters
f floor             // food
w floor             // a full water flask
a floor             // armour
)",
        .monsters = {
            {.at = mark('m'), .hitPoints = 39, .missileType = 0, .spriteSet = 1, .ranged = 0},
            {.at = mark('r'), .hitPoints = 29, .missileType = 1, .spriteSet = 0, .ranged = 1},
        },
        .items = {
            {.number = 31, .at = mark('f'), .icon = icon::MEAT, .name = "TROCKENFLEISCH",
             .itemClass = item_class::FOOD, .value = 35},
            {.number = 32, .at = mark('w'), .icon = icon::FLASK_FULL, .name = "WASSERFLASCHE",
             .itemClass = item_class::WATER, .value = 4},
            {.number = 33, .at = mark('a'), .icon = icon::BOOTS, .name = "STIEFEL",
             .itemClass = item_class::BOOTS, .value = 1},
        },
        .events = {
        },
    };
}
// clang-format on

}  // namespace dungeon
