// Level 9: first content, rooms and corridors between its stairs.
// Its stairs lead down to level 8 (v) and up to level 10 (^).
#include "dungeon_levels.h"
#include "item_catalogue.h"

namespace dungeon {

// The tables read best one row to a line.
// clang-format off
LevelSource level9() {
    return {
        .level = 9,
        .map = R"(
##############################
##############################
#########....#F###############
#########..^......=......#####
#########....###########.#####
##########.#############.#####
##########.#############.#####
##########.#############.#####
##########.#############.#####
##########+#############.#####
##########.#############.#####
##########.#############.#####
##########.#############.#####
#####..m....############.#####
#####m......############.#####
#####..r........########.#####
#####.......###.########.#####
#####.f...m.###.########.#####
##########.####.########.#####
##########.####.#####.......##
##########..................##
#############a..w.###....m..##
#############.....######.#####
#############............#####
#############.....######.#####
#############.....#####....###
#######################.v..###
#######################....###
##############################
##############################
)",
        .legend = R"(
m floor             // melee monsters
r floor             // ranged monsters
f floor             // food
w floor             // a full water flask
a floor             // armour
F fountain north    // refills flasks
)",
        .monsters = {
            {.at = mark('m'), .hitPoints = 63, .missileType = 0, .spriteSet = 1, .ranged = 0},
            {.at = mark('r'), .hitPoints = 47, .missileType = 2, .spriteSet = 0, .ranged = 1},
        },
        .items = {
            {.number = 91, .at = mark('f'), .icon = icon::APPLE, .name = "APFEL",
             .itemClass = item_class::FOOD, .value = 15},
            {.number = 92, .at = mark('w'), .icon = icon::FLASK_FULL, .name = "WASSERFLASCHE",
             .itemClass = item_class::WATER, .value = 4},
            {.number = 93, .at = mark('a'), .icon = icon::IRON_HELMET, .name = "EISENHELM",
             .itemClass = item_class::HELMET, .value = 3},
        },
        .events = {
        },
    };
}
// clang-format on

}  // namespace dungeon
