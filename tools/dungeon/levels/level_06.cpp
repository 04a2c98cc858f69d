// Level 6: the temple of the runes above the start. A wall of runes crumbles when read and
// frees a plain stone; the chamber of the three pits (a switch that flips three pits, one
// that turns four, a lever that checks three) opens the gate to the altar, which makes the
// stone a rune stone for the dwarf below. Its stairs lead down to level 5 (v), up to 7 (^).
#include "dungeon_levels.h"
#include "item_catalogue.h"
#include "level_texts.h"

namespace dungeon {

namespace {

constexpr int RUNE_STONE_MODEL = 65;
constexpr int ALTAR_PICTURE = 2, RUNE_PICTURES = 3;  // "RSC2.PEM", "RSC3.PEM"
constexpr int SCENE_SLOT_OBJECT = 0, SCENE_SLOT_WALL = 1;
constexpr int GLOWING_RUNE = 2;  // "RE2.QXB"

}  // namespace

// The tables read best one row to a line.
// clang-format off
LevelSource level6() {
    using namespace text6;
    return {
        .level = 6,
        .map = R"(
##############################
#################...g#########
##################j###########
##################I###########
##############v.y.....zzz..###
##########################.###
##########################z###
##################s#u#l###z###
########O########.....c...z###
########.########..1234..T####
########........+........#####
########.###########G#########
########.#####W#####e#########
########.####A..b..E.#########
########.#####################
########m#####################
########.#####################
########.#####################
########.#####################
########r#####################
########.###########.......###
######.....#########.......###
######.........p...d.......###
######f....#########.......###
######.....^########....a..###
######.....#########..h..m.###
######.....#########.......###
##############################
##############################
##############################
)",
        .legend = R"(
y arrival-event     // the temple's welcome, once
I wall-object north // the wall of runes
j wall              // behind it, crumbling with it
g floor             // the plain stone
s switch north      // flips the three pits
u switch north      // turns the four pits round
l lever north       // the gate opens when the three pits before it are shut
c lever-floor-jam   // before the lever: it sticks once pulled down to its last notch
1 false-pit
2 floor
3 false-pit
4 floor
T wall-object-b east // the tablet of the pits
G wall              // the gate of the runes
e step-event        // brings the altar's picture
E monster-free-step-event // brings the wall pictures
b arrival-event     // before the altar, once
A scene-object      // the altar
W picture-b north   // the glowing rune stone
m floor             // melee monsters
r floor             // ranged monsters
z floor             // packs of rats in the temple's galleries
f floor             // food
a floor             // armour
h floor             // a potion
p plate             // opens the door
d door              // the door the plate works
)",
        .monsters = {
            {.at = mark('m'), .hitPoints = 27, .missileType = 0, .spriteSet = 0, .ranged = 0},
            {.at = mark('r'), .hitPoints = 20, .missileType = 1, .spriteSet = 1, .ranged = 1},
            // Each falls to a poison ball, for the experience of all three.
            {.at = mark('z'), .hitPoints = 20, .missileType = 0, .spriteSet = 0, .ranged = 0},
        },
        .items = {
            {.number = 61, .at = mark('f'), .icon = icon::CHEESE, .name = "KÄSE",
             .itemClass = item_class::FOOD, .value = 20},
            {.number = 62, .at = mark('a'), .icon = icon::LEATHER_JERKIN, .name = "LEDERWAMS",
             .itemClass = item_class::ARMOUR, .value = 2},
            {.number = 63, .at = mark('h'), .icon = icon::ANTIDOTE, .name = "GEGENGIFT",
             .itemClass = item_class::ANTIDOTE, .value = 0},
            {.number = 64, .at = mark('g'), .icon = icon::STONE, .name = "STEIN",
             .itemClass = item_class::NONE, .value = 0},
            // What the altar makes of the stone.
            {.number = RUNE_STONE_MODEL, .at = nowhere(), .icon = icon::RUNE_STONE, .name = "RUNENSTEIN",
             .itemClass = item_class::NONE, .value = 0},
        },
        .events = {
            {.at = mark('y'), .kind = EVENT_MESSAGE, .p = {3, FILE, TEMPLE, 1}},
            // Read, the wall ahead and the one behind it fall to dust.
            {.at = mark('I'), .kind = EVENT_MESSAGE, .p = {4, FILE, RUNE_WALL, 0, 1, mark('j')}},
            // The pits: shut 1, 2 and 3 (flip, turn, turn) and the lever opens the gate.
            {.at = mark('s'), .kind = EVENT_TOGGLE_THREE, .p = {mark('1'), mark('2'), mark('3'), cell::FLOOR, cell::FALSE_PIT}},
            {.at = mark('u'), .kind = EVENT_ROTATE_CELLS, .p = {mark('1'), mark('2'), mark('3'), mark('4')}},
            {.at = mark('l'), .kind = EVENT_MATCH_CELLS,
             .p = {mark('1'), mark('2'), mark('3'), cell::FLOOR, mark('G'), cell::FLOOR, cell::WALL}},
            {.at = mark('T'), .kind = EVENT_MESSAGE, .p = {2, FILE, PIT_TABLET}},
            {.at = mark('e'), .kind = EVENT_SCENE_PICTURE, .p = {ALTAR_PICTURE, SCENE_SLOT_OBJECT}},
            {.at = mark('E'), .kind = EVENT_SCENE_PICTURE, .p = {RUNE_PICTURES, SCENE_SLOT_WALL}},
            {.at = mark('b'), .kind = EVENT_MESSAGE, .p = {3, FILE, ALTAR, 1}},
            {.at = mark('A'), .kind = EVENT_TRANSFORM_ITEM, .p = {icon::STONE, icon::STONE, RUNE_STONE_MODEL, 0}},
            {.at = mark('W'), .kind = EVENT_MESSAGE, .p = {8, 0, GLOWING_RUNE}},
            {.at = mark('p'), .kind = EVENT_DOORS, .p = {1, mark('d')}},
        },
    };
}
// clang-format on

}  // namespace dungeon
