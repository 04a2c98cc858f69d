// Level 9: the crypts of the old kings. Tapestries in the hall of the ancestors tell of
// the kings down to Aldric, the last; a stone mask guards the royal crypt with a riddle
// (STILLE), and in the great sarcophagus lies the gold key of the armouries above. The
// catacombs hide two niches behind false walls and the sealed tomb of the arms master.
//
// The road: arrive from level 8 on 116 (the stairs down, v, at 115); south to 146, west
// to 144, south down column 24 (264 hangs the tapestries) into the hall of the ancestors;
// west along row 12 (370 hangs them again) to 369 and answer the mask at 368 (STILLE): it
// opens; through 368 into the royal crypt, take the gold key from the sarcophagus 392
// (stand on 393 facing west); south down column 4 past 694 into the chapel, 756, and east
// onto the stairs up (^) at 757 to level 10. Aside: the catacombs south of the hall
// (column 20): the false walls 674 and 686 before the scroll 676 and the crest shield
// 683, the slab 800 (stand on 770, face south, say yes) before the war hammer 831.
#include "art/item_icon_table.h"
#include "dungeon_levels.h"
#include "item_catalogue.h"
#include "level_texts.h"

namespace dungeon {

namespace {

constexpr int TAPESTRIES = 1;  // "RSC1.PEM": tapestries and the stone mask
constexpr int SCENE_SLOT_WALL = 1;
constexpr int CHIME = 0;  // "R0.REV"
constexpr int GOLD_KEY_ITEM = 91;
constexpr int16_t MASK_WEST = cell::PICTURE_B + WEST;

}  // namespace

// The tables read best one row to a line.
// clang-format off
LevelSource level9() {
    using namespace text9;
    return {
        .level = 9,
        .map = R"(
##############################
##############################
#######################......#
#######################..v.e.#
#######################......#
########################.#####
########################.#####
########################.#####
########################E#####
###############1##2##3##.#####
##G.....####..............b.##
##..##..####.m..............##
##.....nR.F...#..#..#..#..#.##
##c.G...####......m.........##
##......####a............m..##
##..##..############.#########
##.....g############.#########
####.###############.#########
####.###############.#########
####.########h..........m...##
####.########.######.######.##
####.########.#...#...#...#G##
####.########.%.s.##.##T..%.##
####S########.#...#...#...#.##
##y......####.######.######.##
##..g..^.####w..b.......m...##
##.......###########Z#########
##################...k.#######
##############################
##############################
)",
        .legend = R"(
e arrival-event     // the crypts' welcome, once
E monster-free-step-event // hangs the tapestries
F monster-free-step-event // and again for a party that comes from above
1 picture north     // the tapestry of Odo
2 picture north     // the tapestry of Hadmar
3 picture north     // the burnt tapestry of Aldric
R picture-b west    // the stone mask with the riddle
n arrival-event     // the royal crypt, once
c object            // the great sarcophagus: the gold key
S arrival-event     // a chime in the chapel, once
Z wall-object-c south // the slab of the sealed tomb
m floor             // skeletons
b floor             // skeleton archers
G floor             // ghouls
g floor             // ghouls that spit
s floor             // a scroll
T floor             // a crest shield
k floor             // a war hammer
h floor             // a potion
w floor             // a full water flask
a floor             // grapes, an offering
y floor             // a ruby
)",
        .monsters = {
            {.at = mark('m'), .hitPoints = 60, .missileType = 0, .spriteSet = 0, .ranged = 0},
            {.at = mark('b'), .hitPoints = 45, .missileType = 1, .spriteSet = 0, .ranged = 1},
            {.at = mark('G'), .hitPoints = 66, .missileType = 0, .spriteSet = 1, .ranged = 0},
            {.at = mark('g'), .hitPoints = 50, .missileType = 4, .spriteSet = 1, .ranged = 1},
        },
        .items = {
            // In the sarcophagus until the party takes it.
            {.number = GOLD_KEY_ITEM, .at = nowhere(), .icon = icon::GOLD_KEY, .name = "GOLDSCHLÜSSEL",
             .itemClass = item_class::NONE, .value = 0},
            {.number = 92, .at = mark('s'), .icon = icon::scrollOfSpell(10), .name = "SPRUCHROLLE",
             .itemClass = item_class::SCROLL, .value = 10},
            {.number = 93, .at = mark('T'), .icon = item_icon::CREST_SHIELD, .name = "WAPPENSCHILD",
             .itemClass = item_class::SHIELD, .value = 4},
            {.number = 94, .at = mark('k'), .icon = item_icon::WAR_HAMMER, .name = "KRIEGSHAMMER",
             .itemClass = item_class::WEAPON, .value = 11},
            {.number = 95, .at = mark('h'), .icon = icon::HEALING_POTION, .name = "HEILTRANK",
             .itemClass = item_class::HEALING_POTION, .value = 0},
            {.number = 96, .at = mark('w'), .icon = icon::FLASK_FULL, .name = "WASSERFLASCHE",
             .itemClass = item_class::WATER, .value = 4},
            {.number = 97, .at = mark('a'), .icon = item_icon::GRAPES, .name = "TRAUBEN",
             .itemClass = item_class::FOOD, .value = 20},
            {.number = 98, .at = mark('y'), .icon = item_icon::RUBY, .name = "RUBIN",
             .itemClass = item_class::NONE, .value = 0},
        },
        .events = {
            {.at = mark('e'), .kind = EVENT_MESSAGE, .p = {3, FILE, CRYPTS, 1}},
            {.at = mark('E'), .kind = EVENT_SCENE_PICTURE, .p = {TAPESTRIES, SCENE_SLOT_WALL}},
            {.at = mark('F'), .kind = EVENT_SCENE_PICTURE, .p = {TAPESTRIES, SCENE_SLOT_WALL}},
            {.at = mark('1'), .kind = EVENT_MESSAGE, .p = {2, FILE, ODO}},
            {.at = mark('2'), .kind = EVENT_MESSAGE, .p = {2, FILE, HADMAR}},
            {.at = mark('3'), .kind = EVENT_MESSAGE, .p = {2, FILE, ALDRIC}},
            // The right answer opens the mask; a wrong one leaves it as it is.
            {.at = mark('R'), .kind = EVENT_RIDDLE,
             .p = {mark('R'), MASK_WEST, cell::FLOOR, riddleAnswerCode("STILLE"), FILE, RIDDLE}},
            {.at = mark('n'), .kind = EVENT_MESSAGE, .p = {3, FILE, ROYAL_CRYPT, 1}},
            {.at = mark('c'), .kind = EVENT_TAKE_OR_LEAVE, .p = {1, GOLD_KEY_ITEM}},
            {.at = mark('S'), .kind = EVENT_SOUND, .p = {0, CHIME, 1, 1}},
            // Yes: the slab (the wall ahead) is pushed aside.
            {.at = mark('Z'), .kind = EVENT_MESSAGE, .p = {6, FILE, SLAB, 0, 1, mark('Z')}},
        },
    };
}
// clang-format on

}  // namespace dungeon
