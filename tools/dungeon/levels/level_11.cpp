// Level 11: first content, rooms and corridors between its stairs.
#include "dungeon_levels.h"
#include "item_catalogue.h"

namespace dungeon {

LevelSource level11() {
    return {
        .level = 11,
        .map = R"(
##############################
##############################
##############################
##########.f...###############
##########....m###############
##########.....#######....####
##......##.....#######..^.####
##......####.#########....####
##.r....####.##########.######
##......####.##########.######
#####.######.##########.######
#####+######.##########.######
#####.######......#####.######
#####.######......x........###
#####...........m.........r###
#####.#################....###
##....w..##############.######
##.......##############.######
##.......##############.######
##..m.m..#####....#####=######
##############.v........######
##############....############
##############################
##############################
##############################
##############################
##############################
##############################
##############################
##############################
)",
        .legend = R"(
m floor
r floor
f floor
w floor
x floor
)",
        .monsters = {
            {.at = mark('m'), .hitPoints = 87, .missileType = 0, .spriteSet = 1, .ranged = 0},
            {.at = mark('r'), .hitPoints = 65, .missileType = 2, .spriteSet = 0, .ranged = 1},
        },
        .items = {
            {.number = 111, .at = mark('f'), .icon = icon::MEAT, .name = "TROCKENFLEISCH",
             .itemClass = item_class::FOOD, .value = 35},
            {.number = 112, .at = mark('w'), .icon = icon::FLASK_FULL, .name = "WASSERFLASCHE",
             .itemClass = item_class::WATER, .value = 4},
            {.number = 113, .at = mark('x'), .icon = icon::BATTLE_AXE, .name = "STREITAXT",
             .itemClass = item_class::WEAPON, .value = 11},
        },
        .events = {
        },
    };
}

}  // namespace dungeon
