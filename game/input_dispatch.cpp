// Keys and the 18 click regions of the game screen, tested in order; the first that
// matches acts, and a region whose condition fails passes the click on. The pointer is
// the one the frame loop's cursor step limited to 303 x 183.
#include "input_dispatch.h"

#include <cstring>

#include "automap.h"
#include "cell_events.h"
#include "cell_values.h"
#include "character_sheet.h"
#include "click_areas.h"
#include "combat.h"
#include "developer_mode.h"
#include "dos.h"
#include "ems_slots.h"
#include "game_state.h"
#include "items.h"
#include "levels.h"
#include "mouse.h"
#include "party_panel.h"
#include "projectiles.h"
#include "rest.h"
#include "sound_effects.h"
#include "spells.h"
#include "view_cells.h"
#include "view_effects.h"

namespace {

// Turns at most one key or mouse press per pass into a change of the shared game state.
// dispatchInput filters repeats through keyLatch and mouseLatch, then hands a key to performAction
// or a press to dispatchClick. The click areas overlap, so their order decides which one gets a
// click. Steps and used fixtures set partyMoved to 1, which makes the frame loop count a step in
// its next pass. Screens that wait for input themselves are followed by afterModalScreen, so that
// their closing click does not act here as well.
constexpr uint8_t REFUSED_SAMPLE = 24;
constexpr uint8_t LEVER_SAMPLE = 28;
constexpr uint8_t SWITCH_SAMPLE = 29;
constexpr uint8_t FOUNTAIN_SOUND = 2;   // "R2.REV"
constexpr uint8_t MESSAGE_FRAMES_SHORT = 20, MESSAGE_FRAMES_LONG = 30;
constexpr uint8_t STARTLED_FRAMES = 30;
constexpr uint8_t THROW_RANGE = 7;
constexpr int16_t MONSTER_BLOCKS = 120;   // a monster makes the target count as blocked

void say(const char* text, uint8_t frames) {
    std::strncpy(statusText, text, STATUS_TEXT_SIZE - 1);
    statusText[STATUS_TEXT_SIZE - 1] = '\0';
    statusTextTimer = frames;
}

// Two cells that share a side: no step may wrap around a row's end.
bool neighbours(int16_t a, int16_t b) {
    // The last cell of one row and the first of the next differ by 1 as numbers, but here by one
    // row and MAP_WIDTH - 1 columns, so they are not neighbours.
    const int ra = a / int(MAP_WIDTH), ca = a % int(MAP_WIDTH), rb = b / int(MAP_WIDTH), cb = b % int(MAP_WIDTH);
    const int dr = ra > rb ? ra - rb : rb - ra, dc = ca > cb ? ca - cb : cb - ca;
    return dr + dc == 1;
}

uint8_t facing() { return partyFacing; }
int16_t aheadValue() { return viewValues[SLOT_AHEAD]; }
int16_t aheadCell() { return viewCells[SLOT_AHEAD]; }
bool monsterAhead() { return monsterMap[aheadCell()] > 0; }

// ---- Fixtures.

// The next lever state after a click, from the state clicked and the floor the party
// stands on; -1 when the lever jams.
int16_t nextLeverBase(int16_t clickedBase, int16_t floor, bool unchanged, int16_t leftBase) {
    // If the event left the cell alone, the lever runs 214, 218, 222, 226 and back to 214. Floors
    // 0 and 18 go from 218 straight to 226; from there floor 0 returns to 218 and floor 18 jams.
    // Floor 16 swaps 214 and 222 even when the event changed the cell. Otherwise a changed cell
    // keeps the event's value through leftBase.
    switch (clickedBase) {
        case 214: return floor == 16 ? 222 : unchanged ? 218 : leftBase;
        case 218: return unchanged ? (floor == 0 || floor == 18 ? 226 : 222) : leftBase;
        case 222: return floor == 16 ? 214 : unchanged ? 226 : leftBase;
        default:
            if (!unchanged) return leftBase;
            if (floor == 18) return -1;
            return floor == 0 ? 218 : 214;
    }
}

// An event that changed the level leaves another level's map in levelMap: the fixture's
// new state is written only on the level where it was used. A move on the same level
// keeps the write.
bool stillOnLevel(uint8_t level) { return level == currentLevel; }

void runFixtureEvent(int16_t c) { runCellEvent(currentLevel, c); }

void useLever(int16_t v) {
    const int16_t c = aheadCell();
    // Cell, facing and level are noted before the event, which may move the party or change the
    // map. On an ordinary floor, 216 seen with facing 2 is base 214; it moves on to 218 and is
    // stored as 220.
    fixtureFacing = facing();
    const uint8_t level = currentLevel;
    runFixtureEvent(c);
    const bool unchanged = levelMap[c] == v;
    const int16_t next = nextLeverBase(int16_t(v - fixtureFacing), viewValues[SLOT_PARTY], unchanged,
                                       int16_t(levelMap[c] - fixtureFacing));
    // Set before the jam is tested, so a jammed lever costs a step too.
    partyMoved = 1;
    if (next < 0) {
        say(LEVER_JAMMED, MESSAGE_FRAMES_LONG);
        return;
    }
    if (stillOnLevel(level)) levelMap[c] = uint8_t(next + fixtureFacing);
    playSoundEffect(LEVER_SAMPLE);
}

void useSwitch(int16_t v, int16_t baseA, int16_t baseB) {
    const int16_t c = aheadCell();
    fixtureFacing = facing();
    const uint8_t level = currentLevel;
    runFixtureEvent(c);
    // An event that rewrote the cell has the last word. Otherwise the switch flips: with facing 2,
    // 152 is base 150 and becomes 154 + 2 = 156.
    if (levelMap[c] == v && stillOnLevel(level)) {
        const int16_t other = v - fixtureFacing == baseA ? baseB : baseA;
        levelMap[c] = uint8_t(other + fixtureFacing);
    }
    partyMoved = 1;
    playSoundEffect(SWITCH_SAMPLE);
}

// A fixture's value is its base plus the facing from which it can be used, so base 218 covers 219
// to 222, and with facing 2 only 220 matches.
bool isFamily(int16_t v, std::initializer_list<int16_t> bases) {
    for (int16_t base : bases)
        if (v == base + facing()) return true;
    return false;
}

void refillFlask() {
    if (heldItemIcon < 8 || heldItemIcon > 11) return;
    heldItemIcon = 7;
    if (heldItem > 0 && heldItem < int16_t(ITEM_RECORD_COUNT)) {
        ItemRecord& flask = items[heldItem];
        flask.icon = 7;
        flask.itemClass = 1;
        flask.value = 4;
        flask.nameIndex = 7;
    }
    playEventSound(FOUNTAIN_SOUND);
}

void useDoor(int16_t v) {
    const int16_t c = aheadCell();
    if (v == cell::LOCKED_DOOR_A || v == cell::LOCKED_DOOR_B) {
        say(DOOR_LOCKED, MESSAGE_FRAMES_LONG);
        setPortraitFace(ALL_MEMBERS, FACE_STARTLED, STARTLED_FRAMES);
        return;
    }
    // This relies on the order of the cell values: a door value up to DOOR1_OPEN belongs to the
    // first kind. An open door passes 2 to the animation, a closed one 1.
    const uint8_t kind = v <= cell::DOOR1_OPEN ? 1 : 2;
    startDoorAnimation(c, v == cell::DOOR1_OPEN || v == cell::DOOR2_OPEN ? 2 : 1, kind);
}

bool isClickableDoor(int16_t v) {
    return v == cell::DOOR1_CLOSED || v == cell::DOOR2_CLOSED || v == cell::DOOR1_OPEN || v == cell::DOOR2_OPEN ||
           v == cell::LOCKED_DOOR_A || v == cell::LOCKED_DOOR_B;
}

// ---- Regions.

// Bounds inclusive, as the regions were always tested.
using Area = ClickArea;

constexpr Area PAD = {241, 314, 130, 171};
constexpr Area SPELL_BUTTONS[PARTY_SIZE] = {{55, 72, 161, 174}, {129, 147, 161, 174}, {205, 223, 161, 174}};
constexpr Area ATTACK_BUTTONS[PARTY_SIZE] = {{55, 72, 146, 159}, {129, 147, 146, 159}, {205, 223, 146, 159}};
constexpr Area OBJECT_AHEAD = {105, 140, 52, 94};
constexpr Area FOUNTAIN = {110, 127, 45, 66};
constexpr Area LEVER = {109, 134, 39, 53};
constexpr Area SWITCH = {113, 127, 41, 49};
constexpr Area WALL_OBJECT = {109, 129, 37, 53};
constexpr Area WALL_PICTURE = {93, 147, 31, 79};
constexpr Area LOW_SWITCH = {113, 116, 91, 97};
constexpr Area DOOR = {163, 169, 36, 43};
constexpr Area PORTRAITS[PARTY_SIZE] = {{9, 39, 144, 175}, {84, 116, 144, 175}, {159, 190, 144, 175}};
// FEET overlaps LOW_SWITCH, DROP_ZONE and VIEW. It is tested after the switch, which it would
// otherwise swallow, and before the other two: at (120, 95) a held item is not thrown, because
// takeOrDropFloorItem gets the click.
constexpr Area FEET = {105, 141, 91, 118};
constexpr Area DROP_ZONE = {32, 206, 102, 118};
constexpr Area INVENTORY_BAR = {0, 231, 181, 199};
constexpr Area VIEW = {41, 199, 11, 99};
// With the pointer limited to y 183, only rows 179 to 183 of these buttons can be hit, and the
// options button only up to x 303.
constexpr Area REST_BUTTON = {242, 261, 179, 199};
constexpr Area AUTOMAP_BUTTON = {263, 289, 179, 199};
constexpr Area OPTIONS_BUTTON = {291, 319, 179, 199};
constexpr Area DEVELOPER_PIXEL = {209, 209, 0, 0};

DispatchResult dispatchClick() {
    const int16_t x = mouseX, y = mouseY, v = aheadValue();
    const uint8_t f = facing();
    if (clickHits(PAD, x, y)) {
        // The pad is two rows of three. At (270, 155) the row is 26 / 22 = 1 and the column 30 /
        // 25 = 1, so the action is 3 + 1 + 1 = 5; the whole area gives 1 to 6.
        performAction(uint8_t(3 * ((y - 129) / 22) + (x - 240) / 25 + 1));
        return DispatchResult::Continue;
    }
    // A member still cooling down lets the click pass on; no later area covers the spell or attack
    // buttons, so nothing happens.
    for (uint8_t m = 0; m < PARTY_SIZE; ++m)
        if (clickHits(SPELL_BUTTONS[m], x, y) && partyMembers[m].cooldown == 0) {
            castSpell(m);
            afterModalScreen();   // the teleport box and the sight map wait for a click
            partyMembers[m].cooldown = spellCooldown;
            return DispatchResult::Continue;
        }
    for (uint8_t m = 0; m < PARTY_SIZE; ++m)
        if (clickHits(ATTACK_BUTTONS[m], x, y) && partyMembers[m].cooldown == 0) {
            if (partyMembers[m].hitPoints == 0) return DispatchResult::Continue;
            attackMonsterAhead(m);
            partyMembers[m].cooldown = attackCooldown;
            return DispatchResult::Continue;
        }
    if (clickHits(OBJECT_AHEAD, x, y) && v == cell::OBJECT) {
        if (monsterAhead())
            say(OUT_OF_REACH, MESSAGE_FRAMES_SHORT);
        else
            runFixtureEvent(aheadCell());
        return DispatchResult::Continue;
    }
    if (clickHits(FOUNTAIN, x, y) && v == 164 + f) {
        refillFlask();
        return DispatchResult::Continue;
    }
    // The fixture tests come before VIEW, which covers the same pixels; otherwise a click with an
    // item in hand would throw it instead of using the fixture.
    if (clickHits(LEVER, x, y) && isFamily(v, {214, 218, 222, 226})) {
        useLever(v);
        return DispatchResult::Continue;
    }
    if (clickHits(SWITCH, x, y) && isFamily(v, {150, 154})) {
        useSwitch(v, 150, 154);
        return DispatchResult::Continue;
    }
    if (clickHits(WALL_OBJECT, x, y) && isFamily(v, {160, 180, 210})) {
        runFixtureEvent(aheadCell());
        partyMoved = 1;
        return DispatchResult::Continue;
    }
    if (clickHits(WALL_PICTURE, x, y) && isFamily(v, {240, 244})) {
        runFixtureEvent(aheadCell());
        partyMoved = 1;
        return DispatchResult::Continue;
    }
    if (clickHits(LOW_SWITCH, x, y) && isFamily(v, {168, 172})) {
        useSwitch(v, 168, 172);
        return DispatchResult::Continue;
    }
    // A monster ahead claims this small area even without a door, so a throw aimed at it ends in
    // the out-of-reach message.
    if (clickHits(DOOR, x, y) && (monsterAhead() || isClickableDoor(v))) {
        if (monsterAhead())
            say(OUT_OF_REACH, MESSAGE_FRAMES_SHORT);
        else
            useDoor(v);
        return DispatchResult::Continue;
    }
    for (uint8_t m = 0; m < PARTY_SIZE; ++m)
        if (clickHits(PORTRAITS[m], x, y)) {
            if (mouseButtons == 2) {
                useHeldItemOnMember(m);
            } else {
                showCharacterSheet(m);
                afterModalScreen();
            }
            return DispatchResult::Continue;
        }
    if (clickHits(FEET, x, y)) {
        takeOrDropFloorItem();
        return DispatchResult::Continue;
    }
    if (clickHits(DROP_ZONE, x, y) && heldItem > 0) {
        if (heldItem < int16_t(ITEM_RECORD_COUNT)) {
            items[heldItem].level = currentLevel;
            items[heldItem].cell = partyCell;
        }
        cellHasItems[partyCell] = 1;
        heldItem = 0;
        heldItemIcon = 0;
        return DispatchResult::Continue;
    }
    if (clickHits(INVENTORY_BAR, x, y)) {
        handleInventoryBarClick();
        return DispatchResult::Continue;
    }
    if (clickHits(VIEW, x, y) && heldItem > 0) {
        // The hand keeps the item when all projectile slots are busy.
        if (spawnProjectile(partyCell, f, 1, THROW_RANGE, THROWN_ITEM, heldItem)) {
            heldItem = 0;
            heldItemIcon = 0;
        }
        return DispatchResult::Continue;
    }
    if (clickHits(OPTIONS_BUTTON, x, y)) return DispatchResult::OpenOptions;
    if (clickHits(AUTOMAP_BUTTON, x, y)) {
        showAutomap();
        afterModalScreen();
        return DispatchResult::Continue;
    }
    if (clickHits(REST_BUTTON, x, y)) {
        restParty();
        afterModalScreen();
        return DispatchResult::Continue;
    }
    if (clickHits(DEVELOPER_PIXEL, x, y) && f == 1) {
        runDeveloperMode();
        afterModalScreen();
    }
    return DispatchResult::Continue;
}

uint8_t actionForKey() {
    // DOS delivers arrow and other extended keys as a 0 followed by a scan code. Both must be
    // read, or the code would come out as a key of its own in the next pass.
    const int key = dosGetch();
    if (key == 'x') return ACTION_STEP_RIGHT;
    if (key == 'y') return ACTION_STEP_LEFT;
    if (key != 0) return ACTION_NONE;
    switch (dosGetch()) {
        case 0x48: return ACTION_FORWARD;
        case 0x4B: return ACTION_TURN_LEFT;
        case 0x4D: return ACTION_TURN_RIGHT;
        case 0x4F: return ACTION_STEP_LEFT;
        case 0x50: return ACTION_BACK;
        case 0x51: return ACTION_STEP_RIGHT;
        default: return ACTION_NONE;
    }
}

}  // namespace

