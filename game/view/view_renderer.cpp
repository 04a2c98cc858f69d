// The order of a view frame and the rules of each slot: walls with their fixtures,
// doors at every stage, floor marks, item heaps, objects, then the monster and the
// projectiles of the slot. The piece numbers are entries of the wall-piece table.
#include "view_renderer.h"

#include <cstddef>

#include "cell_values.h"
#include "ems_slots.h"
#include "ems_store.h"
#include "game_state.h"
#include "screen_buffers.h"
#include "view_cells.h"
#include "view_monsters.h"
#include "wall_pieces.h"

namespace {

// Composes one view frame in buffer 5 from the cell values in viewValues. drawDungeonView fixes
// the order: background, outermost walls, left column, right column, centre column, party cell,
// compass and overlays, with each column going from far to near so that later pieces cover earlier
// ones. The slot functions turn a value into piece numbers through tables with one row per slot,
// and drawWallPiece or drawEmsSprite does the copying. Drawing a monster may also make it attack,
// so a slot that is skipped skips its monster's attack as well.
constexpr ScreenBufferId VIEW_BUFFER = 5;
constexpr uint8_t NONE = 0;   // piece 0 is never drawn

// ---- Tables by slot.

struct SlotWalls {
    int8_t slot;
    uint8_t pieces[2];   // drawn in this order; 0 = none
};
constexpr SlotWalls WALLS[] = {
    {5, {22, 14}}, {10, {20, NONE}}, {9, {23, 15}}, {14, {21, NONE}}, {6, {18, 12}},  {11, {7, 16}},
    {16, {9, 3}},  {21, {4, NONE}},  {8, {19, 13}}, {13, {17, 8}},    {18, {10, 2}},  {23, {5, NONE}},
    {7, {11, NONE}}, {12, {6, NONE}}, {17, {1, NONE}},
};

// A fixture as seen on one face: a wall piece, or a sprite of the second scene picture.
struct FixtureArt {
    uint8_t piece = NONE;
    bool sprite = false;
    uint8_t spriteNumber = 0;
    int16_t x = 0, y = 0;
};
constexpr FixtureArt P(uint8_t piece) { return {piece, false, 0, 0, 0}; }
constexpr FixtureArt S(uint8_t n, int16_t x, int16_t y) { return {NONE, true, n, x, y}; }
// The empty entry keeps piece 0, so drawFixture can pass it on and nothing is drawn, without a
// test at each call.
constexpr FixtureArt _{};

// Fixture families by base value: the fixture faces the party that looks at it with
// facing d when its value is base + d.
constexpr uint8_t FAMILY_BASES[] = {150, 154, 160, 164, 168, 172, 180, 210, 240, 244};
// The size in bytes is the entry count only because the entries are single bytes. FRONT and SIDE
// keep their rows in this order, so a new base needs a row at the same index in both.
constexpr int FAMILIES = sizeof FAMILY_BASES;
constexpr int STAIRS_ROWS = 2;   // 201 and 202, matched as they are

// Front faces: slots 6, 7, 8, 11, 12, 13, 17.
constexpr int8_t FRONT_SLOTS[] = {6, 7, 8, 11, 12, 13, 17};
constexpr int FRONT_COLUMNS = sizeof FRONT_SLOTS;
// Columns follow FRONT_SLOTS. The two stairs rows come after the ten families, so stairs up is row
// 10 and stairs down row 11.
constexpr FixtureArt FRONT[FAMILIES + STAIRS_ROWS][FRONT_COLUMNS] = {
    {P(95), P(94), P(96), P(90), P(88), P(92), P(86)},                   // 150 switch
    {P(95), P(94), P(96), P(91), P(89), P(93), P(87)},                   // 154 switch, other state
    {P(71), P(65), P(73), P(67), P(63), P(69), P(61)},                   // 160 wall object
    {_, _, _, _, P(208), _, P(207)},                                     // 164 fountain
    {_, _, _, _, _, _, P(139)},                                          // 168 low switch
    {_, _, _, _, _, _, P(140)},                                          // 172 low switch, other state
    {P(70), P(64), P(72), P(66), P(62), P(68), P(60)},                   // 180 wall object
    {P(167), P(164), P(168), P(165), P(163), P(166), P(162)},            // 210 wall object
    {_, S(2, 110, 35), _, _, S(1, 100, 31), _, S(0, 90, 28)},            // 240 wall picture
    {_, S(11, 110, 35), _, _, S(10, 100, 31), _, S(9, 90, 28)},          // 244 wall picture
    {_, _, _, P(135), P(133), P(137), P(131)},                           // 201 stairs up
    {_, _, _, P(136), P(134), P(138), P(132)},                           // 202 stairs down
};
// The four-state lever, state k: first piece + k.
constexpr uint8_t LEVER_FRONT[FRONT_COLUMNS] = {191, 179, 195, 183, 175, 187, 171};

// Side faces: slots 6, 11, 16 (left column) and 8, 13, 18 (right column).
constexpr int8_t SIDE_SLOTS[] = {6, 11, 16, 8, 13, 18};
constexpr int SIDE_COLUMNS = sizeof SIDE_SLOTS;
constexpr FixtureArt SIDE[FAMILIES][SIDE_COLUMNS] = {
    {_, P(99), P(97), _, P(100), P(98)},                                             // 150
    {_, P(99), P(97), _, P(100), P(98)},                                             // 154
    {P(84), P(80), P(76), P(85), P(81), P(77)},                                      // 160
    {_, _, _, _, _, _},                                                              // 164
    {_, _, _, _, _, _},                                                              // 168
    {_, _, _, _, _, _},                                                              // 172
    {P(82), P(78), P(74), P(83), P(79), P(75)},                                      // 180
    {P(84), P(80), P(169), P(85), P(81), P(170)},                                    // 210
    {S(7, 96, 37), S(5, 84, 30), S(3, 61, 25), S(8, 140, 37), S(6, 148, 30), S(4, 163, 25)},        // 240
    {S(16, 96, 37), S(14, 84, 30), S(12, 61, 25), S(17, 140, 37), S(15, 148, 30), S(13, 163, 25)},  // 244
};
// The lever on a side face, by state k (0 = none).
constexpr uint8_t LEVER_SIDE[SIDE_COLUMNS][4] = {
    {0, 0, 0, 0}, {205, 205, 205, 205}, {201, 203, 201, 199}, {0, 0, 0, 0}, {206, 206, 206, 206}, {202, 204, 202, 200},
};
// Sixteen values, four states of four facings each: 222 is 7 past the first, so its state is 7 / 4
// = 1 and its facing 7 % 4 + 1 = 4. No family covers them, so they are tested apart.
constexpr uint8_t FIRST_LEVER = 215, LAST_LEVER = 230;

// Doors: the frame pieces, and the stage piece for each closed, moving and locked value.
struct SlotDoor {
    int8_t slot;
    uint8_t frames[2];
    uint8_t stages[8];   // 130/140, 131, 132, 133, 135/141, 136, 137, 138
};
constexpr SlotDoor DOORS[] = {
    {6, {121, NONE}, {113, 114, 115, 116, 233, 234, 235, 236}},
    {11, {42, NONE}, {44, 45, 46, 47, 221, 222, 223, 224}},
    {16, {NONE, NONE}, {123, 124, 125, 126, 243, 244, 245, 246}},
    {8, {122, NONE}, {117, 118, 119, 120, 237, 238, 239, 240}},
    {13, {43, NONE}, {48, 49, 50, 51, 225, 226, 227, 228}},
    {18, {NONE, NONE}, {127, 128, 129, 130, 247, 248, 249, 250}},
    {7, {28, 29}, {38, 39, 40, 41, 217, 218, 219, 220}},
    {12, {26, 27}, {34, 35, 36, 37, 213, 214, 215, 216}},
    {17, {24, 25}, {30, 31, 32, 33, 209, 210, 211, 212}},
};

// Floor marks, item heaps and the objects of the centre column.
struct SlotFloor {
    int8_t slot;
    uint8_t pit, plate, itemHeap;
    // This field and the three positions below are read for the centre column only; the side rows
    // carry fillers.
    uint8_t objectSprite;            // sprite number of 124 and 7
    int16_t sceneX, chestX, objectY;  // 124 from EMS slot 0, 7 from EMS slot 22
};
constexpr SlotFloor FLOORS[] = {
    {6, 111, 149, 160, 0, -1, -1, 0},     {11, 109, 146, 157, 0, -1, -1, 0},  {16, 107, 143, 154, 0, -1, -1, 0},
    {8, 112, 150, 161, 0, -1, -1, 0},     {13, 110, 147, 158, 0, -1, -1, 0},  {18, 108, 144, 155, 0, -1, -1, 0},
    {7, 105, 148, 159, 2, 111, 111, 26},  {12, 103, 145, 156, 1, 105, 105, 22}, {17, 101, 142, 153, 0, 100, 104, 19},
};

// The row of a slot in one of the tables above, or nullptr.
template <typename Row, std::size_t N>
const Row* rowFor(const Row (&rows)[N], int slot) {
    for (const Row& row : rows)
        if (row.slot == slot) return &row;
    // drawWalls and the door steps accept a missing row, but drawSideSlot and drawCentreSlot use
    // their FLOORS row without a test, so only slots listed there may be passed to them.
    return nullptr;
}

int columnOf(const int8_t* slots, int count, int slot) {
    for (int k = 0; k < count; ++k)
        if (slots[k] == slot) return k;
    return -1;
}

// ---- Small steps.

uint8_t facing() { return partyFacing >= 1 && partyFacing <= 4 ? partyFacing : 2; }
// Facings run from 1 to 4 in turning order and wrap at the ends: left of 1 is 4, right of 4 is 1.
uint8_t leftOf(uint8_t f) { return f == 1 ? 4 : uint8_t(f - 1); }
uint8_t rightOf(uint8_t f) { return f == 4 ? 1 : uint8_t(f + 1); }

void drawWalls(int slot) {
    if (const SlotWalls* w = rowFor(WALLS, slot))
        for (uint8_t piece : w->pieces) drawWallPiece(piece);
}

void drawFixture(const FixtureArt& art) {
    if (art.sprite)
        drawEmsSprite(SCENE_SLOT_1, EMS_LOAD_PAGE, art.spriteNumber, VIEW_BUFFER, art.x, art.y);
    else
        drawWallPiece(art.piece);
}

// The family row and the facing its value is seen head-on from, or -1.
int familyOf(int16_t v, uint8_t& d) {
    // The base itself is excluded and base + 4 included, so neighbouring families do not overlap:
    // 164 is family 160 with d 4, and 165 is family 164 with d 1.
    for (int k = 0; k < FAMILIES; ++k)
        if (v > FAMILY_BASES[k] && v <= FAMILY_BASES[k] + 4) {
            d = uint8_t(v - FAMILY_BASES[k]);
            return k;
        }
    return -1;
}

void drawFrontFixture(int slot, int16_t v) {
    const int column = columnOf(FRONT_SLOTS, FRONT_COLUMNS, slot);
    if (column < 0) return;
    // Stairs values carry no facing, so they are drawn whichever way the party looks.
    if (v == cell::STAIRS_UP || v == cell::STAIRS_DOWN) {
        drawFixture(FRONT[FAMILIES + (v - cell::STAIRS_UP)][column]);
        return;
    }
    uint8_t d = 0;
    const int family = familyOf(v, d);
    if (family >= 0 && d == facing()) drawFixture(FRONT[family][column]);
}

void drawSideFixture(int slot, int16_t v, uint8_t seenFrom) {
    const int column = columnOf(SIDE_SLOTS, SIDE_COLUMNS, slot);
    if (column < 0) return;
    uint8_t d = 0;
    const int family = familyOf(v, d);
    // With the party facing 2, seenFrom is 1 in the left column and 3 in the right, so 161 shows
    // on a left wall, 163 on a right wall and 162 head-on.
    if (family >= 0 && d == seenFrom) drawFixture(SIDE[family][column]);
}

bool isLever(int16_t v) { return v >= FIRST_LEVER && v <= LAST_LEVER; }
uint8_t leverState(int16_t v) { return uint8_t((v - FIRST_LEVER) / 4); }
uint8_t leverFacing(int16_t v) { return uint8_t((v - FIRST_LEVER) % 4 + 1); }

bool isDoor(int16_t v) { return v >= cell::DOOR1_CLOSED && v <= cell::LOCKED_DOOR_B; }
bool isOpenDoor(int16_t v) { return v == cell::DOOR1_OPEN || v == cell::DOOR2_OPEN; }

// The stage column of a closed, moving or locked door value.
int doorStage(int16_t v) {
    // The locked values must be tested first: 141 taken through the last line would give 4 + 6 =
    // 10, past the eight stages. Callers keep open doors out. A moving 137 gives 4 + 2 = 6.
    if (v == cell::LOCKED_DOOR_A) return 0;
    if (v == cell::LOCKED_DOOR_B) return 4;
    if (v < cell::DOOR1_OPEN) return v - cell::DOOR1_CLOSED;
    return 4 + (v - cell::DOOR2_CLOSED);
}

void drawDoorFrames(int slot) {
    if (const SlotDoor* door = rowFor(DOORS, slot))
        for (uint8_t piece : door->frames) drawWallPiece(piece);
}

void drawDoorStage(int slot, int16_t v) {
    if (const SlotDoor* door = rowFor(DOORS, slot)) drawWallPiece(door->stages[doorStage(v)]);
}

void drawItemHeap(int slot) {
    if (!cellHasItems[viewCells[slot]]) return;
    if (const SlotFloor* floor = rowFor(FLOORS, slot)) drawWallPiece(floor->itemHeap);
}

void drawMovers(int slot) {
    // The projectile goes second so that it shows in front of a monster in the same cell.
    drawMonsterInSlot(slot);
    drawProjectilesInSlot(slot);
}

// ---- Slot rules.

void drawSideSlot(int slot, uint8_t sideFacing) {
    const int16_t v = viewValues[slot];
    const SlotFloor* floor = rowFor(FLOORS, slot);
    if (v >= cell::WALL) {
        drawWalls(slot);
        if (v == cell::WALL) return;
        if (isLever(v)) {
            // Slots 16 and 18 have no front column, so columnOf would return -1 for them; these
            // tests keep that value out of the table index.
            const bool front = slot == 6 || slot == 8 || slot == 11 || slot == 13;
            const bool side = slot == 11 || slot == 13 || slot == 16 || slot == 18;
            if (front && leverFacing(v) == facing()) {
                drawWallPiece(uint8_t(LEVER_FRONT[columnOf(FRONT_SLOTS, FRONT_COLUMNS, slot)] + leverState(v)));
            } else if (side && leverFacing(v) == sideFacing) {
                drawWallPiece(LEVER_SIDE[columnOf(SIDE_SLOTS, SIDE_COLUMNS, slot)][leverState(v)]);
            }
            return;
        }
        drawFrontFixture(slot, v);
        drawSideFixture(slot, v, sideFacing);
        return;
    }
    if (isDoor(v)) {
        drawDoorFrames(slot);
        if (!isOpenDoor(v)) {
            drawDoorStage(slot, v);
            return;
        }
    }
    // A pit at the side does not end the slot: the heap and the movers are still drawn over it,
    // unlike a real pit in the centre column.
    if (v == cell::FALSE_PIT || v == cell::PIT) drawWallPiece(floor->pit);
    if (v == cell::PLATE) drawWallPiece(floor->plate);
    drawItemHeap(slot);
    drawMovers(slot);
}

// The slots beside the party show walls or passing projectiles only; doors, floor marks, heaps and
// monsters there are not drawn.
void drawBesideSlot(int slot) {
    if (viewValues[slot] >= cell::WALL)
        drawWalls(slot);
    else
        drawProjectilesInSlot(slot);
}

void drawCentreSlot(int slot) {
    const int16_t v = viewValues[slot];
    const SlotFloor* floor = rowFor(FLOORS, slot);
    if (v >= cell::WALL) {
        drawWalls(slot);
        if (v == cell::WALL) return;
        if (isLever(v)) {
            if (leverFacing(v) == facing())
                drawWallPiece(uint8_t(LEVER_FRONT[columnOf(FRONT_SLOTS, FRONT_COLUMNS, slot)] + leverState(v)));
            return;
        }
        drawFrontFixture(slot, v);
        return;
    }
    if (v == cell::FALSE_PIT || v == cell::PIT || v == cell::PLATE) {
        drawWallPiece(v == cell::PLATE ? floor->plate : floor->pit);
        // One cell ahead only a real pit ends the drawing, so a false pit there still shows its
        // heap and monster; farther off both kinds end it. A plate never does.
        const bool ends = slot == SLOT_AHEAD ? v == cell::PIT : v != cell::PLATE;
        if (ends) return;
    }
    // Drawn before the door, unlike in a side slot, so the pieces of a shut door are laid over the
    // heap.
    drawItemHeap(slot);
    if (isDoor(v)) {
        drawDoorFrames(slot);
        if (!isOpenDoor(v)) {
            drawDoorStage(slot, v);
            // The movers are left out behind a door that is not open, so a monster in this cell
            // gets no attack.
            return;
        }
    }
    if (v == cell::SCENE_OBJECT)
        drawEmsSprite(SCENE_SLOT_0, EMS_LOAD_PAGE, floor->objectSprite, VIEW_BUFFER, floor->sceneX, floor->objectY);
    else if (v == cell::OBJECT)
        drawEmsSprite(OBJECT_SLOT, EMS_LOAD_PAGE, floor->objectSprite, VIEW_BUFFER, floor->chestX, floor->objectY);
    drawMovers(slot);
}

void drawPartySlot() {
    const int16_t v = viewValues[SLOT_PARTY];
    if (v == cell::PLATE) drawWallPiece(141);
    if (isOpenDoor(v) && viewValues[SLOT_AHEAD] >= cell::WALL) drawWallPiece(151);
    if (cellHasItems[viewCells[SLOT_PARTY]]) drawWallPiece(152);
    drawProjectilesInSlot(SLOT_PARTY);
}

constexpr int16_t COMPASS_SIZE = 19, COMPASS_ROW = 170, COMPASS_X = 5, COMPASS_Y = 22;
constexpr uint8_t ALTERNATE_FLOOR_STEP = 1;

}  // namespace

