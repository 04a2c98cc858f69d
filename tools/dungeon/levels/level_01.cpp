// Level 1: the halls of the shadow cult. The stairs from the chasm end above the field
// of bones, where all who fell from the bridge lie; a stone mask lets pass only who names
// the cult's lord. In the temple the high priest's chest holds the bone key of the crown
// hall, and the black altar hurls whoever steps before it into the cult's lower hall,
// where a plate opens the wall to the stairs down (v, level 0). The stairs up (^) lead
// back to level 2.
//
// The road: arrive from level 2 on 122 facing west; south down column 2 to 362, east
// along row 12 past 365 (the bone field) and on to 381, south to 411; face east and
// click the stone mask at 412, answer "MORGRATH"; east through 412 to 414, north up
// column 24 past 324 (the altar's picture) to 294 (the cult's light); west along row 9
// to 291, north up column 21 to 201; face west and open the door 200; west to 197 and
// click the chest at 196 (take the bone key); north to 137 (the priest's book at 107),
// south to 167, west to 166 (the resurrection scroll), south over 196 to 226, east to
// 227 (the breastplate). Back north to 197, east through the door 200 to 201, south to
// 231, east to 234 (the altar's warning), face north and step to 204: the altar 174
// carries the party to 615. East along row 20 to 626, south to 686, east onto the plate
// 687 (the wall 717 opens), south through 717 to 777, face west and step onto the stairs
// down at 776.
// Aside: the priest's potion at 135, the false wall 280 (a potion), the barracks west of
// the hall through the door 642 (the morning star, a trapped chest at 610, a poison
// trap), the loop up column 2.
#include "art/item_icon_table.h"
#include "dungeon_levels.h"
#include "item_catalogue.h"
#include "level_texts.h"

namespace dungeon {

namespace {

constexpr int BONE_KEY_ITEM = 10;
constexpr int ALTAR_PICTURE = 2;  // "RSC2.PEM"
constexpr int SCENE_SLOT_OBJECT = 0;
constexpr int HELLISH_PALETTE = 20;
constexpr int BOLT = 1;
constexpr int16_t FACE_EAST = cell::WALL_OBJECT + EAST;

}  // namespace

// The tables read best one row to a line.
// clang-format off
LevelSource level1() {
    using namespace text1;
    return {
        .level = 1,
        .map = R"(
##############################
##############################
##############################
##f##############J############
##.^###########p....#.u....d##
##.############.s...#...A...##
##.############.c...=.......##
##.############..a..#...Q...##
##.######.h.#########.......##
##.#######%##########...H...##
##.###................##e#####
##.###................##.#####
##...F................##.#####
##.###................R..#####
##.###................########
##.###................########
##.###................########
##.###########################
#...u.....u.##..............##
#.#.#.#.#...##.............d##
#.........k.##.T............##
#.#.#.#.#...=........u......##
#..y....u...##.............P##
#.#.#.#.#...###############G##
#...n......d###########.....##
#.#.#.#.#...###########...v.##
#q....u...g.###########.....##
##############################
##############################
##############################
)",
        .legend = R"(
F arrival-event     // the field of bones, once
R wall-object east  // the stone mask that asks for the watchword
e step-event        // brings the altar's picture
H arrival-event     // the cult's light turns the colours hellish, once
J wall-object-b north // the high priest's book
c object            // the priest's chest with the bone key
Q arrival-event     // the altar's warning, once
A scene-object      // the black altar: it carries the party to T
T floor             // where the altar's whirl sets the party down
P plate             // opens the wall G
G wall              // before the stairs down
k object            // a trapped chest
y poison-trap
s floor             // the resurrection scroll
a floor             // the breastplate
n floor             // the morning star
h floor             // a potion behind the false wall
p floor             // the priest's potion
q floor             // a flask
f floor             // food
g floor             // food
u floor             // cultists
d floor             // demons that throw bolts
)",
        .monsters = {
            // Within what a frost ball and a round of blows take, as the strikes are doubled.
            {.at = mark('u'), .hitPoints = 30, .missileType = 0, .spriteSet = 0, .ranged = 0},
            {.at = mark('d'), .hitPoints = 32, .missileType = BOLT, .spriteSet = 1, .ranged = 1},
        },
        .items = {
            // In the priest's chest until the party takes it.
            {.number = BONE_KEY_ITEM, .at = nowhere(), .icon = icon::BONE_KEY, .name = "KNOCHENSCHLÜSSEL",
             .itemClass = item_class::NONE, .value = 0},
            {.number = 11, .at = mark('s'), .icon = icon::scrollOfSpell(9), .name = "SPRUCHROLLE",
             .itemClass = item_class::SCROLL, .value = 9},
            {.number = 12, .at = mark('a'), .icon = item_icon::BREASTPLATE, .name = "BRUSTPANZER",
             .itemClass = item_class::ARMOUR, .value = 6},
            {.number = 13, .at = mark('n'), .icon = item_icon::FLAIL, .name = "MORGENSTERN",
             .itemClass = item_class::WEAPON, .value = 12},
            {.number = 14, .at = mark('h'), .icon = icon::HEALING_POTION, .name = "HEILTRANK",
             .itemClass = item_class::HEALING_POTION, .value = 0},
            {.number = 18, .at = mark('p'), .icon = icon::HEALING_POTION, .name = "HEILTRANK",
             .itemClass = item_class::HEALING_POTION, .value = 0},
            {.number = 15, .at = mark('q'), .icon = icon::FLASK_FULL, .name = "WASSERFLASCHE",
             .itemClass = item_class::WATER, .value = 4},
            {.number = 16, .at = mark('f'), .icon = icon::MEAT, .name = "TROCKENFLEISCH",
             .itemClass = item_class::FOOD, .value = 35},
            {.number = 17, .at = mark('g'), .icon = icon::APPLE, .name = "APFEL",
             .itemClass = item_class::FOOD, .value = 15},
        },
        .events = {
            {.at = mark('F'), .kind = EVENT_MESSAGE, .p = {3, FILE, BONE_FIELD, 1}},
            {.at = mark('R'), .kind = EVENT_RIDDLE,
             .p = {mark('R'), FACE_EAST, cell::FLOOR, riddleAnswerCode("MORGRATH"), FILE, MASK_RIDDLE}},
            {.at = mark('e'), .kind = EVENT_SCENE_PICTURE, .p = {ALTAR_PICTURE, SCENE_SLOT_OBJECT}},
            {.at = mark('H'), .kind = EVENT_SPECIAL_EFFECT, .p = {HELLISH_PALETTE, 1}},
            {.at = mark('J'), .kind = EVENT_MESSAGE, .p = {2, FILE, PRIEST_BOOK}},
            {.at = mark('c'), .kind = EVENT_TAKE_OR_LEAVE, .p = {1, BONE_KEY_ITEM}},
            {.at = mark('Q'), .kind = EVENT_MESSAGE, .p = {3, FILE, ALTAR_WARNING, 1}},
            {.at = mark('A'), .kind = EVENT_TELEPORT, .p = {mark('T'), EAST, 0}},
            // Whatever lies on the plate holds the wall open: it opens, and stays open.
            {.at = mark('P'), .kind = EVENT_TOGGLE_CELL, .p = {mark('G'), cell::FLOOR, cell::FLOOR}},
            {.at = mark('k'), .kind = EVENT_TAKE_OR_LEAVE, .p = {2, 0}},
        },
    };
}
// clang-format on

}  // namespace dungeon
