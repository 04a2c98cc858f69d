// Level 4: the dwarf Borin's tunnels. Borin trades the rune stone for the brass key of his
// gate; behind it a floor that turns the party round, a dark chamber with a ghost and a
// glowing circle that carries the party to the hall of the lock; the lock (whose order
// Borin tells) and the wire board open the way to the stairs down (v, level 3). The
// stairs up (^) lead back to level 5.
#include "dungeon_levels.h"
#include "item_catalogue.h"
#include "level_texts.h"

namespace dungeon {

namespace {

constexpr int BRASS_KEY_ITEM = 44;
constexpr int DWARF_PORTRAIT = 2;  // "RC2.QXB"
constexpr int GHOST = 1;           // "RE1.QXB"
constexpr int HELLISH_PALETTE = 20;
constexpr int REWARD_ITEM = 1;
constexpr int PUZZLE_LOCK = 1, PUZZLE_WIRES = 2;

}  // namespace

// The tables read best one row to a line.
// clang-format off
LevelSource level4() {
    using namespace text4;
    return {
        .level = 4,
        .map = R"(
##############################
##############################
##############################
####v..........yyyy..#########
####################W#########
####################.#########
####################.#########
####################.#########
######.....x########z#########
######.m.D.s########z#########
#####hw.G...########z#########
#####.##############z#########
#####.##############C#########
#####.##########....X....#####
#####z##########.......r.#####
#####z##########.........i####
#####z##########.m.....p.#####
#####T########################
#####z########################
#####.########################
#####q########################
#####.########################
#####.########################
#####.########t###############
#####..zz..2.f..g..e..^#######
############k#################
##############################
##############################
##############################
##############################
)",
        .legend = R"(
e arrival-event     // the sound
g arrival-event     // Borin calls, once
t arrival-event     // Borin's niche: the trade
2 locked-door2      // Borin's gate
k wall-object south // its keyhole
q step-event-b      // the warning
T turning
h arrival-event     // the light turns hellish, once
w arrival-event     // a gust pushes the party on
G arrival-event     // the ghost
D disease-trap
x arrival-event     // the glowing circle
X floor             // where it leads
C wall-object-b north // the lock
i wall-object-b east // the drawing by the lock
W wall-object-c north // the wire board
m floor             // melee monsters
r floor             // ranged monsters
z floor             // packs of rats in the tunnels
y floor             // the last pack, before the stairs
f floor             // food
s floor             // a weapon
p floor             // a potion
)",
        .monsters = {
            {.at = mark('m'), .hitPoints = 27, .missileType = 0, .spriteSet = 0, .ranged = 0},
            {.at = mark('r'), .hitPoints = 20, .missileType = 1, .spriteSet = 1, .ranged = 1},
            // Each falls to a poison ball: many, for the experience of all three.
            {.at = mark('z'), .hitPoints = 20, .missileType = 0, .spriteSet = 0, .ranged = 0},
            // Two balls each, where the blows are still light.
            {.at = mark('y'), .hitPoints = 40, .missileType = 0, .spriteSet = 0, .ranged = 0},
        },
        .items = {
            {.number = 41, .at = mark('f'), .icon = icon::BREAD, .name = "BROT",
             .itemClass = item_class::FOOD, .value = 25},
            {.number = 42, .at = mark('s'), .icon = icon::SHORT_SWORD, .name = "KURZSCHWERT",
             .itemClass = item_class::WEAPON, .value = 5},
            {.number = 43, .at = mark('p'), .icon = icon::HEALING_POTION, .name = "HEILTRANK",
             .itemClass = item_class::HEALING_POTION, .value = 0},
            // Borin's until the trade.
            {.number = BRASS_KEY_ITEM, .at = nowhere(), .icon = icon::BRASS_KEY, .name = "MESSINGSCHLÜSSEL",
             .itemClass = item_class::NONE, .value = 0},
        },
        .events = {
            {.at = mark('e'), .kind = EVENT_SOUND, .p = {0, 0, 1, 1}},
            {.at = mark('g'), .kind = EVENT_MESSAGE, .p = {7, FILE, DWARF_GREETING, DWARF_PORTRAIT, 1, 1}},
            {.at = mark('t'), .kind = EVENT_TRADE,
             .p = {icon::RUNE_STONE, DWARF_PORTRAIT, FILE, DWARF_TALK, REWARD_ITEM, BRASS_KEY_ITEM, icon::BRASS_KEY}},
            {.at = mark('k'), .kind = EVENT_ICON_LOCK, .p = {mark('2'), icon::BRASS_KEY, 0, cell::DOOR2_OPEN}},
            {.at = mark('q'), .kind = EVENT_MESSAGE, .p = {2, FILE, TURNING_WARNING}},
            {.at = mark('h'), .kind = EVENT_SPECIAL_EFFECT, .p = {HELLISH_PALETTE, 1}},
            {.at = mark('w'), .kind = EVENT_PUSH, .p = {EAST}},
            {.at = mark('G'), .kind = EVENT_MESSAGE, .p = {8, 0, GHOST}},
            {.at = mark('x'), .kind = EVENT_TELEPORT, .p = {mark('X'), NORTH, 0}},
            // Right, then left, then the middle: buttons 1, 2, 3 at places 2, 3, 1.
            {.at = mark('C'), .kind = EVENT_PUZZLE, .p = {PUZZLE_LOCK, mark('C'), 2, 3, 1}},
            {.at = mark('i'), .kind = EVENT_MESSAGE, .p = {2, FILE, LOCK_DRAWING}},
            {.at = mark('W'), .kind = EVENT_PUZZLE, .p = {PUZZLE_WIRES, mark('W')}},
        },
    };
}
// clang-format on

}  // namespace dungeon
