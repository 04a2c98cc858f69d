// Level 15: first content, rooms and corridors between its stairs.
// Its stairs lead down to level 14 (v).
#include "dungeon_levels.h"
#include "item_catalogue.h"

namespace dungeon {

// The tables read best one row to a line.
// clang-format off
LevelSource level15() {
    return {
        .level = 15,
        .map = R"(
##############################
##############################
##############################
###....#######################
###.v..#######################
###....#######################
####.#########################
####.#########################
####.#########################
####.#########################
####.#########################
####.#########################
####.#########################
####=#########################
####.#########################
####.#########################
####+#########################
####.#########################
####m......###################
####........##################
#####.......##################
###########.##################
#########.....#...m.r.########
#########...m.#.......########
#########.......r..f.w########
###############..a....########
###############.m.....########
##############################
##############################
##############################
)",
        .legend = R"(
m floor             // melee monsters
r floor             // ranged monsters
f floor             // food
w floor             // a full water flask
a floor             // armour
)",
        .monsters = {
            {.at = mark('m'), .hitPoints = 135, .missileType = 0, .spriteSet = 1, .ranged = 0},
            {.at = mark('r'), .hitPoints = 101, .missileType = 3, .spriteSet = 0, .ranged = 1},
        },
        .items = {
            {.number = 151, .at = mark('f'), .icon = icon::MEAT, .name = "TROCKENFLEISCH",
             .itemClass = item_class::FOOD, .value = 35},
            {.number = 152, .at = mark('w'), .icon = icon::FLASK_FULL, .name = "WASSERFLASCHE",
             .itemClass = item_class::WATER, .value = 4},
            {.number = 153, .at = mark('a'), .icon = icon::MAIL_SHIRT, .name = "KETTENHEMD",
             .itemClass = item_class::ARMOUR, .value = 5},
        },
        .events = {
        },
    };
}
// clang-format on

}  // namespace dungeon
