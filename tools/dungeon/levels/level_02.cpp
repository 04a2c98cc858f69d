// Level 2: the chasm of the wraiths. The stairs from the drowned galleries end above a
// great chasm; a narrow stone bridge crosses it, but a ban of the shadows bars the bridge.
// Sigrun, a sorceress the shadows hold captive on the ledge, breaks the ban for her
// amulet, which the wraiths carried into their crypt, and tells the cult's watchword. West
// of the bridge a lever opens the gate to the stairs down (v, level 1); the stairs up (^)
// lead back to level 3. Who falls from the bridge lands at the chasm's bottom on level 1;
// a parapet keeps the ledge from the chasm.
//
// The road: arrive from level 3 on 805 facing west; west along row 26 to 799, north up
// column 19 to 589, west to 587; face west and open the door 586; west to 584 (the crypt's
// sound and sight), on to 579 and south to 669: take the amulet (the light-swarm scroll
// lies at 518, the shield at 704). Back to 589, east to 592, north through 562 (the
// chasm's picture) and 532 onto the ledge, 472 (Sigrun calls), north up column 22 to 292:
// Sigrun's trade, give her the amulet (the ban at 410 is lifted; she names the
// watchword "MORGRATH"). South to 412, west along row 13 over the bridge to 395, north up
// column 5 to 215; face west and click the lever at 214 (the gate 185 opens); north
// through 185 to 125, west to 123 and step west onto the stairs down at 122.
// Aside: the west hall (453 .. 605: the axe, the iron helmet, the fire scroll, a plate
// whose bolt flies from 453), the bridge's tablet 385, the false wall 731 with a potion.
#include "art/item_icon_table.h"
#include "dungeon_levels.h"
#include "item_catalogue.h"
#include "level_texts.h"

