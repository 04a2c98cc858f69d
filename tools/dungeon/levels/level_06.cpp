// Level 6: first content, rooms and corridors between its stairs.
// Its stairs lead down to level 5 (v) and up to level 7 (^).
#include "dungeon_levels.h"
#include "item_catalogue.h"

namespace dungeon {

// The tables read best one row to a line.
// clang-format off
LevelSource level6() {
    return {
        .level = 6,
        .map = R"(
##############################
##############################
##############################
#############....#############
##########....v..#############
##########.##....#############
##########.###################
##########.###################
########.m...#################
########...........d....######
########....r##########.######
########..m..##########.######
##########.############.######
##########.############.######
##########........#####.######
##########..........=...######
##########...m....#####.######
##########.f......#####.######
##########.###.########.######
##########.###.########.######
##########.###.########.######
##########.###.########.######
##########.###.########.######
#########....#.########.######
#########..^...#####.....h.###
#########....#######......p###
####################.....a.###
####################.......###
##############################
##############################
)",
        .legend = R"(
m floor             // melee monsters
r floor             // ranged monsters
f floor             // food
a floor             // armour
h floor             // a potion
d door              // the door the plate works
p plate             // the plate that works the door
)",
        .monsters = {
            {.at = mark('m'), .hitPoints = 27, .missileType = 0, .spriteSet = 0, .ranged = 0},
            {.at = mark('r'), .hitPoints = 20, .missileType = 1, .spriteSet = 1, .ranged = 1},
        },
        .items = {
            {.number = 61, .at = mark('f'), .icon = icon::CHEESE, .name = "KAESE",
             .itemClass = item_class::FOOD, .value = 20},
            {.number = 62, .at = mark('a'), .icon = icon::LEATHER_JERKIN, .name = "LEDERWAMS",
             .itemClass = item_class::ARMOUR, .value = 2},
            {.number = 63, .at = mark('h'), .icon = icon::ANTIDOTE, .name = "GEGENGIFT",
             .itemClass = item_class::ANTIDOTE, .value = 0},
        },
        .events = {
            // The plate opens (or shuts) the door.
            {.at = mark('p'), .kind = EVENT_DOORS, .p = {3, mark('d')}},
        },
    };
}
// clang-format on

}  // namespace dungeon
