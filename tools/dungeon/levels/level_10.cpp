// Level 10: the armouries of the old kings, held by orcs and trolls. The smith's notes
// give the order of the lock before the stairs up; an arrow slit guards the long gallery,
// where the floor has broken into the crypts below. The gold key of level 9 opens the
// kings' vault with the best armour of the halls.
//
// The road: arrive from level 9 on 757 (the stairs down, v, at 756); east to 758, north
// up column 8 into the gallery (the plate 462 fires a bolt from 453; the pit 440 drops to
// the crypts); west to 425, north up column 5 into the smithy and read the notes 65 from
// 95: left, right, then the middle; back to the gallery, east to 476, south down column
// 26 to 626 and press the lock 656 (south of 626) in that order: it opens; south into the
// stair room, 745, and east onto the stairs up (^) at 746 to level 11. Aside: the racks
// north of 435 (column 15), the vault: from 474 north up column 24 to 294, hold the gold
// key and click the keyhole 295: the door 264 opens; the turning floor 613 before 703.
#include "art/item_icon_table.h"
#include "dungeon_levels.h"
#include "item_catalogue.h"
#include "level_texts.h"

namespace dungeon {

namespace {

constexpr int STATUE = 50, SHIELDS = 3;  // "RSC50.PEM", "RSC3.PEM"
constexpr int SCENE_SLOT_OBJECT = 0, SCENE_SLOT_WALL = 1;
constexpr int CHORD = 15;  // "R15.REV"
constexpr int PUZZLE_LOCK = 1;
constexpr int BOLT = 1;

}  // namespace

// The tables read best one row to a line.
// clang-format off
LevelSource level10() {
    using namespace text10;
    return {
        .level = 10,
        .map = R"(
##############################
##############################
#####N#######1###2############
##........##s......##b.....c##
##f.......##..#.#..##...t...##
##.m.A....##.R.....##......g##
##.......###..#.#..##.R.....##
##.....t..##.....t.##...S...##
##......x.##..#.#..#####V#####
##...E....##......q#####.k####
#####_#########.########.#####
#####.#########m########.#####
#####.#########.########.#####
#####.#########W########.#####
###.m.#...#...#.m.#.O.#....###
###B.....r..P...........t..###
########.#################.###
########.#################.###
########.#################.###
########.#################.###
########.####T....r........###
########.####.############C###
########.####.########i.....##
########.####y########......##
####......############....^.##
####..v.e.############.m....##
####......############h.....##
##############################
##############################
##############################
)",
        .legend = R"(
e arrival-event     // the armouries' welcome, once
P plate             // the arrow slit's bolt
B floor             // where the bolt starts
E monster-free-step-event // brings the statue
A scene-object      // the statue of the smith
N wall-object-b north // the smith's notes
W monster-free-step-event // brings the shields
1 picture north     // a shield of the kings
2 picture north     // another
V locked-door2      // the door of the vault
k wall-object east  // its keyhole
S arrival-event     // a chord in the vault, once
C wall-object-c south // the lock before the stairs
T turning
m floor             // orcs
r floor             // orc archers
t floor             // trolls
R floor             // trolls that throw rocks
f floor             // bread
x floor             // cheese
s floor             // a spear
q floor             // a flail
b floor             // a breastplate
c floor             // a great helm
g floor             // gauntlets
i floor             // a scroll
h floor             // a potion
y floor             // a potion
)",
        .monsters = {
            {.at = mark('m'), .hitPoints = 72, .missileType = 0, .spriteSet = 0, .ranged = 0},
            {.at = mark('r'), .hitPoints = 54, .missileType = 1, .spriteSet = 0, .ranged = 1},
            {.at = mark('t'), .hitPoints = 82, .missileType = 0, .spriteSet = 1, .ranged = 0},
            {.at = mark('R'), .hitPoints = 62, .missileType = 2, .spriteSet = 1, .ranged = 1},
        },
        .items = {
            {.number = 101, .at = mark('i'), .icon = icon::scrollOfSpell(6), .name = "SPRUCHROLLE",
             .itemClass = item_class::SCROLL, .value = 6},
            {.number = 102, .at = mark('b'), .icon = item_icon::BREASTPLATE, .name = "BRUSTPANZER",
             .itemClass = item_class::ARMOUR, .value = 6},
            {.number = 103, .at = mark('c'), .icon = item_icon::GREAT_HELM, .name = "TOPFHELM",
             .itemClass = item_class::HELMET, .value = 4},
            {.number = 104, .at = mark('g'), .icon = item_icon::GAUNTLETS, .name = "PANZERHANDSCHUHE",
             .itemClass = item_class::GLOVES, .value = 3},
            {.number = 105, .at = mark('q'), .icon = item_icon::FLAIL, .name = "MORGENSTERN",
             .itemClass = item_class::WEAPON, .value = 12},
            {.number = 106, .at = mark('s'), .icon = item_icon::SPEAR, .name = "SPEER",
             .itemClass = item_class::WEAPON, .value = 7},
            {.number = 107, .at = mark('x'), .icon = icon::CHEESE, .name = "KÄSE",
             .itemClass = item_class::FOOD, .value = 20},
            {.number = 108, .at = mark('y'), .icon = icon::MAGIC_POTION, .name = "ZAUBERTRANK",
             .itemClass = item_class::MAGIC_POTION, .value = 0},
            {.number = 109, .at = mark('h'), .icon = icon::HEALING_POTION, .name = "HEILTRANK",
             .itemClass = item_class::HEALING_POTION, .value = 0},
            {.number = 100, .at = mark('f'), .icon = icon::BREAD, .name = "BROT",
             .itemClass = item_class::FOOD, .value = 25},
        },
        .events = {
            {.at = mark('e'), .kind = EVENT_MESSAGE, .p = {3, FILE, ARMOURIES, 1}},
            {.at = mark('P'), .kind = EVENT_MISSILE_TRAP, .p = {mark('B'), EAST, BOLT, 0, 10}},
            {.at = mark('E'), .kind = EVENT_SCENE_PICTURE, .p = {STATUE, SCENE_SLOT_OBJECT}},
            {.at = mark('A'), .kind = EVENT_MESSAGE, .p = {2, FILE, STATUE_TEXT}},
            {.at = mark('N'), .kind = EVENT_MESSAGE, .p = {2, FILE, SMITH_NOTES}},
            {.at = mark('W'), .kind = EVENT_SCENE_PICTURE, .p = {SHIELDS, SCENE_SLOT_WALL}},
            {.at = mark('1'), .kind = EVENT_MESSAGE, .p = {2, FILE, KINGS_SHIELD}},
            {.at = mark('k'), .kind = EVENT_ICON_LOCK, .p = {mark('V'), icon::GOLD_KEY, 0, cell::DOOR2_OPEN}},
            {.at = mark('S'), .kind = EVENT_SOUND, .p = {0, CHORD, 1, 1}},
            // Left, then right, then the middle: buttons 1, 2, 3 at places 1, 3, 2.
            {.at = mark('C'), .kind = EVENT_PUZZLE, .p = {PUZZLE_LOCK, mark('C'), 1, 3, 2}},
        },
    };
}
// clang-format on

}  // namespace dungeon
