// The floor pile, the inventory bar with its scrolling, the hand's refusals, the icons'
// lookup and clipped drawing, the bounded item names, each use of a held item on a
// member, and the item table's records checked as they load.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "data_files.h"
#include "game_tables.h"
#include "item_icons.h"
#include "items.h"
#include "means_fixture.h"
#include "mouse.h"
#include "program_run.h"
#include "record_ranges.h"

namespace {

// The bar tests work through the mouse globals: barClick sets them and calls the handler directly,
// with no event loop in between.
class ItemsTest : public MeansTest {
protected:
    // Button value 1 is the left button and 2 the right one. A slot or an arrow is chosen by x
    // alone here; the row of the click is not set.
    static void barClick(int16_t x, int16_t buttons = 1) {
        mouseX = x;
        mouseButtons = buttons;
        handleInventoryBarClick();
    }
    // Slots begin at x 24 and repeat every 21 pixels, and 10 more lands inside the 18-pixel icon:
    // slot 3 gives 24 + 63 + 10 = 97.
    static int16_t slotX(int n) { return int16_t(24 + 21 * n + 10); }
};

TEST_F(ItemsTest, TheFloorPileGivesItsLowestItemFirstAndTakesAnyDrop) {
    // The key is laid down first and the bread is still taken first, so the item number decides
    // and not the order of dropping.
    onFloor(KEY);
    onFloor(BREAD);
    onFloor(SWORD, PARTY_CELL, PARTY_LEVEL + 1);   // same cell, another level
    onFloor(SHIELD, PARTY_CELL + 1);
    cellHasItems[PARTY_CELL] = 1;

    takeOrDropFloorItem();
    EXPECT_EQ(heldItem, BREAD);
    EXPECT_EQ(heldItemIcon, items[BREAD].icon);
    // Being carried is recorded in the item's cell alone, which is why the level may keep its old
    // value.
    EXPECT_EQ(items[BREAD].cell, CARRIED_CELL);
    EXPECT_EQ(items[BREAD].level, PARTY_LEVEL) << "the level stays";
    EXPECT_EQ(cellHasItems[PARTY_CELL], 1) << "the key still lies there";
    EXPECT_EQ(status(), "BROT");
    EXPECT_EQ(statusTextTimer, 40);

    // With something in the hand the same call drops it, so what is held decides between taking
    // and putting down.
    takeOrDropFloorItem();   // put down onto the key
    EXPECT_EQ(heldItem, 0);
    EXPECT_EQ(heldItemIcon, 0);
    EXPECT_EQ(items[BREAD].cell, PARTY_CELL);
    EXPECT_EQ(cellHasItems[PARTY_CELL], 1);
    // The drop also ends the 40 frames that the pick-up above had started.
    EXPECT_EQ(statusTextTimer, 0) << "a drop shows no name";

    takeOrDropFloorItem();
    EXPECT_EQ(heldItem, BREAD) << "the one just dropped is the lowest again";
    // Puts the bread aside as carried with the hand empty, which leaves the key as the lowest item
    // on the party's cell.
    items[BREAD].cell = CARRIED_CELL;
    hold(0);
    takeOrDropFloorItem();
    EXPECT_EQ(heldItem, KEY);
    EXPECT_EQ(status(), "SCHLUESSEL");
    // After a take the flag must be worked out again for this cell and level. The sword shares the
    // cell number but lies one level away, so it must not hold the flag up.
    EXPECT_EQ(cellHasItems[PARTY_CELL], 0) << "the other level's sword does not count";
    EXPECT_EQ(items[SWORD].cell, PARTY_CELL);
    EXPECT_EQ(items[SHIELD].cell, PARTY_CELL + 1);

    hold(0);
    // An arbitrary 9 that must survive, proving that a take from an empty floor does not touch the
    // status line.
    statusTextTimer = 9;
    takeOrDropFloorItem();
    EXPECT_EQ(heldItem, 0) << "an empty floor gives nothing";
    EXPECT_EQ(statusTextTimer, 9);

    hold(KEY);
    takeOrDropFloorItem();
    EXPECT_EQ(items[KEY].cell, PARTY_CELL);
    EXPECT_EQ(cellHasItems[PARTY_CELL], 1) << "a drop on an empty floor flags the cell";
}

TEST_F(ItemsTest, ABarSlotTakesGivesAndSwapsWithTheHand) {
    struct Case {
        const char* name;
        uint8_t slotBefore;
        int16_t heldBefore;
        uint8_t slotAfter;
        int16_t heldAfter;
        const char* status;   // nullptr: the line is left as it was
        uint8_t timer;
    };
    // Inventory slots are bytes, so item 260 would be stored as 260 - 256 = 4, a different item;
    // it is refused instead. The timer column tells three outcomes apart: 60 for a name shown, 0
    // after a plain store, and the 7 set beforehand when nothing happens.
    const Case cases[] = {
        {"the hand's item into an empty slot", 0, SWORD, SWORD, 0, nullptr, 0},
        {"the slot's item into the empty hand", uint8_t(BREAD), 0, 0, BREAD, "BROT", 60},
        {"the two change places", uint8_t(BREAD), SWORD, SWORD, BREAD, "BROT", 60},
        {"nothing meets nothing", 0, 0, 0, 0, nullptr, 7},
        {"an item past a byte stays in the hand", 0, BIG, 0, BIG, CANNOT_STORE, 40},
        {"and is not swapped either", uint8_t(BREAD), BIG, uint8_t(BREAD), BIG, CANNOT_STORE, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::memset(inventory, 0, sizeof inventory);
        // The slot clicked counts from the scroll position: the fourth slot on screen, number 3,
        // is inventory[40 + 3].
        inventoryScroll = 40;
        inventory[43] = c.slotBefore;
        hold(c.heldBefore);
        std::strcpy(statusText, "VORHER");
        statusTextTimer = 7;
        barClick(slotX(3));
        EXPECT_EQ(inventory[43], c.slotAfter);
        EXPECT_EQ(heldItem, c.heldAfter);
        EXPECT_EQ(heldItemIcon, c.heldAfter == 0 ? 0 : items[c.heldAfter].icon);
        EXPECT_EQ(status(), c.status ? c.status : "VORHER");
        EXPECT_EQ(statusTextTimer, c.timer);
        // Looks at the whole inventory, so an item written to the unscrolled slot 3 would be
        // caught too.
        for (int s = 0; s < int(INVENTORY_SLOTS); ++s)
            if (s != 43) {
                ASSERT_EQ(inventory[s], 0) << "slot " << s;
            }
    }
}

TEST_F(ItemsTest, TheBarScrollsBetweenItsEndsAndTheRightButtonJumps) {
    struct Case {
        const char* name;
        // The values of x probe the arrows' edges: 21 still belongs to the left arrow and 22 does
        // not, while 214 and 231 belong to the right arrow and 232 does not.
        int16_t x, buttons, before, after;
        int fullUpTo;   // slots 0..fullUpTo hold an item, -1 none
    };
    // A right click on the right arrow looks for the first empty slot from the current position
    // and goes one past it: from 0 with slots 0 to 9 full, slot 10 is empty and the scroll becomes
    // 11. From 4, itself empty, it becomes 5. With no gap up to 279 it moves one slot, 275 to 276.
    const Case cases[] = {
        {"left arrow one back", 3, 1, 5, 4, -1},
        {"left arrow at 0 stays", 21, 1, 0, 0, -1},
        {"right click on the left arrow jumps to 0", 10, 2, 170, 0, -1},
        {"right arrow one on", 214, 1, 5, 6, -1},
        {"right arrow stops at 280", 231, 1, 280, 280, -1},
        {"right arrow reaches 280", 220, 1, 279, 280, -1},
        {"right click jumps past the first empty slot", 220, 2, 0, 11, 9},
        {"right click from an empty slot goes one on", 220, 2, 4, 5, 2},
        {"right click with nothing empty to 279 goes one on", 220, 2, 275, 276, 279},
        {"right click at 280 stays", 220, 2, 280, 280, 279},
        {"between the arrows and the slots nothing", 22, 1, 5, 5, -1},
        {"past the right arrow nothing", 232, 1, 5, 5, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::memset(inventory, 0, sizeof inventory);
        for (int s = 0; s <= c.fullUpTo; ++s) inventory[s] = uint8_t(KEY);
        inventoryScroll = c.before;
        barClick(c.x, c.buttons);
        EXPECT_EQ(inventoryScroll, c.after);
        // The hand stays empty in all cases, so a click on an arrow, or in the gap beside it, is
        // not also taken as a click on a slot.
        EXPECT_EQ(heldItem, 0);
    }
}

TEST_F(ItemsTest, TheBarDrawsNineSlotsFromTheScrollAndReachesSlot288) {
    // The furthest scroll position. Nine slots from here are 280 to 288, so 288 is the last slot
    // the bar can reach.
    inventoryScroll = 280;
    inventory[280] = uint8_t(BREAD);
    inventory[288] = uint8_t(SWORD);
    inventory[289] = uint8_t(KEY);   // one past the bar
    // Cleared to 0 so that an empty slot and the space after the ninth can be recognised by
    // staying 0.
    std::memset(bufferPlane(5), 0, SCREEN_BYTES);
    drawInventoryBar();
    EXPECT_TRUE(filled(5, 24, 182, 18, 18, iconColour(items[BREAD].icon)));
    // Slot 288 is the ninth on screen, drawn at x = 24 + 21 * 8 = 192.
    EXPECT_TRUE(filled(5, 24 + 21 * 8, 182, 18, 18, iconColour(items[SWORD].icon)));
    EXPECT_TRUE(filled(5, 24 + 21, 182, 18, 18, 0));
    EXPECT_TRUE(filled(5, 24 + 21 * 9, 182, 18, 18, 0)) << "no tenth slot";

    // Clicking has to use the same offset as drawing: x 202 falls in screen slot 8 and so takes
    // inventory[288].
    barClick(slotX(8));
    EXPECT_EQ(heldItem, SWORD);
    EXPECT_EQ(inventory[288], 0);
}

TEST_F(ItemsTest, IconsAreFoundInTheirPagesAndCutAtTheBufferEdges) {
    struct Case {
        int16_t icon;
        bool found;
        int16_t x, y;
    };
    // A page holds 32 icons in two rows of 16, spaced 20 pixels apart and starting at 1. Icon 33
    // is number 1 of the second page, so x is 1 + 20 = 21 and y is 1. Icon 95 is number 31 of the
    // third page, at 301 and 21. With three pages, 96 is the first number that does not exist.
    const Case cases[] = {{0, true, 1, 1}, {15, true, 301, 1}, {16, true, 1, 21}, {31, true, 301, 21},
                          {33, true, 21, 1}, {95, true, 301, 21}, {96, false, 0, 0}, {-1, false, 0, 0}};
    for (const Case& c : cases) {
        // Set to 0 beforehand, a position no icon has, so the failing lookups can be seen to leave
        // the source position alone.
        itemIconSourceX = itemIconSourceY = 0;
        EXPECT_EQ(selectItemIcon(c.icon), c.found) << c.icon;
        EXPECT_EQ(itemIconSourceX, c.x) << c.icon;
        EXPECT_EQ(itemIconSourceY, c.y) << c.icon;
    }

    const int16_t icon = items[SWORD].icon;
    std::memset(bufferPlane(5), 0, SCREEN_BYTES);
    // At 310, 190 only 10 of the icon's 18 columns and 10 of its 18 rows fit into the 320 by 200
    // picture.
    drawItemIcon(icon, 5, 310, 190);
    EXPECT_TRUE(filled(5, 310, 190, 10, 10, iconColour(icon)));
    // Rows follow each other in memory, so the 8 columns cut off at the right would otherwise
    // appear at x 0 to 7, one row lower.
    EXPECT_TRUE(filled(5, 0, 191, 8, 9, 0)) << "nothing wraps to the next row's start";
    for (int16_t bad : {int16_t(96), int16_t(300)}) {
        // The source position still belongs to an earlier icon, so drawing despite the failed
        // lookup would copy that one here.
        drawItemIcon(bad, 5, 50, 50);
        EXPECT_TRUE(filled(5, 50, 50, 18, 18, 0)) << bad;
    }
    // A start left of the buffer draws nothing at all, although 13 of the 18 columns would be
    // visible from -5; just the right and lower edges cut an icon.
    drawItemIcon(icon, 5, 320, 10);
    drawItemIcon(icon, 5, -5, 10);
    // Stops at row 181 because the clipped icon from above is still in the buffer from row 190 on.
    EXPECT_TRUE(filled(5, 0, 0, 320, 182, 0));
}

TEST_F(ItemsTest, ItemNamesAreCopiedBounded) {
    std::memset(itemNames[42], 'N', ITEM_NAME_SIZE);   // no terminator: runs into the next name
    std::strcpy(itemNames[43], "SEIL");
    items[20] = {PARTY_LEVEL, CARRIED_CELL, 1, 42, 0, 0};
    showItemName(20, 33);
    // One place of the size goes to the terminator. A copy that ran until it met a zero would have
    // gone on into SEIL.
    EXPECT_EQ(status(), std::string(ITEM_NAME_SIZE - 1, 'N'));
    EXPECT_EQ(statusTextTimer, 33);

    // Names are numbered 0 to 99, so 100 is the first bad index. A bad one leaves text and timer
    // both alone, so no old text is shown for a new time.
    for (int16_t name : {int16_t(100), int16_t(-1), int16_t(32000)}) {
        items[20].nameIndex = name;
        std::strcpy(statusText, "VORHER");
        statusTextTimer = 0;
        showItemName(20, 33);
        EXPECT_EQ(status(), "VORHER") << name;
        EXPECT_EQ(statusTextTimer, 0) << name;
    }
    // Item 0 stands for an empty hand, and 300 and -4 are outside the table, so the number has to
    // be checked before its record is read.
    for (int16_t item : {int16_t(0), int16_t(300), int16_t(-4)}) {
        showItemName(item, 33);
        EXPECT_EQ(status(), "VORHER") << item;
    }

    // Taking an item and showing its name are separate matters: the bad index suppresses the text
    // but must not stop the pick-up.
    items[20].nameIndex = 100;
    onFloor(20);
    takeOrDropFloorItem();
    EXPECT_EQ(heldItem, 20) << "a nameless item is still taken";
    EXPECT_EQ(status(), "VORHER");
}

// One use of each class on member 1; the member starts at 40 hit points and 30 energy.
TEST_F(ItemsTest, EachUsableClassActsOnTheMemberAndPotionsBecomeTheEmptyBottle) {
    struct Case {
        const char* name;
        int16_t item;
        int16_t poison, disease;
        bool handEmpties, bottle, happy;
        const char* status;
    };
    // The happy face depends on the poison left after the use: the antidote removes 9 and earns
    // it, while a healing potion drunk with poison 3 does not. A cure without a disease is kept
    // and reports NOT_ILL, yet a member free of poison still looks happy. The key does nothing,
    // not even to the face.
    const Case cases[] = {
        {"food", BREAD, 0, 0, true, false, true, nullptr},
        {"antidote", ANTIDOTE, 9, 0, false, true, true, nullptr},
        {"magic potion", MANA, 0, 0, false, true, true, nullptr},
        {"healing potion", HEALING, 0, 0, false, true, true, nullptr},
        {"cure for the sick", CURE, 0, 4, false, true, true, nullptr},
        {"cure for the healthy", CURE, 0, 0, false, false, true, NOT_ILL},
        {"cure for the healthy but poisoned", CURE, 3, 0, false, false, false, NOT_ILL},
        {"a healing potion leaves the poisoned unhappy", HEALING, 3, 0, false, true, false, nullptr},
        {"a key is of no use", KEY, 0, 0, false, false, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A potion's record is turned into an empty bottle, and CURE and HEALING occur in more
        // than one case, so the original is kept here and put back at the end of the round.
        const ItemRecord kept = items[c.item];
        PartyMember& m = partyMembers[1];
        m.hitPoints = 40;
        m.magicEnergy = 30;
        m.food = 50;
        m.poison = c.poison;
        m.disease = c.disease;
        m.faceTimer = 0;
        m.faceX = 0;
        hold(c.item);
        std::strcpy(statusText, "VORHER");
        useHeldItemOnMember(1);
        // True for the cases that change something. It separates the cure that works from the two
        // that end in a message, which must leave the disease value as it was.
        const bool acted = !c.status && c.item != KEY;
        if (c.item == BREAD) {
            // The gain is the item's value plus a varying 0 to 5, hence a range instead of one
            // number.
            EXPECT_TRUE(m.food >= 50 + BREAD_VALUE && m.food <= 55 + BREAD_VALUE) << int(m.food);
        } else {
            EXPECT_EQ(m.food, 50);
        }
        // Just the food leaves the hand. A potion keeps its item number while its record changes,
        // so the hand then holds the bottle.
        EXPECT_EQ(heldItem, c.handEmpties ? 0 : c.item);
        EXPECT_EQ(m.poison, c.item == ANTIDOTE ? 0 : c.poison);
        EXPECT_EQ(m.disease, c.item == CURE && acted ? 0 : c.disease);
        EXPECT_EQ(m.magicEnergy, c.item == MANA ? 200 : 30);
        EXPECT_EQ(m.hitPoints, c.item == HEALING ? 100 : 40);
        if (c.bottle) {
            EXPECT_EQ(items[c.item].icon, EMPTY_BOTTLE_ICON);
            // Icon and name of the empty bottle share one number, so the same constant is right
            // for both fields.
            EXPECT_EQ(items[c.item].nameIndex, EMPTY_BOTTLE_ICON);
            EXPECT_EQ(items[c.item].itemClass, ITEM_CLASS_NONE);
            EXPECT_EQ(heldItemIcon, EMPTY_BOTTLE_ICON);
        } else if (!c.handEmpties) {
            EXPECT_EQ(items[c.item].itemClass, kept.itemClass) << "the item is kept as it was";
            EXPECT_EQ(heldItemIcon, kept.icon);
        }
        EXPECT_EQ(items[c.item].cell, CARRIED_CELL);
        EXPECT_EQ(status(), c.status ? c.status : "VORHER");
        // The timer was set to 0 before the use, so 20 can only come from this call.
        EXPECT_EQ(m.faceTimer, c.happy ? 20 : 0);
        if (c.happy) {
            EXPECT_EQ(face(1), FACE_HAPPY);
        }
        EXPECT_EQ(partyMembers[0].hitPoints, 100) << "only the chosen member";
        items[c.item] = kept;
    }
}

TEST_F(ItemsTest, FoodAndWaterRiseByTheirAmountsAndStopAt100) {
    PartyMember& m = partyMembers[2];
    m.food = 50;
    hold(BREAD);
    useHeldItemOnMember(2);
    EXPECT_GE(m.food, 50 + BREAD_VALUE);
    EXPECT_LE(m.food, 50 + BREAD_VALUE + 5);
    // Close enough to the limit for the bread to pass it, so the sum has to be cut to exactly 100.
    m.food = 90;
    hold(BREAD);
    useHeldItemOnMember(2);
    EXPECT_EQ(m.food, 100);

    // A full flask gives four drinks, its icon showing the level, then the empty bottle.
    m.water = 0;
    hold(FLASK);
    // The icon expected after each drink; the fourth takes the last water and makes the flask the
    // empty bottle.
    const int16_t stages[] = {8, 9, 10, EMPTY_BOTTLE_ICON};
    for (int drink = 0; drink < 4; ++drink) {
        SCOPED_TRACE(drink);
        const uint8_t before = m.water;
        useHeldItemOnMember(2);
        EXPECT_EQ(heldItem, FLASK);
        EXPECT_EQ(heldItemIcon, stages[drink]);
        EXPECT_EQ(items[FLASK].icon, stages[drink]);
        EXPECT_EQ(items[FLASK].itemClass, drink < 3 ? ITEM_CLASS_WATER : ITEM_CLASS_NONE);
        // The first drink from 0 gives 60 to 65. From the second on both bounds are 100, so the
        // value must be exactly 100, and the flask is still used up by a member who is already
        // full.
        EXPECT_GE(m.water, std::min(100, before + 60));
        EXPECT_LE(m.water, std::min(100, before + 65)) << "never above 100";
    }
    EXPECT_EQ(items[FLASK].nameIndex, EMPTY_BOTTLE_ICON);
    const uint8_t water = m.water;
    // Lowered from 100 because at the limit a drink could not be seen.
    m.water = 10;
    useHeldItemOnMember(2);
    EXPECT_EQ(m.water, 10) << "the empty bottle gives nothing";
    m.water = water;
}

TEST_F(ItemsTest, NothingActsOnTheDeadOrWithAnEmptyHand) {
    // With 0 hit points the member counts as dead: the bread is neither eaten nor lost and no face
    // appears.
    partyMembers[0].hitPoints = 0;
    partyMembers[0].food = 10;
    hold(BREAD);
    useHeldItemOnMember(0);
    EXPECT_EQ(partyMembers[0].food, 10);
    EXPECT_EQ(heldItem, BREAD);
    EXPECT_EQ(partyMembers[0].faceTimer, 0);

    hold(0);
    useHeldItemOnMember(1);
    EXPECT_EQ(partyMembers[1].faceTimer, 0) << "no happy face without an item";
    // Nothing is compared afterwards; the call merely has to return without reaching for a member
    // that is not there.
    useHeldItemOnMember(7);   // no such member
}

TEST_F(ItemsTest, AScrollTeachesItsSpellIntoTheFirstFreeEntryOnce) {
    struct Case {
        const char* name;
        std::vector<uint8_t> spells;   // entries 1 ..
        int writtenAt;                 // 0: nothing written
        bool kept;
        const char* status;
    };
    // Fifteen entries without the scroll's spell, so the refusal here comes from the lack of space
    // and shows no message.
    const std::vector<uint8_t> full = {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 1};
    std::vector<uint8_t> fullKnown = full;
    // The vector begins at entry 1, so index 14 is the fifteenth and last entry, which the search
    // for a known spell must include.
    fullKnown[14] = SCROLL_SPELL;
    // The list has to be searched to its end before a gap is filled: with 1, a gap and the
    // scroll's own spell, stopping at the gap would write the spell a second time.
    const Case cases[] = {
        {"an empty list", {}, 1, false, nullptr},
        {"after two spells", {1, 2}, 3, false, nullptr},
        {"into a gap before later entries", {1, 0, 7}, 2, false, nullptr},
        {"already known after a gap", {1, 0, SCROLL_SPELL}, 0, true, SPELL_KNOWN},
        {"all fifteen entries used", full, 0, true, nullptr},
        {"known in the fifteenth entry", fullKnown, 0, true, SPELL_KNOWN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PartyMember& m = partyMembers[0];
        std::memset(m.spells, 0, sizeof m.spells);
        // Shifted by one because entry 0 is not used for a spell; a selected entry of 0 means none
        // is ready.
        for (size_t e = 0; e < c.spells.size(); ++e) m.spells[e + 1] = c.spells[e];
        const std::vector<uint8_t> before(m.spells, m.spells + PARTY_SPELL_ENTRIES);
        hold(SCROLL);
        std::strcpy(statusText, "VORHER");
        useHeldItemOnMember(0);
        // The expected list is the old one with at most one byte changed, so a write to any other
        // entry, including 0, fails the comparison.
        std::vector<uint8_t> expected = before;
        if (c.writtenAt) expected[size_t(c.writtenAt)] = SCROLL_SPELL;
        EXPECT_EQ(std::vector<uint8_t>(m.spells, m.spells + PARTY_SPELL_ENTRIES), expected);
        // The scroll is used up just when it taught something; a known spell or a full list leaves
        // it in the hand.
        EXPECT_EQ(heldItem, c.kept ? SCROLL : 0);
        EXPECT_EQ(status(), c.status ? c.status : "VORHER");
        EXPECT_EQ(m.faceTimer, 20) << "every scroll use shows the happy face";
        m.faceTimer = 0;
    }
}

// Only spell numbers 0..15 exist; spell 0 is one every free entry already "knows".
TEST_F(ItemsTest, AScrollOfNoSpellTeachesNothing) {
    struct Case {
        int16_t spell;
        const char* status;
    };
    // 16 is the first number past the spells, and 200 would still fit into a byte. 256 would turn
    // into 0 if cut to a byte and then report SPELL_KNOWN, so the untouched text shows that the
    // range is checked on the full value.
    const Case cases[] = {{0, SPELL_KNOWN}, {16, "VORHER"}, {200, "VORHER"}, {-1, "VORHER"}, {256, "VORHER"}};
    for (const Case& c : cases) {
        SCOPED_TRACE("spell " + std::to_string(c.spell));
        PartyMember& m = partyMembers[0];
        std::memset(m.spells, 0, sizeof m.spells);
        m.spells[1] = 1;
        m.spells[2] = 2;
        const std::vector<uint8_t> before(m.spells, m.spells + PARTY_SPELL_ENTRIES);
        items[SCROLL].value = c.spell;
        hold(SCROLL);
        std::strcpy(statusText, "VORHER");
        useHeldItemOnMember(0);
        EXPECT_EQ(std::vector<uint8_t>(m.spells, m.spells + PARTY_SPELL_ENTRIES), before);
        EXPECT_EQ(heldItem, SCROLL) << "the scroll stays in the hand";
        EXPECT_EQ(status(), c.status);
        EXPECT_EQ(partyMemberFault(m), nullptr) << "the member stays one a save can hold";
    }
}

// Records that would index past a table are no item at all; the rest load as written.
TEST_F(ItemsTest, TheItemTableDropsRecordsWithBadIndicesAsItLoads) {
    struct Case {
        const char* name;
        data_set::ItemRecord record;
        bool kept;
    };
    // Valid are icons 0 to 95, names 0 to 99 and cells 0 to 899, with CARRIED_CELL as the one
    // exception outside the map. The value is limited to 0 to 15 for scrolls, class 20, and for no
    // other class tested: class 21 may hold 16.
    const Case cases[] = {
        {"a plain record", {2, 100, 95, 99, 10, 7}, true},
        {"carried", {2, CARRIED_CELL, 0, 0, 0, 0}, true},
        {"cell 899", {2, 899, 5, 5, 0, 0}, true},
        {"a scroll of spell 15", {2, 100, 5, 5, 20, 15}, true},
        {"a scroll of spell 0", {2, 100, 5, 5, 20, 0}, true},
        {"another class's value 16", {2, 100, 5, 5, 21, 16}, true},
        {"icon 96", {2, 100, 96, 5, 0, 0}, false},
        {"icon -1", {2, 100, -1, 5, 0, 0}, false},
        {"name 100", {2, 100, 5, 100, 0, 0}, false},
        {"name -1", {2, 100, 5, -1, 0, 0}, false},
        {"cell 900", {2, 900, 5, 5, 0, 0}, false},
        {"cell -1", {2, -1, 5, 5, 0, 0}, false},
        {"cell 1999", {2, 1999, 5, 5, 0, 0}, false},
        {"a scroll of spell 16", {2, 100, 5, 5, 20, 16}, false},
        {"a scroll of spell -1", {2, 100, 5, 5, 20, -1}, false},
    };
    std::vector<data_set::ItemRecord> records(ITEM_RECORD_COUNT);
    // The cases start at record 1, because item number 0 means no item.
    for (size_t k = 0; k < std::size(cases); ++k) records[k + 1] = cases[k].record;
    // All ITEM_NAME_COUNT names are present, so index 99 is valid and a dropped record cannot be
    // blamed on a short name list.
    writeBytes("RGEG.DAT", data_set::encodeItemFile(records, std::vector<std::string>(ITEM_NAME_COUNT, "DING")));
    loadItemTable("RGEG.DAT");
    for (size_t k = 0; k < std::size(cases); ++k) {
        SCOPED_TRACE(cases[k].name);
        const data_set::ItemRecord& r = cases[k].record;
        const ItemRecord& got = items[k + 1];
        if (cases[k].kept) {
            EXPECT_EQ(got.level, r.level);
            EXPECT_EQ(got.cell, r.cell);
            EXPECT_EQ(got.icon, r.icon);
            EXPECT_EQ(got.nameIndex, r.nameIndex);
            EXPECT_EQ(got.itemClass, r.itemClass);
            EXPECT_EQ(got.value, r.value);
        } else {
            // A bad record is blanked completely at its own index, so not even its valid fields
            // remain.
            const int16_t fields[] = {got.level, got.cell, got.icon, got.nameIndex, got.itemClass, got.value};
            for (int16_t f : fields) EXPECT_EQ(f, 0);
        }
    }
}

}  // namespace
