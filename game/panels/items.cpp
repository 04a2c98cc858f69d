// Items move between the floor, the hand, the inventory and the members; none ever leaves
// the item table. Item numbers index that table only after a range check, since saves and
// the table file come from outside.
#include "items.h"

#include <cstring>

#include "game_state.h"
#include "item_classes.h"
#include "item_icons.h"
#include "mouse.h"
#include "party_panel.h"
#include "random.h"
#include "record_ranges.h"

namespace {

// Carries out the clicks that move or use items, all of them through one shared hand: heldItem is
// the item's number and heldItemIcon the picture the cursor shows. An item on the floor is found
// by the level and cell in its record, while the inventory stores plain item numbers. Using an
// item rewrites its record or empties the hand, and the record itself stays in the table. Results
// and refusals reach the player through the status line, which say fills together with its timer.
constexpr uint8_t NAME_FRAMES_FLOOR = 40, NAME_FRAMES_BAR = 60, MESSAGE_FRAMES = 40, HAPPY_FRAMES = 20;
constexpr int16_t BAR_X = 24, BAR_STEP = 21, BAR_LAST_X = 209, INVENTORY_BAR_Y = 182;
constexpr int INVENTORY_BAR_SLOTS = 9;
constexpr int16_t LEFT_ARROW_FIRST = 3, LEFT_ARROW_LAST = 21, RIGHT_ARROW_FIRST = 214, RIGHT_ARROW_LAST = 231;
constexpr int LAST_SCROLL_SEARCH_SLOT = 279;
constexpr uint8_t SPELL_ENTRIES_USED = 15;   // entries 1..15 of a member's spell list
constexpr uint8_t FULL = 100;

bool validItem(int16_t item) { return item > 0 && item < int16_t(ITEM_RECORD_COUNT); }

void say(const char* text, uint8_t frames) {
    // strncpy writes no terminator when the text fills the space, so the last byte is set by hand.
    std::strncpy(statusText, text, STATUS_TEXT_SIZE - 1);
    statusText[STATUS_TEXT_SIZE - 1] = '\0';
    statusTextTimer = frames;
}

// The lowest item number wins, not the item dropped last: with 7 and 40 on the cell, 7 is found
// first. 0 means that nothing lies here.
int16_t floorItemHere() {
    for (int16_t k = 1; k < int16_t(ITEM_RECORD_COUNT); ++k)
        if (items[k].level == currentLevel && items[k].cell == partyCell) return k;
    return 0;
}

// Changes only the record. The item keeps its number and stays in the hand, so the caller has to
// bring heldItemIcon into line.
void becomeEmptyBottle(ItemRecord& item) {
    item.icon = EMPTY_BOTTLE_ICON;
    item.nameIndex = EMPTY_BOTTLE_ICON;
    item.itemClass = ITEM_CLASS_NONE;
}

void emptyHand() {
    heldItem = 0;
    heldItemIcon = 0;
}

uint8_t raised(uint8_t value, int amount) {
    // Added as int, since a byte would wrap: 90 and 63 make 153, which is cut to 100. A negative
    // amount stops at 0.
    const int sum = value + amount;
    return uint8_t(sum > FULL ? FULL : sum < 0 ? 0 : sum);
}

// A scroll of no spell number teaches nothing: the member's list would hold a spell the
// game has no name, cost or icon for.
void learnSpell(PartyMember& m, int16_t spell) {
    if (!spellInRange(spell)) return;
    int freeEntry = 0;
    // The search runs on after a free entry is found, because the same spell may stand further
    // down the list.
    for (uint8_t e = 1; e <= SPELL_ENTRIES_USED; ++e) {
        if (m.spells[e] == spell) {
            say(SPELL_KNOWN, MESSAGE_FRAMES);
            return;
        }
        if (m.spells[e] == 0 && freeEntry == 0) freeEntry = e;
    }
    // With all fifteen entries taken, nothing is learned and the scroll stays in the hand.
    if (freeEntry == 0) return;
    m.spells[freeEntry] = uint8_t(spell);
    emptyHand();
}

// A case that ends in break turns the item into an empty bottle below; one that returns has
// settled the item itself or leaves it unused. The antidote, magic and healing potions are spent
// even when they change nothing, while the disease cure is kept if the member is not ill.
void useOn(PartyMember& m, ItemRecord& item) {
    switch (item.itemClass) {
        case ITEM_CLASS_WATER:
            m.water = raised(m.water, 60 + randomBelow(6));
            // A full flask goes from icon 7 to 8, 9 and 10. The fourth drink gives 11, which is
            // EMPTY_BOTTLE_ICON, so the hand and the record agree again.
            ++heldItemIcon;
            if (heldItemIcon > LAST_FLASK_ICON)
                becomeEmptyBottle(item);
            else
                item.icon = heldItemIcon;
            return;
        case ITEM_CLASS_FOOD:
            m.food = raised(m.food, item.value + randomBelow(6));
            emptyHand();
            return;
        case ITEM_CLASS_ANTIDOTE: m.poison = 0; break;
        case ITEM_CLASS_MAGIC_POTION: m.magicEnergy = m.maxMagicEnergy; break;
        case ITEM_CLASS_HEALING_POTION: m.hitPoints = m.maxHitPoints; break;
        case ITEM_CLASS_CURE_DISEASE:
            if (m.disease == 0) {
                say(NOT_ILL, MESSAGE_FRAMES);
                return;
            }
            m.disease = 0;
            break;
        case ITEM_CLASS_SCROLL: learnSpell(m, item.value); return;
        default: return;
    }
    becomeEmptyBottle(item);   // a potion that acted
    heldItemIcon = EMPTY_BOTTLE_ICON;
}

// Has to list the same classes as the switch in useOn: a class missing here never gets there, and
// one listed only here would do nothing but still bring the happy face.
bool usable(int16_t itemClass) {
    switch (itemClass) {
        case ITEM_CLASS_WATER: case ITEM_CLASS_FOOD: case ITEM_CLASS_ANTIDOTE: case ITEM_CLASS_MAGIC_POTION:
        case ITEM_CLASS_HEALING_POTION: case ITEM_CLASS_CURE_DISEASE: case ITEM_CLASS_SCROLL: return true;
        default: return false;
    }
}

void clickBarSlot(int slot) {
    if (slot < 0 || slot >= int(INVENTORY_SLOTS)) return;
    const uint8_t stored = inventory[slot];
    if (heldItem > 0 && heldItem > LARGEST_STORABLE_ITEM) {
        // A byte slot would keep only the low byte of the number: the hand keeps it.
        sayCannotStore();
        return;
    }
    if (stored == 0 && heldItem == 0) return;
    // With an empty hand this writes 0 and so clears the slot. The stored number was read before,
    // and can go into the hand below.
    inventory[slot] = uint8_t(heldItem);
    if (stored == 0) {
        emptyHand();
        statusTextTimer = 0;
        return;
    }
    takeIntoHand(stored);
    showItemName(stored, NAME_FRAMES_BAR);
}

}  // namespace

