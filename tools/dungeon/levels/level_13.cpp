// Level 13: first content, rooms and corridors between its stairs.
// Its stairs lead down to level 12 (v) and up to level 14 (^).
#include "dungeon_levels.h"
#include "item_catalogue.h"

namespace dungeon {

// The tables read best one row to a line.
// clang-format off
LevelSource level13() {
    return {
        .level = 13,
        .map = R"(
##############################
##############################
##############################
##############################
#################F############
################......########
################.w....########
################.....r########
################..m...########
################.f.m..########
##################.#.#########
##################.#.#########
##################+#.#########
##################.#.....#####
##################.#...^.#####
##################.#.....#####
##################.#=#.#######
#######......#####.#.#.#######
#######......#####.#.#.#######
#######...............r.######
#######......#####.m....######
#######.m....#####..O...######
####################.#.#######
####################.#.#######
###....#############......####
###.v.....................####
###....##############.....####
#####################.....####
##############################
##############################
)",
        .legend = R"(
m floor             // melee monsters
r floor             // ranged monsters
f floor             // food
w floor             // a full water flask
F fountain north    // refills flasks
)",
        .monsters = {
            {.at = mark('m'), .hitPoints = 111, .missileType = 0, .spriteSet = 1, .ranged = 0},
            {.at = mark('r'), .hitPoints = 83, .missileType = 3, .spriteSet = 0, .ranged = 1},
        },
        .items = {
            {.number = 131, .at = mark('f'), .icon = icon::APPLE, .name = "APFEL",
             .itemClass = item_class::FOOD, .value = 15},
            {.number = 132, .at = mark('w'), .icon = icon::FLASK_FULL, .name = "WASSERFLASCHE",
             .itemClass = item_class::WATER, .value = 4},
        },
        .events = {
        },
    };
}
// clang-format on

}  // namespace dungeon
