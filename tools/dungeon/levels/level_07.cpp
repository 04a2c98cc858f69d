// Level 7: first content, rooms and corridors between its stairs.
// Its stairs lead down to level 6 (v) and up to level 8 (^).
#include "dungeon_levels.h"
#include "item_catalogue.h"

namespace dungeon {

// The tables read best one row to a line.
// clang-format off
LevelSource level7() {
    return {
        .level = 7,
        .map = R"(
##############################
##############################
##############################
##...m.##.......##############
##..m..##.......##############
##..............##############
##.....##.......##############
##.....##....f..##############
###.w#########################
###..#########################
###..#########################
##....########################
##..^...+..########....#######
##....####.########....#######
####.#####.####........#######
####.#####=####.###r...#######
####.#####.####.###....#######
####.#####.####.####.#########
####.#####.##..m...#.#########
####.#####.##....x.#.#########
####.#####.##......#.#########
####.#####.##......#.#########
####.#####.#########.......###
####.####....#######.......###
####......v..............O.###
#########....#######.......###
####################.......###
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
            {.at = mark('m'), .hitPoints = 39, .missileType = 0, .spriteSet = 1, .ranged = 0},
            {.at = mark('r'), .hitPoints = 29, .missileType = 1, .spriteSet = 0, .ranged = 1},
        },
        .items = {
            {.number = 71, .at = mark('f'), .icon = icon::MEAT, .name = "TROCKENFLEISCH",
             .itemClass = item_class::FOOD, .value = 35},
            {.number = 72, .at = mark('w'), .icon = icon::FLASK_FULL, .name = "WASSERFLASCHE",
             .itemClass = item_class::WATER, .value = 4},
            {.number = 73, .at = mark('x'), .icon = icon::BROAD_SWORD, .name = "BREITSCHWERT",
             .itemClass = item_class::WEAPON, .value = 8},
        },
        .events = {
        },
    };
}
// clang-format on

}  // namespace dungeon
