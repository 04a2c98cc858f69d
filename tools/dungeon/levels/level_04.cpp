// Level 4: first content, rooms and corridors between its stairs.
// Its stairs lead down to level 3 (v) and up to level 5 (^).
#include "dungeon_levels.h"
#include "item_catalogue.h"

namespace dungeon {

// The tables read best one row to a line.
// clang-format off
LevelSource level4() {
    return {
        .level = 4,
        .map = R"(
##############################
##############################
###....#######################
###.v..#######################
###....#######################
####.#########################
####.#########################
####.#########################
####.###############....######
####.#...........=......######
####.#.#############....######
####.#.###############.#######
####.#.###############.#######
####.#.############.......####
####.#.######.............####
####.#.######.#####..x....####
####.#.######.################
####.#.######.################
####.#.######.################
####.#.######.################
####.#.######.################
####.#.######.################
####.#+###.......#############
####...m.#m.h....###....######
####.e........f.......^.######
#####.r..#.....m.###....######
##########.......#############
##############################
##############################
##############################
)",
        .legend = R"(
m floor             // melee monsters
r floor             // ranged monsters
f floor             // food
x floor             // a weapon
h floor             // a potion
e arrival-event     // the sound
)",
        .monsters = {
            {.at = mark('m'), .hitPoints = 27, .missileType = 0, .spriteSet = 0, .ranged = 0},
            {.at = mark('r'), .hitPoints = 20, .missileType = 1, .spriteSet = 1, .ranged = 1},
        },
        .items = {
            {.number = 41, .at = mark('f'), .icon = icon::BREAD, .name = "BROT",
             .itemClass = item_class::FOOD, .value = 25},
            {.number = 42, .at = mark('x'), .icon = icon::SHORT_SWORD, .name = "KURZSCHWERT",
             .itemClass = item_class::WEAPON, .value = 5},
            {.number = 43, .at = mark('h'), .icon = icon::HEALING_POTION, .name = "HEILTRANK",
             .itemClass = item_class::HEALING_POTION, .value = 0},
        },
        .events = {
            // A sound as the party first comes into the hall; once.
            {.at = mark('e'), .kind = EVENT_SOUND, .p = {0, 0, 1, 1}},
        },
    };
}
// clang-format on

}  // namespace dungeon
