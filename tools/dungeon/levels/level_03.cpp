// Level 3: the drowned galleries below Borin's tunnels, where bats and wraiths haunt the
// flooded halls. A dead adventurer's letter tells of the silver key he carried; the key
// opens the cistern door, and beyond it a stone face asks its riddle before the way to
// the stairs down (v, level 2) is free. The stairs up (^) lead back to level 4.
//
// The road: arrive from level 4 on 94 facing west; west to 93 (the welcome), south down
// column 3 past the dripping water (153) into the flooded hall to 273; east along row 9
// to 284, north up column 14 to 134 (the skeleton comes in sight; take the broad sword)
// and 104 (take the silver key; face north and click the letter at 74). Back south to
// 284, east to 288; face north and click the keyhole at 258 with the silver key in hand
// (the door 289 opens); east through 289 to 293, north up column 23 to 173 and click the
// chest at 143 (take the frost scroll). Back south down column 23 to 593; face south and
// click the stone face at 623, answer "ECHO"; south through 623 to 773, east to 776,
// south to 806, face west and step onto the stairs down at 805.
// Aside: the poison scroll behind the false wall 159, the fountain 151, the mail shirt
// in the south cave (520, with the hidden pit 554 down to level 2), the turning floor,
// the current and the sick water of the west passage, the whirlpool 754 back to 123.
#include "art/item_icon_table.h"
#include "dungeon_levels.h"
#include "item_catalogue.h"
#include "level_texts.h"

