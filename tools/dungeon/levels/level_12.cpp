// Level 12: first content, rooms and corridors between its stairs.
// Its stairs lead down to level 11 (v) and up to level 13 (^).
#include "dungeon_levels.h"
#include "item_catalogue.h"

namespace dungeon {

// The tables read best one row to a line.
// clang-format off
LevelSource level12() {
    return {
        .level = 12,
        .map = R"(
##############################
##############################
##############################
##############################
##############################
#####.......##########....####
#####.......##########.v..####
#####..m.m..##########....####
#####.......#....######.######
#####...r...#a...######.######
########.####....######.######
########.####....######.######
########.####....######.######
###.......###..########.######
###............########.######
###..m.f..###.###..r....######
#############...........######
#############.###.......######
#############.######.##.######
###########.....####.##.######
###########.....####.##.######
###########.....####.##.######
####################.##.######
####################.##.######
###....#############.##.######
###..^..=.......+...m...######
###....#######################
##############################
##############################
##############################
)",
        .legend = R"(
m floor             // melee monsters
r floor             // ranged monsters
f floor             // food
a floor             // armour
)",
        .monsters = {
            {.at = mark('m'), .hitPoints = 99, .missileType = 0, .spriteSet = 0, .ranged = 0},
            {.at = mark('r'), .hitPoints = 74, .missileType = 3, .spriteSet = 1, .ranged = 1},
        },
        .items = {
            {.number = 121, .at = mark('f'), .icon = icon::BREAD, .name = "BROT",
             .itemClass = item_class::FOOD, .value = 25},
            {.number = 122, .at = mark('a'), .icon = icon::WOODEN_SHIELD, .name = "HOLZSCHILD",
             .itemClass = item_class::SHIELD, .value = 2},
        },
        .events = {
        },
    };
}
// clang-format on

}  // namespace dungeon