void drawInventoryBar() {
    for (int k = 0; k < INVENTORY_BAR_SLOTS; ++k) {
        const int slot = inventoryScroll + k;
        if (slot < 0 || slot >= int(INVENTORY_SLOTS) || inventory[slot] == 0) continue;
        drawItemIcon(items[inventory[slot]].icon, 5, int16_t(BAR_X + BAR_STEP * k), INVENTORY_BAR_Y);
    }
}

void sayCannotStore() { say(CANNOT_STORE, MESSAGE_FRAMES); }

void showItemName(int16_t item, uint8_t frames) {
    // An item or name out of range leaves the status line as it was.
    if (!validItem(item)) return;
    const int16_t name = items[item].nameIndex;
    if (name < 0 || name >= int16_t(ITEM_NAME_COUNT)) return;
    // A name that fills its field has no terminator: it ends with its field.
    char shown[ITEM_NAME_SIZE];
    std::memcpy(shown, itemNames[name], ITEM_NAME_SIZE - 1);
    shown[ITEM_NAME_SIZE - 1] = '\0';
    say(shown, frames);
}

// Overwrites whatever the hand held, so a caller has to put the old item away first, as the swaps
// with a slot do.
void takeIntoHand(int16_t item) {
    heldItem = item;
    heldItemIcon = validItem(item) ? items[item].icon : 0;
}

void takeOrDropFloorItem() {
    const int16_t floorItem = floorItemHere();
    // A full hand drops its item even when others lie here; only an empty hand picks one up.
    if (heldItem > 0) {
        if (validItem(heldItem)) {
            items[heldItem].level = currentLevel;
            items[heldItem].cell = partyCell;
        }
        cellHasItems[partyCell] = 1;
        emptyHand();
        statusTextTimer = 0;
    } else if (floorItem > 0) {
        takeIntoHand(floorItem);
        // Has to come before the recount below, which would otherwise find the taken item still on
        // the cell.
        items[floorItem].cell = CARRIED_CELL;
    }
    // Counted anew because several items can share a cell: after one of two is taken, the flag
    // stays 1.
    cellHasItems[partyCell] = floorItemHere() > 0 ? 1 : 0;
    if (heldItem > 0) showItemName(heldItem, NAME_FRAMES_FLOOR);
}

void handleInventoryBarClick() {
    const int16_t x = mouseX;
    const bool right = mouseButtons == 2;
    if (x >= LEFT_ARROW_FIRST && x <= LEFT_ARROW_LAST) {
        // The step on the next line brings this 1 down to 0, the start of the inventory.
        if (right) inventoryScroll = 1;
        if (inventoryScroll > 0) --inventoryScroll;
    } else if (x >= RIGHT_ARROW_FIRST && x <= RIGHT_ARROW_LAST) {
        if (right)
            for (int s = inventoryScroll; s <= LAST_SCROLL_SEARCH_SLOT; ++s)
                if (s >= 0 && inventory[s] == 0) {
                    inventoryScroll = int16_t(s);
                    break;
                }
        if (inventoryScroll < INVENTORY_SCROLL_LIMIT) ++inventoryScroll;
    } else if (x >= BAR_X && x <= BAR_LAST_X) {
        // Each slot is 21 pixels wide: x 209 gives 185 / 21 = 8, the last of the nine, and with a
        // scroll of 5 that is slot 13.
        clickBarSlot((x - BAR_X) / BAR_STEP + inventoryScroll);
    }
}

void useHeldItemOnMember(uint8_t member) {
    if (member >= PARTY_SIZE) return;
    PartyMember& m = partyMembers[member];
    if (heldItem > 0 && validItem(heldItem) && m.hitPoints != 0 && usable(items[heldItem].itemClass)) {
        useOn(m, items[heldItem]);
        // Judged after the use: an antidote that ends the last affliction brings the happy face,
        // while a member who is still ill keeps the present one.
        if (m.poison == 0 && m.disease == 0) setPortraitFace(member, FACE_HAPPY, HAPPY_FRAMES);
    }
    // Waits for the release, so that a button held down does not drain the flask drink by drink.
    while (readMouseButtons() != 0) {
    }
    // A potion may have changed hit points or magic energy, and the panel is not redrawn on its
    // own.
    drawPartyBars();
}
