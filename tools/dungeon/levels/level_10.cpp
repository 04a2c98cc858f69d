// Level 10: first content, rooms and corridors between its stairs.
// Its stairs lead down to level 9 (v) and up to level 11 (^).
#include "dungeon_levels.h"
#include "item_catalogue.h"

namespace dungeon {

// The tables read best one row to a line.
// clang-format off
LevelSource level10() {
    return {
        .level = 10,
        .map = R"(
##############################
##############################
#########....#################
#########.v..#################
#########....#################
##########.###################
########...f..################
########....m.################
###..=..............##########
###.####r.....####....########
###.####....r.####....########
###.######.#######....########
###.######+#######....########
###.######.########.##########
###.######.########.##########
###.######.########.##########
###.######.########.##########
##....####.########.##########
##....#..m.########.##########
##................#.##########
##...m#....O....^...##########
##..m.#....###....############
#######.h..###################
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
h floor             // a potion
)",
        .monsters = {
            {.at = mark('m'), .hitPoints = 75, .missileType = 0, .spriteSet = 0, .ranged = 0},
            {.at = mark('r'), .hitPoints = 56, .missileType = 2, .spriteSet = 1, .ranged = 1},
        },
        .items = {
            {.number = 101, .at = mark('f'), .icon = icon::CHEESE, .name = "KAESE",
             .itemClass = item_class::FOOD, .value = 20},
            {.number = 102, .at = mark('h'), .icon = icon::MAGIC_POTION, .name = "ZAUBERTRANK",
             .itemClass = item_class::MAGIC_POTION, .value = 0},
        },
        .events = {
        },
    };
}
// clang-format on

}  // namespace dungeon
