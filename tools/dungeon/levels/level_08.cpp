// Level 8: the flooded cellars. Water stands in the great cistern, its current pushes the
// party on and the rotten floor above the guard hall gives way. Hagen the merchant sits in
// the dark in the west; for a lantern he gives the copper key of the door to the stairs.
// A low switch closes the shaft before the golems' treasure room.
//
// The road: arrive from level 7 on 105 (the stairs down, v, at 104); south down column 16
// into the cistern (beware the hidden pits 400 and 470, which drop to the guard hall);
// west along row 14 to 422, north up column 2 past 242 to Hagen's nook; hold the lantern
// of level 7 and step on 155: the trade gives the copper key; back east along row 14 to
// 444, use the key on the keyhole 414 (north of 444): the door 445 opens; east to 447,
// north up column 27 to the stair room, 115, and east onto the stairs up (^) at 116 to
// level 9. Aside: the shaft south (552, the low switch 643 closes the pit 672) before
// the shield and scroll at 795 and 789; the mail shirt at 685 past the foul water 625.
#include "art/item_icon_table.h"
#include "dungeon_levels.h"
#include "item_catalogue.h"
#include "level_texts.h"

namespace dungeon {

namespace {

constexpr int MERCHANT_PORTRAIT = 3;  // "RC3.QXB"
constexpr int WATER_SOUND = 2;        // "R2.REV"
constexpr int COPPER_KEY_ITEM = 81;
constexpr int REWARD_ITEM = 1;

}  // namespace

// The tables read best one row to a line.
// clang-format off
LevelSource level8() {
    using namespace text8;
    return {
        .level = 8,
        .map = R"(
##############################
##############################
############......#####G....##
############..v.e.#####...^.##
##.....b####......#####....R##
##...t..########.##########.##
##......########S##########.##
##x.....########.##########.##
##g#############.##########.##
##.#############.##########G##
##.#######F#####.##########.##
##.##..s..........z.p.#####.##
##.##........wu....s..#####.##
##.##...#.H#..#..#....##k##.##
##..........p............K..##
#####...#..#..#..#..H.########
#####.h..s.........j..########
#####..........s..........####
############q############.####
############.############s####
############.############D####
############.L###########.####
############P############a####
#########.......##############
#########...G...##############
#########.......##############
#########y.....i##############
##############################
##############################
##############################
)",
        .legend = R"(
e arrival-event     // the cellars' welcome, once
S arrival-event     // dripping water, once
F fountain north    // refills flasks
w arrival-event     // the current pushes the party east
u arrival-event     // and on
j arrival-event     // the current in the south
H hidden-pit        // rotten floor over the guard hall
g arrival-event     // Hagen calls, once
t arrival-event     // Hagen's corner: the trade
K locked-door       // the copper door
k wall-object north // its keyhole
q arrival-event     // the shaft, once
P pit               // the shaft
L low-switch east   // closes the shaft
D disease-trap      // foul water
s floor             // slimes
p floor             // slimes that spit
G floor             // stone golems
R floor             // a golem that hurls stones
b floor             // Hagen's fish
x floor             // a remedy
h floor             // an antidote
z floor             // a potion
y floor             // a scroll
i floor             // a shield
a floor             // a mail shirt
)",
        .monsters = {
            {.at = mark('s'), .hitPoints = 48, .missileType = 0, .spriteSet = 0, .ranged = 0},
            {.at = mark('p'), .hitPoints = 36, .missileType = 3, .spriteSet = 0, .ranged = 1},
            {.at = mark('G'), .hitPoints = 60, .missileType = 0, .spriteSet = 1, .ranged = 0},
            {.at = mark('R'), .hitPoints = 52, .missileType = 2, .spriteSet = 1, .ranged = 1},
        },
        .items = {
            // Hagen's until the trade.
            {.number = COPPER_KEY_ITEM, .at = nowhere(), .icon = icon::COPPER_KEY, .name = "KUPFERSCHLÜSSEL",
             .itemClass = item_class::NONE, .value = 0},
            {.number = 82, .at = mark('y'), .icon = icon::scrollOfSpell(8), .name = "SPRUCHROLLE",
             .itemClass = item_class::SCROLL, .value = 8},
            {.number = 83, .at = mark('i'), .icon = item_icon::IRON_SHIELD, .name = "EISENSCHILD",
             .itemClass = item_class::SHIELD, .value = 3},
            {.number = 84, .at = mark('b'), .icon = item_icon::FISH, .name = "FISCH",
             .itemClass = item_class::FOOD, .value = 25},
            {.number = 85, .at = mark('h'), .icon = icon::ANTIDOTE, .name = "GEGENGIFT",
             .itemClass = item_class::ANTIDOTE, .value = 0},
            {.number = 86, .at = mark('z'), .icon = icon::HEALING_POTION, .name = "HEILTRANK",
             .itemClass = item_class::HEALING_POTION, .value = 0},
            {.number = 87, .at = mark('x'), .icon = icon::CURE_DISEASE, .name = "HEILKRAUTSUD",
             .itemClass = item_class::CURE_DISEASE, .value = 0},
            {.number = 88, .at = mark('a'), .icon = icon::MAIL_SHIRT, .name = "KETTENHEMD",
             .itemClass = item_class::ARMOUR, .value = 4},
        },
        .events = {
            {.at = mark('e'), .kind = EVENT_MESSAGE, .p = {3, FILE, CELLARS, 1}},
            {.at = mark('S'), .kind = EVENT_SOUND, .p = {0, WATER_SOUND, 1, 1}},
            {.at = mark('w'), .kind = EVENT_PUSH, .p = {EAST}},
            {.at = mark('u'), .kind = EVENT_PUSH, .p = {EAST}},
            {.at = mark('j'), .kind = EVENT_PUSH, .p = {EAST}},
            {.at = mark('g'), .kind = EVENT_MESSAGE, .p = {7, FILE, HAGEN_GREETING, MERCHANT_PORTRAIT, 1, 1}},
            {.at = mark('t'), .kind = EVENT_TRADE,
             .p = {item_icon::LANTERN, MERCHANT_PORTRAIT, FILE, HAGEN_TALK, REWARD_ITEM, COPPER_KEY_ITEM, icon::COPPER_KEY}},
            {.at = mark('k'), .kind = EVENT_ITEM_LOCK, .p = {mark('K'), COPPER_KEY_ITEM, 0, cell::DOOR1_OPEN}},
            {.at = mark('q'), .kind = EVENT_MESSAGE, .p = {3, FILE, SHAFT, 1}},
            {.at = mark('L'), .kind = EVENT_TOGGLE_CELL, .p = {mark('P'), cell::PIT, cell::FLOOR}},
        },
    };
}
// clang-format on

}  // namespace dungeon
