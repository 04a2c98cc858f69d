// Level 14: the library of the liches, where the dead scholars of the old kings still
// read. King Aldric's ghost first shows himself at its door and asks for his queen's
// amulet, sealed in the archive behind the wire board; the lectern turns an old book into a
// spell scroll; the skull key from the throne hall opens the crypt door on the way to the
// stairs up to the peak (^, level 15). The stairs down lead to level 13.
//
// The road: arrive on 63 from the stairs down (62), facing east; east past the ghost
// (65) and the bell (67) to 69, south into the reading hall on 159; east to 167 and read
// the journal on 168 (facing east); stand on 287 facing east and solve the wire board on
// 288; in the archive take the amulet on 114 (the circle on 229 leads back to 287). Take
// the book on 393 and hold it to the lectern on 430 (from 400 facing south): a scroll.
// From 402 south to 492; skull key in hand, click the keyhole on 491 (facing west);
// through the door on 522 into the tombs, south to 672, east along row 22 (the plate on
// 678 fires a bolt from 685) and south to 805; step east onto the stairs up on 806.
#include "dungeon_levels.h"
#include "item_catalogue.h"
#include "item_icon_table.h"
#include "level_texts.h"

namespace dungeon {

namespace {

constexpr int ALDRIC_PORTRAIT = 4;  // "RC4.QXB"
constexpr int SCROLL_OF_FOOD_MODEL = 144;
constexpr int PUZZLE_WIRES = 2;
constexpr int STRIKE = 1;  // the liches' curse: a blow on one of the party
constexpr int CHIME = 0;   // "R0.REV"
constexpr int FIRE_BOLT = 3;
constexpr int HALL_DOOR = 159, BEFORE_THE_BOARD = 287;

}  // namespace

// The tables read best one row to a line.
// clang-format off
LevelSource level14() {
    using namespace text14;
    return {
        .level = 14,
        .map = R"(
##############################
##############################
##v..g.b..####################
#########.#########.....a#####
#########.#########......#####
###...............J....m.#####
###....r......s.m.#...C..#####
###...####.#####..#Z.....#####
###.......T..r....#..r...#####
##########.#####..Wy.....#####
###.j.r...t.......#o....x#####
###..#####.####...############
###.S..m....r.....############
###B............r.############
###.######L#.#################
###.########.#################
###d#######k.#################
###.########D#################
###.#####m.H..r.##############
###.#####...h...##############
###e#####..#.#..##############
###R#####.m.....##############
#########......m..P......M####
#########################.####
#########################f####
#########################.####
#########################.^###
##############################
##############################
##############################
)",
        .legend = R"(
g arrival-event     // King Aldric's ghost, once
b arrival-event     // the library's bell, once
T turning
t turning
s floor             // a scroll
S floor             // a scroll
J wall-object-b east // the lich's journal on its desk
B floor             // an old book
j arrival-event     // a circle among the shelves: back to the door
L wall-object-b south // the lectern
W wall-object-c east // the wire board sealing the archive
y arrival-event     // the archive, once
a floor             // the queen's amulet
x floor             // a staff
o floor             // a potion
C object            // a lich's chest: trapped
Z arrival-event     // the circle that leads out of the archive
d step-event        // the warning before the cursed shelf
e arrival-event     // the curse, once
R floor             // a ruby ring
k wall-object-c west // the keyhole of the crypt door
D locked-door2      // the crypt door
H hidden-pit        // an open grave
h floor             // a potion
P plate             // fires the bolt
M floor             // where the bolt starts
f floor             // food
m floor             // dark knights
r floor             // liches
)",
        .monsters = {
            {.at = mark('m'), .hitPoints = 122, .missileType = 0, .spriteSet = 0, .ranged = 0},
            {.at = mark('r'), .hitPoints = 94, .missileType = FIRE_BOLT, .spriteSet = 1, .ranged = 1},
        },
        .items = {
            {.number = 140, .at = mark('f'), .icon = icon::MEAT, .name = "TROCKENFLEISCH",
             .itemClass = item_class::FOOD, .value = 35},
            {.number = 141, .at = mark('s'), .icon = icon::scrollOfSpell(12), .name = "SPRUCHROLLE",
             .itemClass = item_class::SCROLL, .value = 12},
            {.number = 142, .at = mark('S'), .icon = icon::scrollOfSpell(13), .name = "SPRUCHROLLE",
             .itemClass = item_class::SCROLL, .value = 13},
            {.number = 143, .at = mark('B'), .icon = item_icon::BOOK, .name = "BUCH",
             .itemClass = item_class::NONE, .value = 0},
            // What the lectern makes of the book.
            {.number = SCROLL_OF_FOOD_MODEL, .at = nowhere(), .icon = icon::scrollOfSpell(15),
             .name = "SPRUCHROLLE",
             .itemClass = item_class::SCROLL, .value = 15},
            {.number = 145, .at = mark('a'), .icon = item_icon::AMULET, .name = "AMULETT",
             .itemClass = item_class::NONE, .value = 0},
            {.number = 146, .at = mark('x'), .icon = item_icon::STAFF, .name = "ZAUBERSTAB",
             .itemClass = item_class::WEAPON, .value = 10},
            {.number = 147, .at = mark('o'), .icon = icon::MAGIC_POTION, .name = "ZAUBERTRANK",
             .itemClass = item_class::MAGIC_POTION, .value = 0},
            {.number = 148, .at = mark('R'), .icon = item_icon::RUBY_RING, .name = "RUBINRING",
             .itemClass = item_class::NONE, .value = 0},
            {.number = 149, .at = mark('h'), .icon = icon::HEALING_POTION, .name = "HEILTRANK",
             .itemClass = item_class::HEALING_POTION, .value = 0},
        },
        .events = {
            // The ghost shows himself once: his cell becomes plain floor before he speaks.
            {.at = mark('g'), .kind = EVENT_MESSAGE, .p = {5, FILE, GHOST, ALDRIC_PORTRAIT, 1, 1}},
            {.at = mark('b'), .kind = EVENT_SOUND, .p = {0, CHIME, 1, 1}},
            {.at = mark('J'), .kind = EVENT_MESSAGE, .p = {1, FILE, JOURNAL}},
            {.at = mark('j'), .kind = EVENT_TELEPORT, .p = {cellNo(HALL_DOOR), SOUTH, 0}},
            {.at = mark('L'), .kind = EVENT_TRANSFORM_ITEM,
             .p = {item_icon::BOOK, item_icon::BOOK, SCROLL_OF_FOOD_MODEL, 0}},
            {.at = mark('W'), .kind = EVENT_PUZZLE, .p = {PUZZLE_WIRES, mark('W')}},
            {.at = mark('y'), .kind = EVENT_MESSAGE, .p = {3, FILE, ARCHIVE, 1}},
            {.at = mark('C'), .kind = EVENT_TAKE_OR_LEAVE, .p = {2, 0}},
            {.at = mark('Z'), .kind = EVENT_TELEPORT, .p = {cellNo(BEFORE_THE_BOARD), WEST, 0}},
            {.at = mark('d'), .kind = EVENT_MESSAGE, .p = {2, FILE, CURSE_WARNING}},
            {.at = mark('e'), .kind = EVENT_SPECIAL_EFFECT, .p = {STRIKE, 1}},
            {.at = mark('k'), .kind = EVENT_ICON_LOCK, .p = {mark('D'), icon::SKULL_KEY, 0, cell::DOOR2_OPEN}},
            {.at = mark('P'), .kind = EVENT_MISSILE_TRAP, .p = {mark('M'), WEST, FIRE_BOLT, 0, 9}},
        },
    };
}
// clang-format on

}  // namespace dungeon