namespace dungeon {

namespace {

constexpr int AMULET_ITEM = 20;
constexpr int SORCERESS_PORTRAIT = 5;  // "RC5.QXB"
constexpr int CHASM_ANIMATION = 1;     // "RP1.QXP"
constexpr int CRYPT_SOUND = 0;         // "R0.REV"
constexpr int BOLT = 1;
constexpr int REWARD_CELL = 2;

}  // namespace

// The tables read best one row to a line.
// clang-format off
LevelSource level2() {
    using namespace text2;
    return {
        .level = 2,
        .map = R"(
##############################
##############################
##############################
###....f######################
##v.....######################
###.....######################
#####g########################
####l.########################
#####.########################
#####.################t..#####
#####.################.h.#####
#####.#OOOOOOOOOOOOOO#.b.#####
#####.#OOOOOOOOOOOOOO#...I####
###.................B.k..#####
###.###OOOOOOOOOOOOOO#...#####
#..M..#OOOOOOOOOOOOOO#G..#####
#r...i################...#####
#..x.r##s......q######Y#######
#b.P..##...b....######X#######
#.....##......cw=......#######
#p...r##...r....###.##########
#.....##........###b##########
########.A....r.###b##########
########......e.###b##########
###########%#######.##########
###########z#######.##########
###################.......^###
##############################
##############################
##############################
)",
        .legend = R"(
X arrival-event     // the first sight of the chasm
Y arrival-event     // puts out the sight: it comes once
G arrival-event     // Sigrun calls, once
t arrival-event     // before Sigrun's cage: the trade
B barrier           // the shadows' ban on the bridge
k arrival-event     // the ban is felt at the bridge's head, once
I wall-object east  // the bridge's tablet
w arrival-event     // the crypt's sound, once
c arrival-event     // the crypt's sight, once
l lever west        // opens the gate
g wall              // the gate
P plate             // fires a bolt from M
M floor             // where the bolt starts
A floor             // Sigrun's amulet
s floor             // the light-swarm scroll
p floor             // the fire scroll
x floor             // the battle axe
e floor             // the iron shield
i floor             // the iron helmet
f floor             // food
h floor             // a potion
z floor             // a magic potion behind the false wall
q floor             // a flask
b floor             // bats: in the crypt, a swarm in the way north
r floor             // wraiths that throw bolts
)",
        .monsters = {
            // Bats strike at once and often: their hit points must fall to the first blows.
            {.at = mark('b'), .hitPoints = 20, .missileType = 0, .spriteSet = 0, .ranged = 0},
            {.at = mark('r'), .hitPoints = 38, .missileType = BOLT, .spriteSet = 1, .ranged = 1},
        },
        .items = {
            {.number = AMULET_ITEM, .at = mark('A'), .icon = item_icon::AMULET, .name = "AMULETT",
             .itemClass = item_class::NONE, .value = 0},
            {.number = 21, .at = mark('s'), .icon = icon::scrollOfSpell(5), .name = "SPRUCHROLLE",
             .itemClass = item_class::SCROLL, .value = 5},
            {.number = 22, .at = mark('p'), .icon = icon::scrollOfSpell(3), .name = "SPRUCHROLLE",
             .itemClass = item_class::SCROLL, .value = 3},
            {.number = 23, .at = mark('x'), .icon = icon::BATTLE_AXE, .name = "STREITAXT",
             .itemClass = item_class::WEAPON, .value = 10},
            {.number = 24, .at = mark('e'), .icon = item_icon::IRON_SHIELD, .name = "EISENSCHILD",
             .itemClass = item_class::SHIELD, .value = 3},
            {.number = 25, .at = mark('f'), .icon = icon::BREAD, .name = "BROT",
             .itemClass = item_class::FOOD, .value = 25},
            {.number = 26, .at = mark('h'), .icon = icon::HEALING_POTION, .name = "HEILTRANK",
             .itemClass = item_class::HEALING_POTION, .value = 0},
            {.number = 27, .at = mark('z'), .icon = icon::MAGIC_POTION, .name = "ZAUBERTRANK",
             .itemClass = item_class::MAGIC_POTION, .value = 0},
            {.number = 28, .at = mark('i'), .icon = icon::IRON_HELMET, .name = "EISENHELM",
             .itemClass = item_class::HELMET, .value = 3},
            {.number = 29, .at = mark('q'), .icon = icon::FLASK_FULL, .name = "WASSERFLASCHE",
             .itemClass = item_class::WATER, .value = 4},
        },
        .events = {
            {.at = mark('X'), .kind = EVENT_MESSAGE, .p = {8, 1, CHASM_ANIMATION}},
            {.at = mark('Y'), .kind = EVENT_TOGGLE_CELL, .p = {mark('X'), cell::FLOOR, cell::FLOOR}},
            {.at = mark('G'), .kind = EVENT_MESSAGE, .p = {7, FILE, SIGRUN_CALLS, SORCERESS_PORTRAIT, 1, 1}},
            {.at = mark('t'), .kind = EVENT_TRADE,
             .p = {item_icon::AMULET, SORCERESS_PORTRAIT, FILE, SIGRUN_TALK, REWARD_CELL, mark('B'), cell::FLOOR}},
            {.at = mark('I'), .kind = EVENT_MESSAGE, .p = {1, FILE, BRIDGE_TABLET}},
            {.at = mark('k'), .kind = EVENT_MESSAGE, .p = {3, FILE, BRIDGE_BAN, 1}},
            {.at = mark('w'), .kind = EVENT_SOUND, .p = {0, CRYPT_SOUND, 1, 1}},
            {.at = mark('c'), .kind = EVENT_MESSAGE, .p = {3, FILE, CRYPT, 1}},
            {.at = mark('l'), .kind = EVENT_TOGGLE_CELL, .p = {mark('g'), cell::WALL, cell::FLOOR}},
            {.at = mark('P'), .kind = EVENT_MISSILE_TRAP, .p = {mark('M'), SOUTH, BOLT, 0, 4}},
        },
    };
}
// clang-format on

}  // namespace dungeon
