// Level 11: the halls of the golems, where the kings' masters shaped guardians of stone.
// A plate throws open the golems' cells, a wire board in the hall's west wall opens the
// way to a glowing circle that carries the party into the sealed room of the stairs up
// to level 12; the forge beyond hides a false wall, a falling stone and rotten floor.
//
// The road: arrive from level 10 on 746 (the stairs down, v, at 745); east to 747, north
// up column 24 into the golem hall (the plate 351 opens the cells 256, 260, 264); west
// along row 11 to 344 and solve the wire board 343 (west of 344): it opens; west along
// row 11 over 334 onto the circle 333, which carries the party to 92 facing east; east to
// 94 and onto the stairs up (^) at 95 to level 12. The circle 61 leads back to 366.
// Aside: the forge south of 424 (column 4): the falling stone 575, the rotten floor 608
// (to the gallery of level 10), the false wall 522 before 554, the staff at 761 and the
// diamond at 788; the emerald at 537 east of the hall.
#include "art/item_icon_table.h"
#include "dungeon_levels.h"
#include "item_catalogue.h"
#include "level_texts.h"

namespace dungeon {

namespace {

constexpr int PUZZLE_WIRES = 2;
constexpr int FALLING_STRIKE = 1;
constexpr int OPEN_DOORS = 1;

}  // namespace

// The tables read best one row to a line.
// clang-format off
LevelSource level11() {
    using namespace text11;
    return {
        .level = 11,
        .map = R"(
##############################
##############################
#u...#########################
#.X..^########################
#z...#########################
###############G..#y..#..G####
###############...#.G.#...####
###############..G#...#G..####
################1###2###3#####
##.....w######.s..........p.##
##...#..######...#.....#....##
##.xc........W.n.....P......##
##s...U.######...#.....#....##
##...#..######............s.##
##.p....################.##.##
####.###################.##.##
####.###################.##.##
##h.........%..#########.##a##
##..#..#.R#.#.j#########.#####
##...Q......############.#####
##..#..#H.#.############.#####
##.s.......f############.#####
###########.##########......##
###########.##########......##
###########.##########...v.e##
########...k##########......##
########d...##########......##
##############################
##############################
##############################
)",
        .legend = R"(
e arrival-event     // the golem halls' welcome, once
P plate             // throws open the golems' cells
1 door              // the cells' doors
2 door
3 door
n arrival-event     // the wire board's hint, once
W wall-object-c west // the wire board
c arrival-event     // the circle's hint, once
x arrival-event     // the glowing circle
X floor             // where it leads
u arrival-event     // the circle back
U floor             // where that one leads
Q arrival-event     // a stone falls from the vault, once
H hidden-pit        // rotten floor over the gallery below
G floor             // stone golems
R floor             // a golem that hurls stones
s floor             // slimes
p floor             // slimes that spit
k floor             // a staff
d floor             // a diamond
j floor             // a sapphire
a floor             // an emerald
h floor             // a potion
z floor             // a potion
f floor             // food
w floor             // a full water flask
y floor             // a cloak
)",
        .monsters = {
            {.at = mark('G'), .hitPoints = 96, .missileType = 0, .spriteSet = 1, .ranged = 0},
            {.at = mark('R'), .hitPoints = 74, .missileType = 2, .spriteSet = 1, .ranged = 1},
            {.at = mark('s'), .hitPoints = 84, .missileType = 0, .spriteSet = 0, .ranged = 0},
            {.at = mark('p'), .hitPoints = 64, .missileType = 3, .spriteSet = 0, .ranged = 1},
        },
        .items = {
            {.number = 111, .at = mark('k'), .icon = item_icon::STAFF, .name = "ZAUBERSTAB",
             .itemClass = item_class::WEAPON, .value = 10},
            {.number = 112, .at = mark('d'), .icon = item_icon::DIAMOND, .name = "DIAMANT",
             .itemClass = item_class::NONE, .value = 0},
            {.number = 113, .at = mark('j'), .icon = item_icon::SAPPHIRE, .name = "SAPHIR",
             .itemClass = item_class::NONE, .value = 0},
            {.number = 114, .at = mark('h'), .icon = icon::HEALING_POTION, .name = "HEILTRANK",
             .itemClass = item_class::HEALING_POTION, .value = 0},
            {.number = 115, .at = mark('f'), .icon = icon::MEAT, .name = "TROCKENFLEISCH",
             .itemClass = item_class::FOOD, .value = 35},
            {.number = 116, .at = mark('z'), .icon = icon::MAGIC_POTION, .name = "ZAUBERTRANK",
             .itemClass = item_class::MAGIC_POTION, .value = 0},
            {.number = 117, .at = mark('w'), .icon = icon::FLASK_FULL, .name = "WASSERFLASCHE",
             .itemClass = item_class::WATER, .value = 4},
            {.number = 118, .at = mark('a'), .icon = item_icon::EMERALD, .name = "SMARAGD",
             .itemClass = item_class::NONE, .value = 0},
            {.number = 119, .at = mark('y'), .icon = item_icon::CLOAK, .name = "UMHANG",
             .itemClass = item_class::ARMOUR, .value = 3},
        },
        .events = {
            {.at = mark('e'), .kind = EVENT_MESSAGE, .p = {3, FILE, GOLEM_HALLS, 1}},
            {.at = mark('P'), .kind = EVENT_DOORS, .p = {OPEN_DOORS, mark('1'), mark('2'), mark('3')}},
            {.at = mark('n'), .kind = EVENT_MESSAGE, .p = {3, FILE, WIRE_BOARD, 1}},
            {.at = mark('W'), .kind = EVENT_PUZZLE, .p = {PUZZLE_WIRES, mark('W')}},
            {.at = mark('c'), .kind = EVENT_MESSAGE, .p = {3, FILE, CIRCLE, 1}},
            {.at = mark('x'), .kind = EVENT_TELEPORT, .p = {mark('X'), EAST, 0}},
            {.at = mark('u'), .kind = EVENT_TELEPORT, .p = {mark('U'), SOUTH, 0}},
            {.at = mark('Q'), .kind = EVENT_SPECIAL_EFFECT, .p = {FALLING_STRIKE, 1}},
        },
    };
}
// clang-format on

}  // namespace dungeon
