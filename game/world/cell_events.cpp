// The cell-event interpreter. Cell values are bytes: a parameter compared with one is
// compared whole (so one outside 0..255 never matches) and a parameter written into one
// gives its low byte.
#include "cell_events.h"

#include <cstdio>
#include <cstring>

#include "cell_values.h"
#include "dos.h"
#include "ems_slots.h"
#include "ems_store.h"
#include "game_state.h"
#include "input_dispatch.h"
#include "message_screens.h"
#include "messages.h"
#include "palette.h"
#include "party_panel.h"
#include "projectiles.h"
#include "puzzles.h"
#include "sound_effects.h"
#include "spells.h"
#include "take_or_leave.h"
#include "trade.h"
#include "view_cells.h"
#include "view_effects.h"
#include "world_tick.h"

namespace {

// Carries out what a cell's event record asks for. runCellEvent finds the record for a level and
// cell, and run branches on its kind; the meaning of p[0] to p[6] changes with the kind, and for
// messages also with the mode in p[0]. The results land in shared state: levelMap, the party's
// place, the held item and the status line. Handlers that open a modal screen call
// afterModalScreen once it is done, and messageLines doubles as scratch space for file names and
// the puzzle code.
constexpr uint8_t STATUS_FRAMES = 30;
constexpr uint8_t FACE_FRAMES = 30;
constexpr uint8_t TELEPORT_SOUND = 3;
constexpr unsigned TELEPORT_BEFORE_MS = 200, TELEPORT_AFTER_MS = 300;
// Indexed by facing: 1 goes one cell back in the row, 2 one row up, 3 one cell on, 4 one row down.
// Entry 0 moves nowhere.
constexpr int16_t STEP[5] = {0, -1, -int16_t(MAP_WIDTH), 1, int16_t(MAP_WIDTH)};
constexpr uint8_t LAST_EVENT_SOUND = 255;   // loadedEventSound holds a byte

// Gives a reference, so callers both read and write the level through it. It checks no range: the
// cell numbers in a record must lie on the map.
uint8_t& map(int16_t c) { return levelMap[c]; }

void say(const char* text) {
    std::strncpy(statusText, text, STATUS_TEXT_SIZE - 1);
    statusText[STATUS_TEXT_SIZE - 1] = '\0';
    statusTextTimer = STATUS_FRAMES;
}

void succeed(const char* text) {
    say(text);
    setPortraitFace(ALL_MEMBERS, FACE_HAPPY, FACE_FRAMES);
}

void fail(const char* text) {
    say(text);
    setPortraitFace(ALL_MEMBERS, FACE_SERIOUS, FACE_FRAMES);
}

// The cell ahead as the last frame's view cells name it. An event started as a step is
// counted (values 100, 10, 12) sees the frame before the step: after a step forward
// that is the party's own cell.
int16_t lastFramesCellAhead() { return viewCells[SLOT_AHEAD]; }

void emptyHand() {
    // Item and icon are kept apart, and each lock kind tests a different one, so both must be
    // cleared together.
    heldItem = 0;
    heldItemIcon = 0;
}

void openLock(int16_t lockCell, int16_t openValue, bool used) {
    if (used) emptyHand();
    map(lockCell) = uint8_t(openValue);
    playSoundEffect(LOCK_SOUND_SLOT);
    succeed(LOCK_FITS);
}

void teleport(const EventRecord& e) {
    // Cells 31 to 898 are accepted; with another target the event ends before its effects start.
    if (!(e.p[0] > 30 && e.p[0] < 899)) return;
    const bool withEffects = e.p[2] == 0;
    if (withEffects) {
        playEventSound(TELEPORT_SOUND);
        playExplosion(EXPLOSION_BURST);
        // This still shows the old place: the coarse view reads buffer 5, and the party has not
        // moved yet.
        playViewEffect(VIEW_EFFECT_COARSE);
        dosDelay(TELEPORT_BEFORE_MS);
    }
    partyCell = e.p[0];
    if (e.p[1] >= 1 && e.p[1] <= 4) partyFacing = uint8_t(e.p[1]);
    computeViewCells();
    if (withEffects) {
        advanceWorldTick();
        playViewEffect(VIEW_EFFECT_COARSE);
        dosDelay(TELEPORT_AFTER_MS);
        playExplosion(EXPLOSION_BURST);
    }
}

void loadScenePicture(int16_t picture, int16_t slot) {
    if (slot != SCENE_SLOT_0 && slot != SCENE_SLOT_1) return;
    // A picture already in the slot is not loaded again. Only the low byte of the number counts,
    // here and in the file name: 7 gives RSC7.PEM.
    if (sceneSlotPictures[slot] == uint8_t(picture)) return;
    sceneSlotPictures[slot] = uint8_t(picture);
    std::snprintf(messageLines[0], MESSAGE_LINE_SIZE, "%u", unsigned(uint8_t(picture)));
    std::snprintf(messageLines[1], MESSAGE_LINE_SIZE, "RSC%.5s.PEM", messageLines[0]);
    loadFileToEmsPage(uint8_t(slot), EMS_LOAD_PAGE, messageLines[1]);
}

void transformItem(const EventRecord& e) {
    if (heldItem <= 0 || heldItem >= int16_t(ITEM_RECORD_COUNT)) return;
    if (heldItemIcon != e.p[0] && heldItemIcon != e.p[1]) return;
    if (e.p[2] < 0 || e.p[2] >= int16_t(ITEM_RECORD_COUNT)) return;
    if (e.p[3] == 1) map(lastFramesCellAhead()) = cell::WALL;
    // The held record is rewritten in place, so the item keeps its number and the fields not
    // copied here. The refusals all come earlier, before the map is touched.
    ItemRecord& held = items[heldItem];
    const ItemRecord& model = items[e.p[2]];
    held.icon = model.icon;
    held.nameIndex = model.nameIndex;
    held.itemClass = model.itemClass;
    held.value = model.value;
    // The hand has its own copy of the icon, which must follow the record, or an icon lock would
    // test the old one.
    heldItemIcon = held.icon;
}

// The push moves the party one cell without a step; it never leaves the map or puts the
// party into a cell it could not walk into. Off the projectile tick it only marks a move,
// so that the next pass tries again; a refused push marks nothing, or the after-step
// checks would run it, and count a step, on every frame the party stands there.
void push(const EventRecord& e) {
    if (projectileTick != 2) {
        partyMoved = 1;
        return;
    }
    const int16_t d = e.p[0] == 0 ? partyFacing : e.p[0];
    if (d < 1 || d > 4) return;
    const int16_t target = int16_t(partyCell + STEP[d]);
    // The range test stands first because it guards the reads of levelMap and monsterMap after it.
    if (target < FIRST_WALKABLE_CELL || target > LAST_WALKABLE_CELL || !partyMayEnter(levelMap[target]) ||
        monsterMap[target] > 0)
        return;
    partyMoved = 1;
    partyCell = target;
    // Makes up for the step that marking the move will count, without going below zero.
    if (stepCounter > 0) --stepCounter;
    computeViewCells();
}

void doors(const EventRecord& e) {
    const int16_t cells[3] = {e.p[1], e.p[2], e.p[3]};
    uint8_t values[3];
    // The values are all read before an animation starts, so starting one door cannot change what
    // is decided for the next.
    for (int k = 0; k < 3; ++k) values[k] = cells[k] > 0 ? map(cells[k]) : 0;
    for (int k = 0; k < 3; ++k) {
        if (cells[k] <= 0) continue;
        // A fresh copy for each door, as mode 3 turns into 1 for a closed door and 2 for an open
        // one. A moving or locked door stays at 3, and nothing starts.
        int16_t mode = e.p[0];
        const uint8_t v = values[k];
        if (mode == 3) mode = v == cell::DOOR1_CLOSED || v == cell::DOOR2_CLOSED ? 1 : v == cell::DOOR1_OPEN || v == cell::DOOR2_OPEN ? 2 : 3;
        if (mode == 1 && v == cell::DOOR1_CLOSED) startDoorAnimation(cells[k], 1, 1);
        if (mode == 1 && v == cell::DOOR2_CLOSED) startDoorAnimation(cells[k], 1, 2);
        if (mode == 2 && v == cell::DOOR1_OPEN) startDoorAnimation(cells[k], 2, 1);
        if (mode == 2 && v == cell::DOOR2_OPEN) startDoorAnimation(cells[k], 2, 2);
    }
}

void sound(const EventRecord& e, int16_t trigger) {
    const int16_t n = e.p[1];
    // A failed read empties the slot but keeps the old number: that sample is read again.
    const bool slotSilent = sampleLengths[EVENT_SOUND_SLOT - FIRST_SAMPLE_SLOT] == 0;
    if (n >= 0 && n <= LAST_EVENT_SOUND && (loadedEventSound != n || slotSilent)) {
        std::snprintf(messageLines[1], MESSAGE_LINE_SIZE, "%d", n);
        std::snprintf(messageLines[0], MESSAGE_LINE_SIZE, "R%.5s.REV", messageLines[1]);
        // The number is recorded only after a successful load, so a failed one is tried again by
        // the next event.
        if (loadSoundEffect(EVENT_SOUND_SLOT, EMS_LOAD_PAGE, messageLines[0])) loadedEventSound = uint8_t(n);
    }
    if (e.p[2] == 1 && n >= 0 && n <= LAST_EVENT_SOUND && loadedEventSound == n) playSoundEffect(EVENT_SOUND_SLOT);
    if (e.p[3] == 1) map(trigger) = 0;
}

// Mode 4's change, and the question's after a yes.
void clearAheadAndFix(const int16_t* p) {
    if (p[4] > 0) {
        map(lastFramesCellAhead()) = 0;
        map(p[5]) = 0;
    }
    if (p[3] > 0) applyFixedWorldChange(uint8_t(p[3]));
}

void message(const EventRecord& e) {
    const int16_t* p = e.p;
    const uint8_t n = uint8_t(p[1]), m = uint8_t(p[2]);
    switch (p[0]) {
        case 1: showScrollMessage(n, m); break;
        case 2: showMessageBox(n, m); break;
        case 3:
            showMessageBox(n, m);
            if (p[3] == 1) map(partyCell) = 0;
            break;
        case 4:
            showMessageBox(n, m);
            clearAheadAndFix(p);
            break;
        case 5:
            if (p[4] == 1) map(partyCell) = 0;
            showPortraitMessage(n, m, uint8_t(p[3]), uint8_t(p[5]));
            break;
        case 6:
            askYesNoQuestion(n, m);
            if (messageAnswer >= ANSWER_YES) clearAheadAndFix(p);
            // Reset after a no as well as a yes, so that this answer does not linger in the shared
            // variable.
            messageAnswer = 0;
            break;
        case 7:
            if (p[4] == 1) map(e.cell) = 0;
            showPortraitMessage(n, m, uint8_t(p[3]), uint8_t(p[5]));
            break;
        case 8:
            if (p[1] == 0) showEventPicture(p[2]);
            if (p[1] == 1) showEventAnimation(p[2]);
            break;
        // An unknown mode opens no screen, so it leaves without afterModalScreen.
        default: return;
    }
    afterModalScreen();
}

void riddle(const EventRecord& e) {
    const int16_t* p = e.p;
    const bool right = askRiddle(p[4], p[5]) == p[3];
    afterModalScreen();
    if (right)
        succeed(RIDDLE_RIGHT);
    else
        fail(RIDDLE_WRONG);
    // A cell already at its solved value p[2] is left alone, so a later wrong answer cannot undo a
    // right one.
    if (map(p[0]) != p[2]) map(p[0]) = uint8_t(right ? p[2] : p[1]);
}

// The puzzle's code goes in the first five characters of "--------".
void puzzle(const EventRecord& e) {
    const int16_t* p = e.p;
    // Zero is what a solved puzzle writes below, so a solved one is not asked again.
    if (map(p[1]) == 0) return;
    std::strcpy(messageLines[0], "--------");
    for (int k = 0; k < 5; ++k) messageLines[0][k] = char(uint8_t(p[2 + k]));
    int16_t solved = 0;
    if (p[0] == 1) solved = runCombinationLock();
    if (p[0] == 2) solved = runWirePuzzle();
    afterModalScreen();
    if (solved != 0) map(p[1]) = 0;
}

void run(const EventRecord& e) {
    const int16_t* p = e.p;
    switch (e.kind) {
        // A cell that holds neither value goes to p[1] first: with 0 and 5 as the pair, a 9
        // becomes 0 and the next run makes it 5.
        case EVENT_TOGGLE_CELL: map(p[0]) = uint8_t(map(p[0]) == p[1] ? p[2] : p[1]); return;
        case EVENT_ROTATE_CELLS: {
            // All four are read before the first write; 1, 2, 3, 4 become 4, 1, 2, 3.
            const uint8_t a = map(p[0]), b = map(p[1]), c = map(p[2]), d = map(p[3]);
            map(p[1]) = a;
            map(p[2]) = b;
            map(p[3]) = c;
            map(p[0]) = d;
            return;
        }
        case EVENT_MATCH_CELLS:
            map(p[4]) = uint8_t(map(p[0]) == p[3] && map(p[1]) == p[3] && map(p[2]) == p[3] ? p[5] : p[6]);
            return;
        case EVENT_TELEPORT: teleport(e); return;
        case EVENT_MISSILE_TRAP:
            // Record and call differ in order: p[2] is the missile type and goes fifth, p[4] is
            // the range and goes fourth.
            spawnProjectile(p[0], uint8_t(p[1]), uint8_t(p[3]), uint8_t(p[4]), p[2], 0);
            return;
        case EVENT_ICON_LOCK:
            // Any held item with this icon fits, while EVENT_ITEM_LOCK wants the exact item
            // number. When already open, this lock answers with the refusal; the other stays
            // silent.
            if (map(p[0]) != p[3] && heldItemIcon == p[1])
                openLock(p[0], p[3], p[2] == 0);
            else
                fail(LOCK_REFUSES);
            return;
        case EVENT_MESSAGE: message(e); return;
        case EVENT_RIDDLE: riddle(e); return;
        case EVENT_TOGGLE_THREE:
            for (int k = 0; k < 3; ++k) map(p[k]) = uint8_t(map(p[k]) == p[3] ? p[4] : p[3]);
            return;
        case EVENT_ITEM_LOCK:
            if (map(p[0]) == p[3]) return;
            if (heldItem == p[1])
                openLock(p[0], p[3], p[2] == 0);
            else
                fail(LOCK_REFUSES);
            return;
        case EVENT_SCENE_PICTURE: loadScenePicture(p[0], p[1]); return;
        case EVENT_TRANSFORM_ITEM: transformItem(e); return;
        case EVENT_PUSH: push(e); return;
        case EVENT_SPECIAL_EFFECT:
            runSpecialEffect(uint8_t(p[0]));
            if (p[1] > 0) map(e.cell) = 0;
            return;
        case EVENT_DOORS: doors(e); return;
        case EVENT_SOUND: sound(e, e.cell); return;
        case EVENT_TAKE_OR_LEAVE: {
            const bool accepted = askTakeOrLeave(p[0], p[1]) > 0;
            afterModalScreen();
            if (accepted) map(e.cell) = 0;
            return;
        }
        case EVENT_PUZZLE: puzzle(e); return;
        case EVENT_TRADE: {
            const bool traded = talkToCharacter(p[0], p[1], p[2], p[3], p[4], p[5], p[6]) > 0;
            afterModalScreen();
            if (traded) map(e.cell) = 0;
            return;
        }
        default: return;
    }
}

}  // namespace

void runCellEvent(uint8_t level, int16_t cellNumber) {
    for (const EventRecord& e : levelEvents)
        if (e.level == level && e.cell == cellNumber) {
            // The first matching record wins; a second one for the same level and cell would never
            // run.
            run(e);
            return;
        }
}

void applyFixedWorldChange(uint8_t n) {
    switch (n) {
        case 1:
            levelMap[278] = cell::DOOR1_CLOSED;
            levelMap[368] = 0;
            return;
        case 10:
            partyCell = 356;
            partyFacing = 4;
            computeViewCells();
            return;
        case 11:
            // This move sets partyMoved and leaves the view cells as they are, where case 10
            // recomputes them at once.
            partyCell = 102;
            partyFacing = 4;
            partyMoved = 1;
            return;
        default: return;
    }
}

void runSpecialEffect(uint8_t n) {
    if (n == 1) {
        playExplosion(EXPLOSION_STRIKE);
        return;
    }
    if (n == 20) {
        loadPaletteFile("RHELL.PAL");
        applyPalette();
    }
}
