// Level 8: first content, rooms and corridors between its stairs.
// Its stairs lead down to level 7 (v) and up to level 9 (^).
#include "dungeon_levels.h"
#include "item_catalogue.h"

namespace dungeon {

// The tables read best one row to a line.
// clang-format off
LevelSource level8() {
    return {
        .level = 8,
        .map = R"(
##############################
##############################
##############################
##############################
##############################
##############################
##############################
##############################
#############.r.a..###########
#############.............####
#############......######.####
##....#########.#########.####
##.v..#########.#########.####
##....#########.#########.####
###.###########.#########.####
###.###########.#######.m...##
###.##......................##
###.##.########.#######.t...##
###.......#####.##############
###.m.....#####.##############
###..f.u.m#####.##############
###.......#####.##############
###.###########.##############
###.###########.##############
###.###########.##############
###.###########.#######....###
###.....+....=...........^.###
#######################....###
##############################
##############################
)",
        .legend = R"(
m floor             // melee monsters
r floor             // ranged monsters
f floor             // food
a floor             // armour
t arrival-event     // the teleport
u floor             // where the teleport lands
)",
        .monsters = {
            {.at = mark('m'), .hitPoints = 51, .missileType = 0, .spriteSet = 0, .ranged = 0},
            {.at = mark('r'), .hitPoints = 38, .missileType = 1, .spriteSet = 1, .ranged = 1},
        },
        .items = {
            {.number = 81, .at = mark('f'), .icon = icon::BREAD, .name = "BROT",
             .itemClass = item_class::FOOD, .value = 25},
            {.number = 82, .at = mark('a'), .icon = icon::GLOVES, .name = "HANDSCHUHE",
             .itemClass = item_class::GLOVES, .value = 1},
        },
        .events = {
            // A quiet pull to the other end of the level.
            {.at = mark('t'), .kind = EVENT_TELEPORT, .p = {mark('u'), 0, 1}},
        },
    };
}
// clang-format on

}  // namespace dungeon
