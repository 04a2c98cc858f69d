// Level 7: the guard halls of the old kings, above the rune temple. Orcs and trolls hold
// the great hall; the captain's journal tells of the wall he had shut and of Hagen the
// merchant lost above; a map of the halls is carved in the hall's north wall. A plate
// fires a bolt down the south corridor, a false wall hides the guards' store.
//
// The road: arrive from level 6 on 731 (the stairs down, v, at 730); east along row 24 to
// 738, north up column 18 over the plate 648 (a bolt from 498) into the hall; east through
// the door 412 into the captain's room; the switch 325 on its north wall opens the wall
// 253; back through the hall to 313, north through 253 to the stair room, 104, and east
// onto the stairs up (^) at 105 to level 8. Aside: the lantern at 357 (Hagen's wish on
// level 8), the journal 418, the map 309, the store behind the false wall 393 (the mace
// in the chest 391), the boots at 608 past the sick corpse 578; the rune circle 455 in
// the hall carries the party into the captain's room (356), the one at 474 there up to
// the stair room (102).
#include "art/item_icon_table.h"
#include "dungeon_levels.h"
#include "item_catalogue.h"
#include "level_texts.h"

namespace dungeon {

namespace {

constexpr int OLD_MAP = 5;  // "RE5.QXB"
constexpr int BOLT = 2;
// The old works' circles: the party to 356 facing south, and to 102 facing south.
constexpr int TO_CAPTAINS_ROOM = 10, TO_STAIR_ROOM = 11;

}  // namespace

// The tables read best one row to a line.
// clang-format off
LevelSource level7() {
    using namespace text7;
    return {
        .level = 7,
        .map = R"(
##############################
##############################
##......###......#############
##.m.k..###..t.^.#############
##....m.###......#############
##...p..#####.################
##n.....#####.################
####.########.################
####.########g################
####.########.################
####.####M###.#########..s..##
####.....a....m.....r.#....l##
#..#..#..#..#..#..#...#.T...##
#c.%.......m.....t....+.....J#
#..#..#..#..#..#..#...#.....##
####.C.r.....t........#.Q..y##
########.#########B####h....##
########.#########.###########
########D#########.###########
########f#########.###########
##################.###########
###w.....#########P###########
##.................###########
###...O..#########.###########
###......#v.e......###########
###x.....#####################
##############################
##############################
##############################
##############################
)",
        .legend = R"(
e arrival-event     // the halls' welcome, once
a arrival-event     // the map's hint, once
M wall-object north // the old map
P plate             // fires the bolt
B floor             // where the bolt starts
c object            // the guards' chest: the mace
n object            // a guard's chest: a needle trap
p poison-trap       // a rotten bed
D disease-trap      // a guard dead of the fever
J wall-object-b east // the captain's journal
s switch north      // opens the wall to the stairs
g wall              // the wall the switch opens
m floor             // orcs
r floor             // orc archers
t floor             // trolls
T floor             // a troll that throws rocks
k floor             // food
f floor             // iron boots
l floor             // the lantern
y floor             // a scroll
h floor             // a potion
w floor             // a full water flask
x floor             // a potion
C arrival-event     // a rune circle: into the captain's room
Q arrival-event     // a rune circle: up to the stair room
)",
        .monsters = {
            {.at = mark('m'), .hitPoints = 38, .missileType = 0, .spriteSet = 0, .ranged = 0},
            {.at = mark('r'), .hitPoints = 29, .missileType = 1, .spriteSet = 0, .ranged = 1},
            {.at = mark('t'), .hitPoints = 46, .missileType = 0, .spriteSet = 1, .ranged = 0},
            {.at = mark('T'), .hitPoints = 40, .missileType = 2, .spriteSet = 1, .ranged = 1},
        },
        .items = {
            // In the guards' chest until the party takes it.
            {.number = 71, .at = nowhere(), .icon = item_icon::MACE, .name = "STREITKOLBEN",
             .itemClass = item_class::WEAPON, .value = 9},
            {.number = 72, .at = mark('k'), .icon = icon::MEAT, .name = "TROCKENFLEISCH",
             .itemClass = item_class::FOOD, .value = 35},
            {.number = 74, .at = mark('f'), .icon = item_icon::IRON_BOOTS, .name = "EISENSTIEFEL",
             .itemClass = item_class::BOOTS, .value = 3},
            {.number = 75, .at = mark('l'), .icon = item_icon::LANTERN, .name = "LATERNE",
             .itemClass = item_class::NONE, .value = 0},
            {.number = 76, .at = mark('y'), .icon = icon::scrollOfSpell(4), .name = "SPRUCHROLLE",
             .itemClass = item_class::SCROLL, .value = 4},
            {.number = 77, .at = mark('h'), .icon = icon::MAGIC_POTION, .name = "ZAUBERTRANK",
             .itemClass = item_class::MAGIC_POTION, .value = 0},
            {.number = 78, .at = mark('w'), .icon = icon::FLASK_FULL, .name = "WASSERFLASCHE",
             .itemClass = item_class::WATER, .value = 4},
            {.number = 79, .at = mark('x'), .icon = icon::HEALING_POTION, .name = "HEILTRANK",
             .itemClass = item_class::HEALING_POTION, .value = 0},
        },
        .events = {
            {.at = mark('e'), .kind = EVENT_MESSAGE, .p = {3, FILE, HALLS, 1}},
            {.at = mark('a'), .kind = EVENT_MESSAGE, .p = {3, FILE, MAP_HINT, 1}},
            {.at = mark('M'), .kind = EVENT_MESSAGE, .p = {8, 0, OLD_MAP}},
            {.at = mark('P'), .kind = EVENT_MISSILE_TRAP, .p = {mark('B'), SOUTH, BOLT, 0, 8}},
            {.at = mark('c'), .kind = EVENT_TAKE_OR_LEAVE, .p = {1, 71}},
            {.at = mark('n'), .kind = EVENT_TAKE_OR_LEAVE, .p = {2, 0}},
            {.at = mark('J'), .kind = EVENT_MESSAGE, .p = {1, FILE, JOURNAL}},
            {.at = mark('s'), .kind = EVENT_TOGGLE_CELL, .p = {mark('g'), cell::WALL, cell::FLOOR}},
            {.at = mark('C'), .kind = EVENT_MESSAGE, .p = {6, FILE, HALL_CIRCLE, TO_CAPTAINS_ROOM}},
            {.at = mark('Q'), .kind = EVENT_MESSAGE, .p = {6, FILE, ROOM_CIRCLE, TO_STAIR_ROOM}},
        },
    };
}
// clang-format on

}  // namespace dungeon
