// Level 1: first content, rooms and corridors between its stairs.
// Its stairs lead down to level 0 (v) and up to level 2 (^).
#include "dungeon_levels.h"
#include "item_catalogue.h"

namespace dungeon {

// The tables read best one row to a line.
// clang-format off
LevelSource level1() {
    return {
        .level = 1,
        .map = R"(
##############################
##############################
#######################....###
####.................=..v..###
####.##################....###
####.#########################
####.#########################
####.#########################
####.#########################
####.#########################
####.#########################
####.##..m..##################
####.##....f##################
####....a...##################
####.##....m##################
####.##...w.##################
####.####.##########....######
####.####.##########.m..######
####.####.##########....######
####.####.##########r...######
####.####.##########....######
####.####.###########.########
####.###....#########.########
####.###....+.........########
###....#.m..##################
###..^.#######################
###....#######################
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
            {.at = mark('m'), .hitPoints = 63, .missileType = 0, .spriteSet = 1, .ranged = 0},
            {.at = mark('r'), .hitPoints = 47, .missileType = 2, .spriteSet = 0, .ranged = 1},
        },
        .items = {
            {.number = 11, .at = mark('f'), .icon = icon::APPLE, .name = "APFEL",
             .itemClass = item_class::FOOD, .value = 15},
            {.number = 12, .at = mark('w'), .icon = icon::FLASK_FULL, .name = "WASSERFLASCHE",
             .itemClass = item_class::WATER, .value = 4},
            {.number = 13, .at = mark('a'), .icon = icon::MAIL_SHIRT, .name = "KETTENHEMD",
             .itemClass = item_class::ARMOUR, .value = 5},
        },
        .events = {
        },
    };
}
// clang-format on

}  // namespace dungeon