namespace dungeon {

namespace {

constexpr int SILVER_KEY_ITEM = 30, FROST_SCROLL_ITEM = 35;
constexpr int DEAD_ADVENTURER = 4;  // "RE4.QXB"
constexpr int WATER_SOUND = 2;      // "R2.REV"
constexpr int BOLT = 1;
constexpr int16_t FACE_SOUTH = cell::WALL_OBJECT_B + SOUTH;

}  // namespace

// The tables read best one row to a line.
// clang-format off
LevelSource level3() {
    using namespace text3;
    return {
        .level = 3,
        .map = R"(
##############################
##############################
########....##l###############
###AG^##.p..##K#######...M...#
###.####....##S#######.c.....#
#F#s#####%####.#######...P...#
#....##..........######.######
#.f..##....b.....#####.....r.#
#....##..#...#...#k###.......#
#..................L.....r...#
#...q##..#...#...#####.......#
#..b.##......b...#####......h#
##.#####.##############.######
##.#####.##############.######
##T#####.##############.######
##.###.........########.######
##w###..m......########.######
##.###....a....########.######
##.###.....m..H########.######
##.###.........########.######
##D####################R######
##.####################.######
##...###########......#.######
####.###########..r...+.######
###...##########.n....#.######
###.x.##########......#....###
###...###################v.###
####j#########################
##############################
##############################
)",
        .legend = R"(
A arrival-event     // the welcome, once
G floor             // where the stairs from level 4 arrive
s arrival-event     // water dripping, once
F fountain north    // refills flasks
p floor             // the poison scroll behind the false wall
K arrival-event     // beside him: puts out his sight, it comes once
l wall-object-c north // his letter, scratched into the wall
S arrival-event     // the dead adventurer comes in sight; his broad sword
k wall-object north // the keyhole of the cistern door
L locked-door       // the cistern door
c object            // the chest with the frost scroll
P plate             // fires a bolt from M
M floor             // where the bolt starts
R wall-object-b south // the stone face with the riddle
T turning
w arrival-event     // the current pushes the party south
D disease-trap      // foul water
x arrival-event     // the whirlpool
H hidden-pit        // down into the wraiths' crypt
b floor             // bats
m floor             // bats of the south cave
r floor             // wraiths that throw bolts
f floor             // food
q floor             // a flask
a floor             // the mail shirt
h floor             // a potion
j floor             // a potion
n floor             // a fish
)",
        .monsters = {
            // Strikes below level 4 are doubled, and the hall's bats come before any
            // scroll: few hit points, or no party of three comes through them.
            {.at = mark('b'), .hitPoints = 18, .missileType = 0, .spriteSet = 0, .ranged = 0},
            {.at = mark('m'), .hitPoints = 40, .missileType = 0, .spriteSet = 0, .ranged = 0},
            {.at = mark('r'), .hitPoints = 30, .missileType = BOLT, .spriteSet = 1, .ranged = 1},
        },
        .items = {
            {.number = SILVER_KEY_ITEM, .at = mark('K'), .icon = icon::SILVER_KEY, .name = "SILBERSCHLÜSSEL",
             .itemClass = item_class::NONE, .value = 0},
            {.number = 31, .at = mark('S'), .icon = icon::BROAD_SWORD, .name = "BREITSCHWERT",
             .itemClass = item_class::WEAPON, .value = 8},
            {.number = 32, .at = mark('f'), .icon = icon::MEAT, .name = "TROCKENFLEISCH",
             .itemClass = item_class::FOOD, .value = 35},
            {.number = 33, .at = mark('q'), .icon = icon::FLASK_FULL, .name = "WASSERFLASCHE",
             .itemClass = item_class::WATER, .value = 4},
            {.number = 34, .at = mark('p'), .icon = icon::scrollOfSpell(1), .name = "SPRUCHROLLE",
             .itemClass = item_class::SCROLL, .value = 1},
            // In the chest until the party takes it.
            {.number = FROST_SCROLL_ITEM, .at = nowhere(), .icon = icon::scrollOfSpell(2), .name = "SPRUCHROLLE",
             .itemClass = item_class::SCROLL, .value = 2},
            {.number = 36, .at = mark('a'), .icon = icon::MAIL_SHIRT, .name = "KETTENHEMD",
             .itemClass = item_class::ARMOUR, .value = 4},
            {.number = 37, .at = mark('h'), .icon = icon::HEALING_POTION, .name = "HEILTRANK",
             .itemClass = item_class::HEALING_POTION, .value = 0},
            {.number = 38, .at = mark('j'), .icon = icon::HEALING_POTION, .name = "HEILTRANK",
             .itemClass = item_class::HEALING_POTION, .value = 0},
            {.number = 39, .at = mark('n'), .icon = item_icon::FISH, .name = "FISCH",
             .itemClass = item_class::FOOD, .value = 20},
        },
        .events = {
            {.at = mark('A'), .kind = EVENT_MESSAGE, .p = {3, FILE, WELCOME, 1}},
            {.at = mark('s'), .kind = EVENT_SOUND, .p = {0, WATER_SOUND, 1, 1}},
            {.at = mark('S'), .kind = EVENT_MESSAGE, .p = {8, 0, DEAD_ADVENTURER}},
            {.at = mark('K'), .kind = EVENT_TOGGLE_CELL, .p = {mark('S'), cell::FLOOR, cell::FLOOR}},
            {.at = mark('l'), .kind = EVENT_MESSAGE, .p = {2, FILE, LETTER}},
            {.at = mark('k'), .kind = EVENT_ITEM_LOCK, .p = {mark('L'), SILVER_KEY_ITEM, 0, cell::DOOR1_OPEN}},
            {.at = mark('c'), .kind = EVENT_TAKE_OR_LEAVE, .p = {1, FROST_SCROLL_ITEM}},
            {.at = mark('P'), .kind = EVENT_MISSILE_TRAP, .p = {mark('M'), SOUTH, BOLT, 0, 5}},
            {.at = mark('R'), .kind = EVENT_RIDDLE,
             .p = {mark('R'), FACE_SOUTH, cell::FLOOR, riddleAnswerCode("ECHO"), FILE, RIDDLE}},
            {.at = mark('w'), .kind = EVENT_PUSH, .p = {SOUTH}},
            // The whirlpool spits the party out in the passage below the stairs up.
            {.at = mark('x'), .kind = EVENT_TELEPORT, .p = {cellNo(123), SOUTH, 0}},
        },
    };
}
// clang-format on

}  // namespace dungeon
