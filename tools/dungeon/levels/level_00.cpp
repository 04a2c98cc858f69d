// Level 0: the crown hall, the sixteenth hall counted from the peak and the deepest of
// the mountain. The bone key of the cult opens the gate of the hall; there the shadow lord
// Morgrath rises before the crown and speaks, and his guard of cultists and demons and
// his own shadow fight for him. Behind the hall's north door the Crown of the Depths
// lies on its pedestal; whoever takes it up has won. The stairs up (^) lead to level 1.
//
// The road: arrive from level 1 on 776 facing west; west to 775 (the welcome) and on
// along row 25 to 772, north up column 22 past the potion at 712 to 562; face west and
// click the keyhole at 561 with the bone key in hand (the gate 532 opens); north through
// 532, 502 (Morgrath rises) and 472 (he speaks) to 442 in the hall; west along row 14 to
// 433, north up column 13 to 193; face north and open the door 163; north through 163,
// 133 (the crown on its pedestal) and 103 to 73 and pick up the crown.
// His guard waits where the party's coming wakes it: two cultists ahead along the hall's
// south side, his shadow and a demon in the way north to the door.
// Aside: the false wall 277 (potions), the west hall through 732 (a plate whose bolt
// flies from 732; the great helm, the gauntlets, the well 546 that opens on the war
// hammer at 516).
#include "art/item_icon_table.h"
#include "dungeon_levels.h"
#include "item_catalogue.h"
#include "level_texts.h"

namespace dungeon {

namespace {

constexpr int SHADOW_LORD_PORTRAIT = 6;  // "RC6.QXB"
constexpr int RISING_ANIMATION = 3;      // "RP3.QXP"
constexpr int CROWN_PICTURE = 3;         // "RE3.QXB"
constexpr int FROST_BALL = 2;  // the plate's
// The demons': two frost balls in a row would fell a rested member of level 3.
constexpr int POISON_BALL = 1;

}  // namespace

// The tables read best one row to a line.
// clang-format off
LevelSource level0() {
    using namespace text0;
    return {
        .level = 0,
        .map = R"(
##############################
##############################
###########..Q..##############
###########.....##############
###########..E..##############
#############=################
########...................###
########...................###
########..#.....#...#...#..###
###....%.....S.............###
###.z..#....d..............###
###..x.#...................###
########..#.....#..u#...#..###
########...................###
########..........u...C....###
######################B#######
######################A#######
######n###############K#######
######w##############km#######
#q........d.##########m#######
#.......u...##########m#######
#...h.......##########m#######
#.....u.....##########m#######
#..t........#######...j.....##
#...u.......M....P..........##
#...........#######......W.^##
#...g.....d.#######f........##
##############################
##############################
##############################
)",
        .legend = R"(
W arrival-event     // the welcome, once
k wall-object west  // the keyhole of the bone gate
K locked-door2      // the bone gate
A arrival-event     // Morgrath rises
B arrival-event     // Morgrath speaks, once
C arrival-event     // puts out his rising: it comes once
E arrival-event     // the crown on its pedestal
Q floor             // the crown
w wall-object-b north // the dark well: a question
n floor             // the war hammer beyond the well
P plate             // fires a frost ball from M
M floor             // where the bolt starts
z floor             // a magic potion behind the false wall
x floor             // a cure for disease
h floor             // a potion
j floor             // a potion
t floor             // the great helm
g floor             // the gauntlets
f floor             // food
q floor             // a flask
u floor             // cultists
d floor             // demons that throw poison balls
S floor             // Morgrath's shadow
m floor             // acolytes in the way north to the gate
)",
        .monsters = {
            // The deep's strongest, yet each within two frost balls: the strikes are doubled.
            {.at = mark('u'), .hitPoints = 36, .missileType = 0, .spriteSet = 0, .ranged = 0},
            {.at = mark('d'), .hitPoints = 38, .missileType = POISON_BALL, .spriteSet = 1, .ranged = 1},
            {.at = mark('S'), .hitPoints = 60, .missileType = 0, .spriteSet = 0, .ranged = 0},
            // Acolytes that fall to a frost ball or two poison balls, for the experience of all
            // three; any stronger and they reach the party's front, where the strikes are doubled.
            {.at = mark('m'), .hitPoints = 40, .missileType = 0, .spriteSet = 0, .ranged = 0},
        },
        .items = {
            {.number = 1, .at = mark('h'), .icon = icon::HEALING_POTION, .name = "HEILTRANK",
             .itemClass = item_class::HEALING_POTION, .value = 0},
            {.number = 2, .at = mark('j'), .icon = icon::HEALING_POTION, .name = "HEILTRANK",
             .itemClass = item_class::HEALING_POTION, .value = 0},
            {.number = 3, .at = mark('z'), .icon = icon::MAGIC_POTION, .name = "ZAUBERTRANK",
             .itemClass = item_class::MAGIC_POTION, .value = 0},
            {.number = 4, .at = mark('x'), .icon = icon::CURE_DISEASE, .name = "HEILKRAUTSUD",
             .itemClass = item_class::CURE_DISEASE, .value = 0},
            {.number = 5, .at = mark('t'), .icon = item_icon::GREAT_HELM, .name = "TOPFHELM",
             .itemClass = item_class::HELMET, .value = 5},
            {.number = 6, .at = mark('g'), .icon = item_icon::GAUNTLETS, .name = "PANZERHANDSCHUHE",
             .itemClass = item_class::GLOVES, .value = 2},
            {.number = 7, .at = mark('n'), .icon = item_icon::WAR_HAMMER, .name = "KRIEGSHAMMER",
             .itemClass = item_class::WEAPON, .value = 14},
            {.number = 8, .at = mark('f'), .icon = icon::BREAD, .name = "BROT",
             .itemClass = item_class::FOOD, .value = 25},
            {.number = 9, .at = mark('q'), .icon = icon::FLASK_FULL, .name = "WASSERFLASCHE",
             .itemClass = item_class::WATER, .value = 4},
            {.number = QUEST_ITEM, .at = mark('Q'), .icon = icon::CROWN, .name = "DIE KRONE DER TIEFE",
             .itemClass = item_class::NONE, .value = 0},
        },
        .events = {
            {.at = mark('W'), .kind = EVENT_MESSAGE, .p = {3, FILE, WELCOME, 1}},
            {.at = mark('k'), .kind = EVENT_ICON_LOCK, .p = {mark('K'), icon::BONE_KEY, 0, cell::DOOR2_OPEN}},
            {.at = mark('A'), .kind = EVENT_MESSAGE, .p = {8, 1, RISING_ANIMATION}},
            {.at = mark('B'), .kind = EVENT_MESSAGE, .p = {5, FILE, MORGRATH, SHADOW_LORD_PORTRAIT, 1, 1}},
            {.at = mark('C'), .kind = EVENT_TOGGLE_CELL, .p = {mark('A'), cell::FLOOR, cell::FLOOR}},
            {.at = mark('E'), .kind = EVENT_MESSAGE, .p = {8, 0, CROWN_PICTURE}},
            // Yes: the water sinks, the well's wall falls open on the niche behind it.
            {.at = mark('w'), .kind = EVENT_MESSAGE, .p = {6, FILE, WELL_QUESTION, 0, 1, mark('w')}},
            {.at = mark('P'), .kind = EVENT_MISSILE_TRAP, .p = {mark('M'), EAST, FROST_BALL, 0, 5}},
        },
    };
}
// clang-format on

}  // namespace dungeon
