// Level 5: the start. The party wakes on cell 338 facing north, the gate shut behind it.
// North: the opening scroll, the hermit Ansgar, the two chests (the iron key and a trap),
// the chain whose pull opens the way south (and shuts a door at 278), the locked oak door
// before the stairs up to the temple (level 6). South: traps, the stone face's riddle and
// the stairs down to the dwarf's tunnels (level 4); rats and spiders, one behind a false wall.
#include "dungeon_levels.h"
#include "item_catalogue.h"
#include "level_texts.h"

namespace dungeon {

namespace {

constexpr int FIXED_CHANGE_GATE = 1;  // 278 becomes a closed door, 368 floor
constexpr int16_t FACE_EAST = cell::WALL_OBJECT + EAST;
constexpr int POISON_BOLT = 1;

}  // namespace

// The tables read best one row to a line.
// clang-format off
LevelSource level5() {
    using namespace text5;
    return {
        .level = 5,
        .map = R"(
##############################
##############################
##c.t#########################
#q...i#####k#w.###############
##.eee....y.L.U^##############
########.####W.n##############
########.####F################
########H#####################
########.#####################
########.#####################
########S#####################
########.#####################
##########a###################
########z#hs##################
##d%........x#################
####..p....m.#################
####...........P......M.GR.###
####....f..g.#############.###
##########################.###
##########################e###
##########################e###
##########################e###
##########################e###
##########################.###
#####################vD....###
##############################
##############################
##############################
##############################
##############################
)",
        .legend = R"(
S arrival-event     // the opening scroll
H arrival-event     // the hermit, once; he leaves two scrolls of poison balls
c object            // the chest with the iron key
t object            // the trapped chest
q wall-object-b west // the chain: a question
i wall-object-c east // the warning above the chests
k wall-object north // the keyhole of the oak door
L locked-door       // the oak door
y arrival-event     // the door's hint, once
w floor             // a full water flask
n wall-object-b east // an old iron ring: nothing happens
F fountain south    // refills flasks
z arrival-event     // the passage the chain opened, once
a floor             // a helmet in the niche
h wall              // the wall the switch opens
s switch north      // opens the niche
d floor             // a scroll behind the illusory wall, a spider spitting venom over it
x floor             // a weapon
p poison-trap
f floor             // food
m floor             // a giant spider
g floor             // a swarm of rats
e floor             // packs of rats: by the chests, in the way to the stairs
P plate             // fires the trap's bolt
M floor             // where the bolt starts
R wall-object east  // the stone face with the riddle
U stairs-up-mark    // the automap shows the stairs up here
D stairs-down-mark  // and the stairs down here
W marked-floor      // before the fountain: marked on the automap
G 9                 // before the stone face: marked on the automap too
)",
        .monsters = {
            {.at = mark('m'), .hitPoints = 15, .missileType = 0, .spriteSet = 1, .ranged = 0},
            {.at = mark('g'), .hitPoints = 15, .missileType = 0, .spriteSet = 0, .ranged = 0},
            {.at = mark('d'), .hitPoints = 12, .missileType = 1, .spriteSet = 1, .ranged = 1},
            // Packs that fall to a poison ball each: the gate hall's blows are light, and
            // every hit of a missile is experience for all three.
            {.at = mark('e'), .hitPoints = 20, .missileType = 0, .spriteSet = 0, .ranged = 0},
        },
        .items = {
            {.number = 51, .at = mark('f'), .icon = icon::APPLE, .name = "APFEL",
             .itemClass = item_class::FOOD, .value = 15},
            {.number = 52, .at = mark('w'), .icon = icon::FLASK_FULL, .name = "WASSERFLASCHE",
             .itemClass = item_class::WATER, .value = 4},
            {.number = 53, .at = mark('x'), .icon = icon::DAGGER, .name = "DOLCH",
             .itemClass = item_class::WEAPON, .value = 3},
            {.number = 54, .at = mark('a'), .icon = icon::LEATHER_HELMET, .name = "LEDERHELM",
             .itemClass = item_class::HELMET, .value = 1},
            // In the left chest until the party takes it.
            {.number = 55, .at = nowhere(), .icon = icon::IRON_KEY, .name = "EISENSCHLÜSSEL",
             .itemClass = item_class::NONE, .value = 0},
            // The hermit's gift to the two of the party who have magic.
            {.number = 57, .at = mark('H'), .icon = icon::scrollOfSpell(1), .name = "SPRUCHROLLE",
             .itemClass = item_class::SCROLL, .value = 1},
            {.number = 58, .at = mark('H'), .icon = icon::scrollOfSpell(1), .name = "SPRUCHROLLE",
             .itemClass = item_class::SCROLL, .value = 1},
            {.number = 56, .at = mark('d'), .icon = icon::scrollOfSpell(7), .name = "SPRUCHROLLE",
             .itemClass = item_class::SCROLL, .value = 7},
        },
        .events = {
            {.at = mark('S'), .kind = EVENT_MESSAGE, .p = {1, FILE, OPENING}},
            // The hermit speaks once: his cell becomes plain floor before he appears.
            {.at = mark('H'), .kind = EVENT_MESSAGE, .p = {5, FILE, HERMIT, 1, 1, 1}},
            {.at = mark('i'), .kind = EVENT_MESSAGE, .p = {2, FILE, CHEST_INSCRIPTION}},
            {.at = mark('c'), .kind = EVENT_TAKE_OR_LEAVE, .p = {1, 55}},
            // The right chest shoots a poison bolt at whoever opens it from the front: the
            // lightest kind, since a trap this near the start must leave a fresh party alive.
            {.at = mark('t'), .kind = EVENT_MISSILE_TRAP, .p = {mark('t'), SOUTH, POISON_BOLT, 0, 2}},
            // Yes: the old works open the wall south of the start and shut a door north of it;
            // the chain runs back into its hole, and the opening scroll is not shown again.
            {.at = mark('q'), .kind = EVENT_MESSAGE,
             .p = {6, FILE, CHAIN_QUESTION, FIXED_CHANGE_GATE, 1, mark('S')}},
            {.at = mark('y'), .kind = EVENT_MESSAGE, .p = {3, FILE, DOOR_HINT, 1}},
            {.at = mark('k'), .kind = EVENT_ITEM_LOCK, .p = {mark('L'), 55, 0, cell::DOOR1_OPEN}},
            {.at = mark('n'), .kind = EVENT_NONE},
            {.at = mark('z'), .kind = EVENT_MESSAGE, .p = {3, FILE, PASSAGE_OPENED, 1}},
            {.at = mark('s'), .kind = EVENT_TOGGLE_CELL, .p = {mark('h'), cell::WALL, cell::FLOOR}},
            // A bolt down the corridor at whoever steps on the plate: the lightest kind, since
            // the corridor is the only road and a fire bolt would kill a member outright.
            {.at = mark('P'), .kind = EVENT_MISSILE_TRAP, .p = {mark('M'), WEST, POISON_BOLT, 0, 12}},
            // The right answer opens the face; a wrong one leaves it as it is.
            {.at = mark('R'), .kind = EVENT_RIDDLE,
             .p = {mark('R'), FACE_EAST, cell::FLOOR, riddleAnswerCode("SCHATTEN"), FILE, RIDDLE}},
        },
    };
}
// clang-format on

}  // namespace dungeon
