// The take-or-leave box over the view. A find that could not be put away cleanly is
// refused instead: the inventory holds bytes, so only items 1..255 may enter it, and a
// full inventory would have nowhere to put what the hand held.
#include "take_or_leave.h"

#include <cstring>

#include "combat.h"
#include "game_state.h"
#include "items.h"
#include "levels.h"
#include "mouse.h"
#include "party_panel.h"
#include "pictures.h"
#include "random.h"
#include "screen_buffers.h"
#include "world_tick.h"

namespace {

constexpr const char* BOX_PICTURE = "RBOX9.QXB";
constexpr int16_t BOX_X = 32, BOX_Y = 0;
constexpr int16_t ANSWER_FIRST_ROW = 100, ANSWER_LAST_ROW = 108;
constexpr int16_t TAKE_FIRST = 44, TAKE_LAST = 94, LEAVE_FIRST = 112, LEAVE_LAST = 196;
constexpr int FIRST_FREE_SLOT = 1, LAST_FREE_SLOT = 279;   // slot 0 is never filled here
constexpr uint8_t NAME_FRAMES = 40, REFUSAL_FRAMES = 40;
constexpr int16_t TRAP_DAMAGE_BASE = 25, TRAP_DAMAGE_SPREAD = 20;
constexpr uint8_t SMILE_TICKS = 1;

bool storable(int16_t item) { return item > 0 && item <= int16_t(LARGEST_STORABLE_ITEM); }

// True for take, false for leave; clicks elsewhere are ignored.
bool askTake() {
    for (;;) {
        showMouse();
        waitForClick();
        hideMouse();
        if (mouseY < ANSWER_FIRST_ROW || mouseY > ANSWER_LAST_ROW) continue;
        if (mouseX >= TAKE_FIRST && mouseX <= TAKE_LAST) return true;
        if (mouseX >= LEAVE_FIRST && mouseX <= LEAVE_LAST) return false;
    }
}

int freeInventorySlot() {
    for (int s = FIRST_FREE_SLOT; s <= LAST_FREE_SLOT; ++s)
        if (inventory[s] == 0) return s;
    return -1;
}

// The find into the hand; false (nothing changed) when it cannot be taken.
bool takeFind(int16_t item) {
    if (!storable(item)) return false;
    if (heldItem > 0) {
        const int slot = storable(heldItem) ? freeInventorySlot() : -1;
        if (slot < 0) {
            std::strncpy(statusText, CANNOT_STORE, STATUS_TEXT_SIZE - 1);
            statusText[STATUS_TEXT_SIZE - 1] = '\0';
            statusTextTimer = REFUSAL_FRAMES;
            return false;
        }
        inventory[slot] = uint8_t(heldItem);
        inventoryScroll = int16_t(slot);
    }
    takeIntoHand(item);
    items[item].cell = CARRIED_CELL;
    showItemName(item, NAME_FRAMES);
    return true;
}

void springTrap() {
    for (uint8_t member = 0; member < PARTY_SIZE; ++member)
        damagePartyMember(member, int16_t(TRAP_DAMAGE_BASE + randomBelow(TRAP_DAMAGE_SPREAD)));
    partyBangTimer = 1;
}

}  // namespace

int16_t askTakeOrLeave(int16_t kind, int16_t item) {
    setPortraitFace(ALL_MEMBERS, FACE_HAPPY, SMILE_TICKS);
    advanceWorldTick();
    // A missing picture leaves buffer 1's old bytes, which are no coded picture.
    if (loadPcxData(1, BOX_PICTURE)) decodePcxRect(1, 5, uint16_t(pcxPixelCount), uint16_t(pcxWidth), BOX_X, BOX_Y);
    showBuffer(5);
    int16_t result = 0;
    if (askTake()) {
        if (kind == BOX_FIND) result = takeFind(item) ? 1 : 0;
        if (kind == BOX_TRAP) {
            springTrap();
            result = 1;
        }
    }
    loadLevelWallKits(1);
    return result;
}
