// Level 15: the peak of Mount Qor. Along a ledge in the wind, past the last horrors that
// guard the gate, lies the dragon's lair, scorched so that no other beast crosses it; the
// dragon, mightiest of all, blocks the only way to the hall where King Aldric's ghost waits.
// He speaks once the dragon is slain and trades the rune blade for his queen's amulet. West
// of the lair the kings' hoard. Its stairs lead down to level 14 (v).
//
// The road: arrive on 806 from the stairs down (805), facing east; east to 807, north up
// the ledge (the gust on 687 may push the party on) to 537, west along row 17 to 525,
// north past the guardian to 465 and through the gate on 435 into the lair (405); north
// to 284 and slay the dragon on 254; through 224 into the king's hall: the ghost speaks
// on 164; the amulet in hand, the trade on 104. The hoard: from 338 west through 336
// (the picture) into the chamber; the chest on 272 (from 302 facing north) holds a ring.
#include "dungeon_levels.h"
#include "item_catalogue.h"
#include "item_icon_table.h"
#include "level_texts.h"

namespace dungeon {

namespace {

constexpr int ALDRIC_PORTRAIT = 4;  // "RC4.QXB"
constexpr int HOARD_PICTURE = 6;    // "RE6.QXB"
constexpr int HELLISH_PALETTE = 20;
constexpr int SHIMMER = 3;          // "R3.REV"
constexpr int REWARD_ITEM = 1;
constexpr int RUNE_BLADE_ITEM = 151, GOLD_RING_ITEM = 154;
constexpr int DRAGON_FIRE = 4, HORROR_BOLT = 3;

}  // namespace

// The tables read best one row to a line.
// clang-format off
LevelSource level15() {
    using namespace text15;
    return {
        .level = 15,
        .map = R"(
##############################
##############Y###############
#########...........##########
#########.....T.....##########
#########..#.....#..##########
#########.....K.....##########
#########.....u.....##########
##############,###############
##############D##########..p##
##c..d##,,,,,,,,,,,,,,###...##
##....##,,,,,,,,,,,,,,,,,.r.##
##...yH,,,,#,,,,,,#,,,###...##
##a...##,,,,,,,,,,,,,,###..X##
##..X.##,,,,,,,e,,,,,,########
##....#########+##############
##t..g#########h##############
###############X##############
###############.........s...##
##################...X.####.##
##################q....####.##
##################....f####.##
###########################.##
###########################w##
###########################.##
###########################.##
###########################.##
#########################v..##
##############################
##############################
##############################
)",
        .legend = R"(
, monster-free-floor // the scorched floor of the lair
w arrival-event     // a gust pushes the party north
s arrival-event     // the heat of the lair, once
h arrival-event     // before the gate, once
e arrival-event     // the dragon's glow, once
D floor             // the dragon in its niche
u arrival-event     // the ghost's shimmer, once
K arrival-event     // King Aldric speaks, once
T arrival-event     // the king's trade
Y wall-object north // the throne of the last king
H arrival-event     // the hoard in its glitter
y arrival-event     // shown once: the picture's cell becomes floor
c object            // a chest with a ring
t object            // a trapped chest
a floor             // a breastplate
g floor             // gold coins
d floor             // a diamond
q floor             // water
f floor             // food
p floor             // a potion
X floor             // the last horrors
r floor             // a last horror that casts
)",
        .monsters = {
            {.at = mark('D'), .hitPoints = 450, .missileType = DRAGON_FIRE, .spriteSet = 0, .ranged = 1},
            {.at = mark('X'), .hitPoints = 210, .missileType = 0, .spriteSet = 1, .ranged = 0},
            {.at = mark('r'), .hitPoints = 160, .missileType = HORROR_BOLT, .spriteSet = 1, .ranged = 1},
        },
        .items = {
            {.number = 150, .at = mark('f'), .icon = icon::MEAT, .name = "TROCKENFLEISCH",
             .itemClass = item_class::FOOD, .value = 35},
            // The ghost's gift for the amulet.
            {.number = RUNE_BLADE_ITEM, .at = nowhere(), .icon = item_icon::RUNE_SWORD, .name = "RUNENKLINGE",
             .itemClass = item_class::WEAPON, .value = 16},
            {.number = 152, .at = mark('q'), .icon = icon::FLASK_FULL, .name = "WASSERFLASCHE",
             .itemClass = item_class::WATER, .value = 4},
            {.number = 153, .at = mark('a'), .icon = item_icon::BREASTPLATE, .name = "BRUSTPANZER",
             .itemClass = item_class::ARMOUR, .value = 8},
            {.number = GOLD_RING_ITEM, .at = nowhere(), .icon = item_icon::GOLD_RING, .name = "GOLDRING",
             .itemClass = item_class::NONE, .value = 0},
            {.number = 155, .at = mark('g'), .icon = item_icon::COINS, .name = "GOLDMÜNZEN",
             .itemClass = item_class::NONE, .value = 0},
            {.number = 156, .at = mark('d'), .icon = item_icon::DIAMOND, .name = "DIAMANT",
             .itemClass = item_class::NONE, .value = 0},
            {.number = 157, .at = mark('p'), .icon = icon::HEALING_POTION, .name = "HEILTRANK",
             .itemClass = item_class::HEALING_POTION, .value = 0},
        },
        .events = {
            {.at = mark('w'), .kind = EVENT_PUSH, .p = {NORTH}},
            {.at = mark('s'), .kind = EVENT_MESSAGE, .p = {3, FILE, LEDGE, 1}},
            {.at = mark('h'), .kind = EVENT_MESSAGE, .p = {3, FILE, GATE, 1}},
            {.at = mark('e'), .kind = EVENT_SPECIAL_EFFECT, .p = {HELLISH_PALETTE, 1}},
            {.at = mark('u'), .kind = EVENT_SOUND, .p = {0, SHIMMER, 1, 1}},
            // The dragon fills the only way here: the king speaks once it is slain.
            {.at = mark('K'), .kind = EVENT_MESSAGE, .p = {7, FILE, GHOST, ALDRIC_PORTRAIT, 1, 1}},
            {.at = mark('T'), .kind = EVENT_TRADE,
             .p = {item_icon::AMULET, ALDRIC_PORTRAIT, FILE, TRADE, REWARD_ITEM, RUNE_BLADE_ITEM,
                   item_icon::RUNE_SWORD}},
            {.at = mark('Y'), .kind = EVENT_MESSAGE, .p = {2, FILE, EPITAPH}},
            {.at = mark('H'), .kind = EVENT_MESSAGE, .p = {8, 0, HOARD_PICTURE}},
            {.at = mark('y'), .kind = EVENT_TOGGLE_CELL, .p = {mark('H'), cell::FLOOR, cell::FLOOR}},
            {.at = mark('c'), .kind = EVENT_TAKE_OR_LEAVE, .p = {1, GOLD_RING_ITEM}},
            {.at = mark('t'), .kind = EVENT_TAKE_OR_LEAVE, .p = {2, 0}},
        },
    };
}
// clang-format on

}  // namespace dungeon
