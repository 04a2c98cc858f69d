// Level 13: the hall of the thrones of Eldmoor's old kings, shown in its shafts of light
// when the party first enters. Aldric's empty throne opens the treasury (the king's shield,
// a great helm, the skull key); the stone face of the first king asks its riddle before
// the way to the stairs up (^, level 14). A lever moves the wall of a side chapel; before
// the usurper's throne the floor gives way. The stairs down lead to level 12.
//
// The road: arrive on 775 from the stairs down (774), facing east; east to 776, north up
// column 26 (the statue on 476 speaks from 506), west along row 16 to 498, north through
// 468 (the picture) and 438 into the throne hall; north to 163 before Aldric's throne on
// 133, answer yes (facing north): the treasury opens on 103; take the chest on 40 (from 41
// facing west): the skull key. Back to the hall's west side, stand on 275 facing west and
// answer the stone face on 274: KRONE. West to 272, north up column 2 to 62, step east
// onto the stairs up on 63.
#include "dungeon_levels.h"
#include "item_catalogue.h"
#include "item_icon_table.h"
#include "level_texts.h"

namespace dungeon {

namespace {

constexpr int SKULL_KEY_ITEM = 133;
constexpr int STATUES = 50, TAPESTRIES = 1;  // "RSC50.PEM", "RSC1.PEM"
constexpr int SCENE_SLOT_OBJECT = 0, SCENE_SLOT_WALL = 1;
constexpr int THRONE_HALL = 2;  // "RP2.QXP"
constexpr int TREASURY_WALL = 103;
constexpr int16_t FACE_WEST = cell::WALL_OBJECT_C + WEST;

}  // namespace

// The tables read best one row to a line.
// clang-format off
LevelSource level13() {
    using namespace text13;
    return {
        .level = 13,
        .map = R"(
##############################
##########c..W...x############
##.^######.a....h.############
##.###########################
##.####U##Nk#Q#kN##n##########
##.##..H.....i.......r.#######
##z##.....m......m.....#######
##.##...#...#...#...#..#######
##.##.........r........#######
#b..R...m.....m.....m..#######
#####..................#######
#####...#...#...#...#..#######
#####.m....m.....m.....#######
#####.r................#######
#########+########y###########
######O.....######X#######A###
######.....wl..p##.........###
######...m..G.P.#######.##.###
######f.....#..S######r..#.###
#########F############..m#.###
######################...#.###
######################..T#.###
##########################E###
##########################.###
##########################e###
########################v..###
##############################
##############################
##############################
##############################
)",
        .legend = R"(
e step-event        // the statues into the scene object
E step-event        // the tapestries into the wall pictures
A scene-object      // the statue of a king
X arrival-event     // the throne hall in its light
y arrival-event     // shown once: the picture's cell becomes floor
i arrival-event     // the herald's words, once
U wall-object north // the usurper's throne
N wall-object north // a throne of the old kings
n wall-object north // a throne: nothing happens
Q wall-object north // Aldric's empty throne: a question
k picture north     // a tapestry
H hidden-pit        // before the usurper's throne
c object            // the chest with the skull key
a floor             // a great helm
h floor             // the king's shield
x floor             // a flail
W floor             // the treasury's guardian
R wall-object-c west // the first king's stone face
z arrival-event     // the way to the stairs, once
b floor             // bread
l lever east        // moves the chapel's wall
G wall              // the wall the lever moves
S floor             // a scroll
p floor             // a potion
P poison-trap
F fountain south    // refills flasks
f floor             // grapes
T floor             // a chalice
m floor             // dark knights of the royal guard
r floor             // liches
w lever-floor-swing // the chapel's lever swings between two states from here
)",
        .monsters = {
            {.at = mark('m'), .hitPoints = 116, .missileType = 0, .spriteSet = 0, .ranged = 0},
            {.at = mark('W'), .hitPoints = 150, .missileType = 0, .spriteSet = 0, .ranged = 0},
            {.at = mark('r'), .hitPoints = 86, .missileType = 3, .spriteSet = 1, .ranged = 1},
        },
        .items = {
            {.number = 130, .at = mark('b'), .icon = icon::BREAD, .name = "BROT",
             .itemClass = item_class::FOOD, .value = 25},
            {.number = 131, .at = mark('h'), .icon = item_icon::CREST_SHIELD, .name = "WAPPENSCHILD",
             .itemClass = item_class::SHIELD, .value = 6},
            {.number = 132, .at = mark('a'), .icon = item_icon::GREAT_HELM, .name = "TOPFHELM",
             .itemClass = item_class::HELMET, .value = 5},
            // In the treasury's chest until the party takes it.
            {.number = SKULL_KEY_ITEM, .at = nowhere(), .icon = icon::SKULL_KEY, .name = "TOTENKOPFSCHLÜSSEL",
             .itemClass = item_class::NONE, .value = 0},
            {.number = 134, .at = mark('S'), .icon = icon::scrollOfSpell(14), .name = "SPRUCHROLLE",
             .itemClass = item_class::SCROLL, .value = 14},
            {.number = 135, .at = mark('p'), .icon = icon::MAGIC_POTION, .name = "ZAUBERTRANK",
             .itemClass = item_class::MAGIC_POTION, .value = 0},
            {.number = 136, .at = mark('x'), .icon = item_icon::FLAIL, .name = "MORGENSTERN",
             .itemClass = item_class::WEAPON, .value = 12},
            {.number = 137, .at = mark('T'), .icon = item_icon::CHALICE, .name = "KELCH",
             .itemClass = item_class::NONE, .value = 0},
            {.number = 138, .at = mark('f'), .icon = item_icon::GRAPES, .name = "TRAUBEN",
             .itemClass = item_class::FOOD, .value = 15},
        },
        .events = {
            {.at = mark('e'), .kind = EVENT_SCENE_PICTURE, .p = {STATUES, SCENE_SLOT_OBJECT}},
            {.at = mark('E'), .kind = EVENT_SCENE_PICTURE, .p = {TAPESTRIES, SCENE_SLOT_WALL}},
            {.at = mark('A'), .kind = EVENT_MESSAGE, .p = {2, FILE, STATUE}},
            {.at = mark('X'), .kind = EVENT_MESSAGE, .p = {8, 1, THRONE_HALL}},
            {.at = mark('y'), .kind = EVENT_TOGGLE_CELL, .p = {mark('X'), cell::FLOOR, cell::FLOOR}},
            {.at = mark('i'), .kind = EVENT_MESSAGE, .p = {3, FILE, HERALD, 1}},
            {.at = mark('U'), .kind = EVENT_MESSAGE, .p = {2, FILE, USURPER}},
            {.at = mark('n'), .kind = EVENT_NONE},
            // Yes: the throne ahead and the wall behind it give way to the treasury.
            {.at = mark('Q'), .kind = EVENT_MESSAGE,
             .p = {6, FILE, THRONE_QUESTION, 0, 1, cellNo(TREASURY_WALL)}},
            {.at = mark('c'), .kind = EVENT_TAKE_OR_LEAVE, .p = {1, SKULL_KEY_ITEM}},
            {.at = mark('R'), .kind = EVENT_RIDDLE,
             .p = {mark('R'), FACE_WEST, cell::FLOOR, riddleAnswerCode("KRONE"), FILE, RIDDLE}},
            {.at = mark('z'), .kind = EVENT_MESSAGE, .p = {3, FILE, STAIR_WAY, 1}},
            {.at = mark('l'), .kind = EVENT_TOGGLE_CELL, .p = {mark('G'), cell::WALL, cell::FLOOR}},
        },
    };
}
// clang-format on

}  // namespace dungeon
