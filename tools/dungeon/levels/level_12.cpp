// Level 12: the hall of the knights of Eldmoor's old kings, where dark knights still keep
// their watch and liches cast frost from the shadows. The knights' tomb tells the order of
// the armoury's lock; behind it the crystal key opens the door to the corridor of the bolt
// and the stairs up to the throne hall (^, level 13). The stairs down lead to level 11.
//
// The road: arrive on 95 from the stairs down (94), facing east; east to 98, south to the
// antechamber (the plate on 188 opens both gates); through the gate on 246 into the hall;
// west through the open door on 393 into the crypt, read the tomb on 420 (facing west);
// back east to 376 and press the lock on 377 (facing east) middle, right, left; in the
// armoury take the chest on 326 (from 325 facing east): the crystal key; back to 519,
// key in hand, click the keyhole on 549 (facing south); east to 520, through the door on
// 550, south down column 10 and east along row 25 (the plate on 765 fires a bolt from
// 773) to 774, step east onto the stairs up on 775.
#include "dungeon_levels.h"
#include "item_catalogue.h"
#include "item_icon_table.h"
#include "level_texts.h"

namespace dungeon {

namespace {

constexpr int CRYSTAL_KEY_ITEM = 125;
constexpr int SHIELD_PICTURES = 3;  // "RSC3.PEM": the shield trophies on the hall's walls
constexpr int SCENE_SLOT_WALL = 1;
constexpr int PUZZLE_LOCK = 1;
constexpr int FROST_BOLT = 2;
constexpr int WEST_GATE = 246, EAST_GATE = 250;  // the two gates of the hall, row 8

}  // namespace

// The tables read best one row to a line.
// clang-format off
LevelSource level12() {
    using namespace text12;
    return {
        .level = 12,
        .map = R"(
##############################
##############################
##############################
####v.w..#####################
########.#####################
######..e..###################
######..P..###################
######f....###################
####S#+###=#S#S###############
#sh#......r......#####Y#######
#..#.m.........m.#.g......c###
#..#...#..#..#...#.......K.###
#D.#......m......C.....K...###
#../....m...m....#......r..###
I..#r............#.x......t###
#..#...#..#..#...#############
#..#.m.........m.#############
#..#......r......#############
#%###Z###kL####Z##############
#n.#######.###################
#.B#######.###################
##########q###################
##########...p################
##########..m.################
##########.###################
##########..o..Q.......M.^####
##################..r.########
##################...a########
##############################
##############################
)",
        .legend = R"(
w arrival-event     // the welcome, once
e step-event        // the shields into the wall pictures
P plate             // opens both gates
S picture north     // a shield trophy
Z picture south     // a shield trophy
I wall-object-b west // the knights' tomb: the order of the lock
D disease-trap
s floor             // a scroll
h floor             // a cure for the disease
n arrival-event     // behind the false wall, once
B floor             // the iron boots
C wall-object-c east // the armoury's lock
Y wall-object-b north // the armourer's drawing
c object            // the chest with the crystal key
t object            // the trapped chest
g floor             // gauntlets
x floor             // a war hammer
k wall-object south // the keyhole of the crystal door
L locked-door
q step-event-b      // the warning before the bolt
Q plate             // fires the bolt
M floor             // where the bolt starts
o false-pit         // looks like a pit, holds
f floor             // bread
p floor             // a potion
a floor             // a water flask
m floor             // dark knights
r floor             // liches
K floor             // the armoury's captains
)",
        .monsters = {
            {.at = mark('m'), .hitPoints = 104, .missileType = 0, .spriteSet = 0, .ranged = 0},
            {.at = mark('K'), .hitPoints = 130, .missileType = 0, .spriteSet = 0, .ranged = 0},
            {.at = mark('r'), .hitPoints = 78, .missileType = FROST_BOLT, .spriteSet = 1, .ranged = 1},
        },
        .items = {
            {.number = 120, .at = mark('h'), .icon = icon::CURE_DISEASE, .name = "HEILKRAUTSUD",
             .itemClass = item_class::CURE_DISEASE, .value = 0},
            {.number = 121, .at = mark('f'), .icon = icon::BREAD, .name = "BROT",
             .itemClass = item_class::FOOD, .value = 25},
            {.number = 122, .at = mark('x'), .icon = item_icon::WAR_HAMMER, .name = "KRIEGSHAMMER",
             .itemClass = item_class::WEAPON, .value = 13},
            {.number = 123, .at = mark('g'), .icon = item_icon::GAUNTLETS, .name = "PANZERHANDSCHUHE",
             .itemClass = item_class::GLOVES, .value = 4},
            {.number = 124, .at = mark('B'), .icon = item_icon::IRON_BOOTS, .name = "EISENSTIEFEL",
             .itemClass = item_class::BOOTS, .value = 4},
            // In the armoury's chest until the party takes it.
            {.number = CRYSTAL_KEY_ITEM, .at = nowhere(), .icon = icon::CRYSTAL_KEY, .name = "KRISTALLSCHLÜSSEL",
             .itemClass = item_class::NONE, .value = 0},
            {.number = 126, .at = mark('s'), .icon = icon::scrollOfSpell(11), .name = "SPRUCHROLLE",
             .itemClass = item_class::SCROLL, .value = 11},
            {.number = 127, .at = mark('p'), .icon = icon::HEALING_POTION, .name = "HEILTRANK",
             .itemClass = item_class::HEALING_POTION, .value = 0},
            {.number = 128, .at = mark('a'), .icon = icon::FLASK_FULL, .name = "WASSERFLASCHE",
             .itemClass = item_class::WATER, .value = 4},
        },
        .events = {
            {.at = mark('w'), .kind = EVENT_MESSAGE, .p = {3, FILE, ARRIVAL, 1}},
            {.at = mark('e'), .kind = EVENT_SCENE_PICTURE, .p = {SHIELD_PICTURES, SCENE_SLOT_WALL}},
            {.at = mark('P'), .kind = EVENT_DOORS, .p = {1, cellNo(WEST_GATE), cellNo(EAST_GATE)}},
            {.at = mark('I'), .kind = EVENT_MESSAGE, .p = {2, FILE, TOMB}},
            {.at = mark('n'), .kind = EVENT_MESSAGE, .p = {3, FILE, HIDDEN_NICHE, 1}},
            // The middle first, then the right, then the left: buttons 1, 2, 3 at places 3, 1, 2.
            {.at = mark('C'), .kind = EVENT_PUZZLE, .p = {PUZZLE_LOCK, mark('C'), 3, 1, 2}},
            {.at = mark('Y'), .kind = EVENT_MESSAGE, .p = {2, FILE, ARMOURER_DRAWING}},
            {.at = mark('c'), .kind = EVENT_TAKE_OR_LEAVE, .p = {1, CRYSTAL_KEY_ITEM}},
            {.at = mark('t'), .kind = EVENT_TAKE_OR_LEAVE, .p = {2, 0}},
            {.at = mark('k'), .kind = EVENT_ITEM_LOCK,
             .p = {mark('L'), CRYSTAL_KEY_ITEM, 0, cell::DOOR1_OPEN}},
            {.at = mark('q'), .kind = EVENT_MESSAGE, .p = {2, FILE, BOLT_WARNING}},
            {.at = mark('Q'), .kind = EVENT_MISSILE_TRAP, .p = {mark('M'), WEST, FROST_BOLT, 0, 10}},
        },
    };
}
// clang-format on

}  // namespace dungeon
