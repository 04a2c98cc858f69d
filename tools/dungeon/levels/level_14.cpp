// Level 14: first content, rooms and corridors between its stairs.
// Its stairs lead down to level 13 (v) and up to level 15 (^).
#include "dungeon_levels.h"
#include "item_catalogue.h"

namespace dungeon {

// The tables read best one row to a line.
// clang-format off
LevelSource level14() {
    return {
        .level = 14,
        .map = R"(
##############################
##############################
##############################
###....#######################
###..^.#######################
###....#######################
####.#########################
####.#########################
####.#########################
####..x..m.###################
####.......###################
####......m...........########
####.....r.##########.########
####.......##########....#####
####..................v..#####
####.###.############....#####
####.###.############.########
####.#.....##########.########
####.#.....##########.########
####.#.f...##########.########
####.#.....########....m.#####
####....m..=..+.......r..#####
###################......#####
###################......#####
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
x floor             // a weapon
)",
        .monsters = {
            {.at = mark('m'), .hitPoints = 123, .missileType = 0, .spriteSet = 0, .ranged = 0},
            {.at = mark('r'), .hitPoints = 92, .missileType = 3, .spriteSet = 1, .ranged = 1},
        },
        .items = {
            {.number = 141, .at = mark('f'), .icon = icon::CHEESE, .name = "KAESE",
             .itemClass = item_class::FOOD, .value = 20},
            {.number = 142, .at = mark('x'), .icon = icon::BROAD_SWORD, .name = "BREITSCHWERT",
             .itemClass = item_class::WEAPON, .value = 8},
        },
        .events = {
        },
    };
}
// clang-format on

}  // namespace dungeon
