// Level 2: first content, rooms and corridors between its stairs.
// Its stairs lead down to level 1 (v) and up to level 3 (^).
#include "dungeon_levels.h"
#include "item_catalogue.h"

namespace dungeon {

// The tables read best one row to a line.
// clang-format off
LevelSource level2() {
    return {
        .level = 2,
        .map = R"(
##############################
##############################
##############################
##############################
##############################
##############################
##########F###################
#########.....################
#########.....################
#########....m####.....#######
###.....#..............#######
###.....#.....####.....#######
###.....############.#########
#####.##############.###....##
#####...........=.........^.##
#####.##############.###....##
#####.############.....##.####
#####+############.....##.####
#####.############.....##.####
#####.############.f...##.####
#####.############.....##.####
#####.##############.####.####
#####.##############.####.####
#####.##############....x...##
###........m.............m..##
###.v....r..................##
###....##############.......##
##############################
##############################
##############################
)",
        .legend = R"(
m floor             // melee monsters
r floor             // ranged monsters
f floor             // food
x floor             // a weapon
F fountain north    // refills flasks
)",
        .monsters = {
            {.at = mark('m'), .hitPoints = 51, .missileType = 0, .spriteSet = 0, .ranged = 0},
            {.at = mark('r'), .hitPoints = 38, .missileType = 1, .spriteSet = 1, .ranged = 1},
        },
        .items = {
            {.number = 21, .at = mark('f'), .icon = icon::CHEESE, .name = "KAESE",
             .itemClass = item_class::FOOD, .value = 20},
            {.number = 22, .at = mark('x'), .icon = icon::BATTLE_AXE, .name = "STREITAXT",
             .itemClass = item_class::WEAPON, .value = 11},
        },
        .events = {
        },
    };
}
// clang-format on

}  // namespace dungeon
