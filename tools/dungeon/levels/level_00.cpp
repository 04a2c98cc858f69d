// Level 0: the bottom of the dungeon, where the crown lies.
// Its stairs lead up to level 1 (^).
#include "dungeon_levels.h"
#include "item_catalogue.h"

namespace dungeon {

// The tables read best one row to a line.
// clang-format off
LevelSource level0() {
    return {
        .level = 0,
        .map = R"(
##############################
##############################
#######################....###
#######################..^.###
#######################....###
########################.#####
########################.#####
###################.......####
##############............####
##############.####....m..####
##############.####.####.#####
##############.####.####.#####
##############.####.####.#####
##############.####.####.#####
#############....##.####+#####
#############....##.####.#####
#############m...........#####
#############...f##.##########
#############....##.##########
#######.h.q.#######.##########
#######.....#######.##########
#######.....#######.##########
#######..m..#######.##########
#########.#######......#######
#########........r.m.r.#######
#################......#######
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
q floor             // the quest item
)",
        .monsters = {
            {.at = mark('m'), .hitPoints = 75, .missileType = 0, .spriteSet = 0, .ranged = 0},
            {.at = mark('r'), .hitPoints = 56, .missileType = 2, .spriteSet = 1, .ranged = 1},
        },
        .items = {
            {.number = 1, .at = mark('f'), .icon = icon::BREAD, .name = "BROT",
             .itemClass = item_class::FOOD, .value = 25},
            {.number = 2, .at = mark('h'), .icon = icon::HEALING_POTION, .name = "HEILTRANK",
             .itemClass = item_class::HEALING_POTION, .value = 0},
            {.number = 215, .at = mark('q'), .icon = icon::CROWN, .name = "DIE KRONE DER TIEFE",
             .itemClass = item_class::NONE, .value = 0},
        },
        .events = {
        },
    };
}
// clang-format on

}  // namespace dungeon