bool stepOnto(int slot, bool forward) {
    const int16_t target = viewCells[slot];
    int16_t w = viewValues[slot];
    // The order of these lines ranks them: an open door counts as floor, a monster in it blocks
    // again, and the walk-through mode clears both, though only for forward steps. The map check
    // below still applies in that mode.
    if (w == cell::DOOR1_OPEN || w == cell::DOOR2_OPEN) w = 0;
    if (monsterMap[target] > 0) w = MONSTER_BLOCKS;
    if (forward && debugMode == DEBUG_WALK_THROUGH_WALLS) w = 0;
    // Off the map or round a row's end is refused like a wall (the borders are walls anyway).
    const bool onMap = target >= FIRST_WALKABLE_CELL && target <= LAST_WALKABLE_CELL && neighbours(partyCell, target);
    if (onMap && (w < cell::PARTY_LIMIT || w == cell::ILLUSORY_WALL)) {
        partyCell = target;
        partyMoved = 1;
        ++stepFrameCounter;
        return true;
    }
    if (forward) playViewEffect(VIEW_EFFECT_BUMP);
    say(STEP_REFUSED, MESSAGE_FRAMES_SHORT);
    playSoundEffect(REFUSED_SAMPLE);
    return false;
}

void performAction(uint8_t action) {
    switch (action) {
        case ACTION_TURN_LEFT:
            // Turning keeps the facing in 1 to 4 and leaves partyMoved alone, so it costs no step
            // and sets off no step checks.
            partyFacing = partyFacing <= 1 ? 4 : uint8_t(partyFacing - 1);
            ++stepFrameCounter;
            return;
        case ACTION_TURN_RIGHT:
            partyFacing = partyFacing >= 4 ? 1 : uint8_t(partyFacing + 1);
            ++stepFrameCounter;
            return;
        case ACTION_FORWARD: {
            const int16_t v = aheadValue();
            if (v == cell::STAIRS_DOWN || v == cell::STAIRS_UP) {
                // Stairs bypass stepOnto. The party enters the stairs cell before the level
                // changes, and the view is computed at once because the next pass tests it before
                // its own computation.
                partyCell = aheadCell();
                changeLevel(v == cell::STAIRS_DOWN ? LEVEL_DOWN : LEVEL_UP);
                computeViewCells();
                partyMoved = 1;
                return;
            }
            stepOnto(SLOT_AHEAD, true);
            return;
        }
        case ACTION_BACK: stepOnto(SLOT_BEHIND, false); return;
        case ACTION_STEP_LEFT: stepOnto(SLOT_LEFT, false); return;
        case ACTION_STEP_RIGHT: stepOnto(SLOT_RIGHT, false); return;
        default: return;
    }
}

void afterModalScreen() {
    while (dosKbhit()) dosGetch();
    // Reading the presses here discards those made in the screen just closed, and the latch keeps
    // a button that is still held from clicking.
    readMousePress();
    mouseLatch = 1;
}

DispatchResult dispatchInput() {
    readMousePress();
    if (mousePressCount > 0) mouseButtons = 1;
    if (!dosKbhit()) {
        keyLatch = 0;
    } else {
        // The key is read even when latched, so repeats waiting in the buffer are dropped one per
        // pass. The latch opens only when a pass finds no key waiting; until then the dropped keys
        // also keep the mouse from being looked at.
        const bool latched = keyLatch == 1;
        keyLatch = 1;
        const uint8_t action = actionForKey();
        if (latched) return DispatchResult::Continue;
        if (action != ACTION_NONE) {
            performAction(action);
            return DispatchResult::Continue;
        }
    }
    if (mouseButtons == 0) {
        mouseLatch = 0;
        return DispatchResult::Continue;
    }
    if (mouseLatch == 1) return DispatchResult::Continue;
    // Held down, a button acts once; a pass that sees no button opens the latch again.
    mouseLatch = 1;
    return dispatchClick();
}