void drawDungeonView() {
    // Must come before the slots, since the attack tests and monster positions read the roll,
    // cooldown and jitter it sets.
    beginViewFrame();
    copyBuffer(4, VIEW_BUFFER);
    if (stepFrameCounter == ALTERNATE_FLOOR_STEP)
        drawEmsSprite(FLOOR_SLOT, EMS_LOAD_PAGE, 0, VIEW_BUFFER, VIEW_X, 60);
    // These outer slots show walls only and have no FLOORS row, so they must not go through
    // drawSideSlot.
    for (int slot : {5, 10, 9, 14})
        if (viewValues[slot] >= cell::WALL) drawWalls(slot);
    const uint8_t f = facing();
    for (int slot : {6, 11, 16}) drawSideSlot(slot, leftOf(f));
    drawBesideSlot(SLOT_LEFT);
    for (int slot : {8, 13, 18}) drawSideSlot(slot, rightOf(f));
    drawBesideSlot(SLOT_RIGHT);
    // Four ahead has no wall pieces, only its movers, and is skipped when the cell in front of it
    // is a wall.
    if (viewValues[SLOT_THREE_AHEAD] < cell::WALL) {
        drawMonsterInSlot(SLOT_FOUR_AHEAD);
        drawProjectilesInSlot(SLOT_FOUR_AHEAD);
    }
    // Each test looks at the next nearer cell only. With a wall ahead and an open cell behind it,
    // three ahead is still drawn and the wall then goes over it.
    if (viewValues[SLOT_TWO_AHEAD] < cell::WALL) drawCentreSlot(SLOT_THREE_AHEAD);
    if (viewValues[SLOT_AHEAD] < cell::WALL) drawCentreSlot(SLOT_TWO_AHEAD);
    drawCentreSlot(SLOT_AHEAD);
    drawPartySlot();
    // The compass pictures lie side by side, 19 pixels apart, so facing 3 reads from x 38. f is
    // already within 1 to 4, which keeps the source among them.
    copyRectTransparent(2, int16_t(COMPASS_SIZE * (f - 1)), COMPASS_ROW, COMPASS_SIZE, COMPASS_SIZE, VIEW_BUFFER,
                        COMPASS_X, COMPASS_Y);
    // Comes last so that the flashes and the number lie on top. It also advances their timers, so
    // they count view calls, not time.
    drawViewOverlays();
}
