// Level 11: first content, rooms and corridors between its stairs.
// Its stairs lead down to level 10 (v) and up to level 12 (^).
#include "dungeon_levels.h"
#include "item_catalogue.h"

namespace dungeon {

// The tables read best one row to a line.
// clang-format off
LevelSource level11() {
    return {
        .level = 11,
        .map = R"(
##############################
##############################
##############################
##########.f...###############
##########....m###############
##########.....#######....####
##......##.....#######..^.####
##......####.#########....####
##.r....####.##########.######
##......####.##########.######
#####.######.##########.######
#####+######.##########.######
#####.######......#####.######
#####.######......x........###
#####...........m.........r###
#####.#################....###
##....w..##############.######
##.......##############.######
##.......##############.######
##..m.m..#####....#####=######
##############.v........######
##############....############
##############################
##############################
##############################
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
x floor             // a weapon
)",
        .monsters = {
            {.at = mark('m'), .hitPoints = 87, .missileType = 0, .spriteSet = 1, .ranged = 0},
            {.at = mark('r'), .hitPoints = 65, .missileType = 2, .spriteSet = 0, .ranged = 1},
        },
        .items = {
            {.number = 111, .at = mark('f'), .icon = icon::MEAT, .name = "TROCKENFLEISCH",
             .itemClass = item_class::FOOD, .value = 35},
            {.number = 112, .at = mark('w'), .icon = icon::FLASK_FULL, .name = "WASSERFLASCHE",
             .itemClass = item_class::WATER, .value = 4},
            {.number = 113, .at = mark('x'), .icon = icon::BATTLE_AXE, .name = "STREITAXT",
             .itemClass = item_class::WEAPON, .value = 11},
        },
        .events = {
        },
    };
}
// clang-format on

}  // namespace dungeon
