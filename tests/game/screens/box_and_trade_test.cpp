// The take-or-leave box and the trade under scripted mouse input: each box kind with a
// free and a full inventory and with items the inventory cannot hold, each trade reward,
// the refusals, the talk over the character, and the held item's cursor at the corner.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "address_space.h"
#include "dos.h"
#include "ems_store.h"
#include "game_state.h"
#include "items.h"
#include "party_panel.h"
#include "pictures.h"
#include "random.h"
#include "screen_fixture.h"
#include "take_or_leave.h"
#include "trade.h"

namespace {

constexpr uint8_t BOX_PICTURE = 45, STALE_PICTURE = 46;
// Item and icon numbers differ (item 5 has icon 4, item 9 has icon 6), so code that mixes up the
// two fails the checks on heldItem and heldItemIcon.
constexpr int16_t FIND = 5, FIND_ICON = 4, FIND_CELL = 100;
constexpr int16_t HELD = 9, HELD_ICON = 6;
constexpr uint8_t FIND_ICON_COLOUR = 99, HELD_ICON_COLOUR = 98;
// Both scripts click on row 104 and differ only in the column: x 60 answers take, x 150 answers
// leave.
const std::string TAKE = "at 200 click 60 104\n";
const std::string LEAVE = "at 200 click 150 104\n";

// An icon's 18 x 18 in its EMS page, in one colour.
void paintIcon(int16_t icon, uint8_t colour) {
    // A page holds 32 icons in two rows of 16, each in a 20 x 20 cell with a one-pixel margin.
    // Icon 6 lands in page 10 at (121, 1); icon 20 would be in the same page at (81, 21). The page
    // is mapped into physical page 0 first, because the address taken on the next line is only a
    // window onto whatever is mapped there.
    mapEmsPage(uint8_t(10 + icon / 32), 0);
    uint8_t* page = memoryAt(FarPtr{physicalPageSegment(0), 0});
    const int x = 20 * (icon % 16) + 1, y = 20 * (icon % 32 / 16) + 1;
    for (int row = 0; row < 18; ++row) std::memset(page + (y + row) * SCREEN_WIDTH + x, colour, 18);
}

// Common ground for the box and the trade: one item lying on the map, one carried, and an icon
// painted for each. The derived fixtures call this SetUp before adding their own pictures.
class ItemScreenTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        writeLevelPictures();
        // The find starts on the map at cell 100, so a take shows as a change to CARRIED_CELL and
        // a refusal as no change. The fourth value picks the name in itemNames, here 3 for LAMPE.
        items[FIND] = {0, FIND_CELL, FIND_ICON, 3, 0, 0};
        items[HELD] = {0, CARRIED_CELL, HELD_ICON, 4, 0, 0};
        std::strcpy(itemNames[3], "LAMPE");
        std::strcpy(itemNames[4], "SEIL");
        // Everyone starts at 100 hit points, which lets the trap test read a loss as 100 minus
        // what is left, and the refusal test notice any harm done.
        for (PartyMember& m : partyMembers) m.hitPoints = m.maxHitPoints = 100;
        paintIcon(FIND_ICON, FIND_ICON_COLOUR);
        paintIcon(HELD_ICON, HELD_ICON_COLOUR);
    }
    // Sets the item and its icon together, since the code under test keeps them in two separate
    // globals. Zero, negative numbers and numbers past the item table get icon 0 instead of an
    // out-of-range read.
    static void hold(int16_t item) {
        heldItem = item;
        heldItemIcon = item > 0 && item < int16_t(ITEM_RECORD_COUNT) ? items[item].icon : 0;
    }
};

class BoxTest : public ItemScreenTest {
protected:
    void SetUp() override {
        ItemScreenTest::SetUp();
        writeCodedRect("RBOX9.QXB", Picture(BOX_PICTURE), 176, 120);
    }
    // Runs one box from opening to answer. The result starts at -1, which is neither taken (1) nor
    // refused (0), so a box that does not return also fails the caller's comparison.
    int16_t ask(int16_t kind, int16_t item, const std::string& script = TAKE) {
        int16_t result = -1;
        EXPECT_TRUE(runScripted(script, [&] { result = askTakeOrLeave(kind, item); })) << "the box did not return";
        return result;
    }
};

// Two takes in a row, the second relying on the first: the empty hand receives the find, then a
// second find pushes the first into the inventory.
TEST_F(BoxTest, AFindComesIntoTheHandAndTheHandsItemIntoSlotOne) {
    inventoryScroll = 7;
    EXPECT_EQ(ask(BOX_FIND, FIND), 1);
    EXPECT_EQ(heldItem, FIND);
    EXPECT_EQ(heldItemIcon, FIND_ICON);
    EXPECT_EQ(items[FIND].cell, CARRIED_CELL);
    EXPECT_STREQ(statusText, "LAMPE");
    EXPECT_EQ(statusTextTimer, 40);
    EXPECT_EQ(inventoryScroll, 7) << "an empty hand puts nothing away";
    for (uint8_t slot : inventory) ASSERT_EQ(slot, 0);

    // The record is copied after the first take, so the copy already counts as carried. This half
    // is about where the hand's old item goes, and the scroll jumps from 7 to 1, the slot that was
    // filled.
    items[FIND + 1] = items[FIND];
    EXPECT_EQ(ask(BOX_FIND, FIND + 1), 1);
    EXPECT_EQ(heldItem, FIND + 1);
    EXPECT_EQ(inventory[0], 0) << "slot 0 is never filled";
    EXPECT_EQ(inventory[1], FIND);
    EXPECT_EQ(inventoryScroll, 1);
}

// A find that cannot be taken cleanly is refused: nothing moves and the event stays armed.
TEST_F(BoxTest, FindsThatCannotBeTakenAreRefused) {
    // One row for each reason to refuse. Only the full inventory and the unstorable held item set
    // a status text; the other rows must leave the old text standing.
    struct Case {
        const char* name;
        int16_t kind, item, held;
        bool fullInventory;
        std::string script;
        const char* status;   // nullptr: unchanged
    };
    const Case cases[] = {
        {"left", BOX_FIND, FIND, HELD, false, LEAVE, nullptr},
        {"slots 1..279 all taken", BOX_FIND, FIND, HELD, true, TAKE, CANNOT_STORE},
        {"a held item past a byte has no slot", BOX_FIND, FIND, 256, false, TAKE, CANNOT_STORE},
        {"item 256 does not fit a slot", BOX_FIND, 256, 0, false, TAKE, nullptr},
        {"item 300 lies past the table", BOX_FIND, 300, 0, false, TAKE, nullptr},
        {"item 0 is no item", BOX_FIND, 0, HELD, false, TAKE, nullptr},
        {"kind 3 means nothing", 3, FIND, HELD, false, TAKE, nullptr},
        {"kind 0 means nothing", 0, FIND, 0, false, TAKE, nullptr},
    };
    for (const Case& c : cases) {
        // The cases share the game state, so the inventory, hand, scroll and status text are all
        // set again before each one.
        std::memset(inventory, 0, sizeof inventory);
        // Slot 0 stays empty even in the full inventory. A box that put the held item there would
        // return 1 and change the array compared below.
        if (c.fullInventory)
            for (int s = 1; s <= 279; ++s) inventory[s] = 1;
        const std::vector<uint8_t> inventoryBefore(inventory, inventory + INVENTORY_SLOTS);
        hold(c.held);
        const int16_t iconBefore = heldItemIcon;
        inventoryScroll = 3;
        // A known text that the box does not write itself, so an unchanged status line can be told
        // from a cleared one.
        std::strcpy(statusText, "VORHER");
        EXPECT_EQ(ask(c.kind, c.item, c.script), 0) << c.name;
        EXPECT_EQ(heldItem, c.held) << c.name;
        EXPECT_EQ(heldItemIcon, iconBefore) << c.name;
        EXPECT_EQ(items[FIND].cell, FIND_CELL) << c.name;
        EXPECT_EQ(std::vector<uint8_t>(inventory, inventory + INVENTORY_SLOTS), inventoryBefore) << c.name;
        EXPECT_EQ(inventoryScroll, 3) << c.name;
        EXPECT_STREQ(statusText, c.status ? c.status : "VORHER") << c.name;
        // Guards against an unknown kind, such as 0 or 3, falling through to the trap's damage.
        for (const PartyMember& m : partyMembers) EXPECT_EQ(m.hitPoints, 100) << c.name;
    }
}

// The world's opening tick draws numbers of its own, so the rolls are judged by their
// range and by differing from member to member.
TEST_F(BoxTest, ATrapHurtsEveryMemberWithItsOwnRoll) {
    dosSrand(5);
    // The trap is called with item 0, which a find would refuse, and still returns 1: its result
    // does not hang on the item.
    EXPECT_EQ(ask(BOX_TRAP, 0), 1);
    int16_t losses[3];
    for (int k = 0; k < 3; ++k) {
        losses[k] = int16_t(100 - partyMembers[k].hitPoints);
        EXPECT_GE(losses[k], 25) << k;
        EXPECT_LE(losses[k], 44) << k;
    }
    // Fails only when all three losses are equal. Two members may well share a roll, for instance
    // 30, 30 and 41, as there are just 20 values from 25 to 44.
    EXPECT_FALSE(losses[0] == losses[1] && losses[1] == losses[2]) << "one roll for all three";
    EXPECT_EQ(partyBangTimer, 1);
}

// Covers what surrounds an answer: which clicks count, what the screen shows, and what the box
// leaves behind in the buffers and on the faces.
TEST_F(BoxTest, ShownOverTheTickedViewAnsweredOnlyOnItsButtonsKitOneBack) {
    // The first three clicks fall inside the box picture but off its buttons: above them, between
    // them and to their right. The fourth, at (94, 108), is the one that takes the find.
    const std::string script = "at 200 click 60 50\nat 400 click 100 104\nat 600 click 200 104\n"
                               "at 800 click 94 108\n";
    EXPECT_EQ(ask(BOX_FIND, FIND, script), 1);
    EXPECT_EQ(worldTicks, 1);
    // The box covers columns 32 to 207. The pixels at 31 and 208 just outside it still show the
    // colour of the world's step, so the view was drawn first and the box put on top.
    EXPECT_TRUE(filled(0, 32, 0, 176, 120, BOX_PICTURE));
    EXPECT_EQ(pixel(0, 31, 0), TICK_COLOUR);
    EXPECT_EQ(pixel(0, 208, 0), TICK_COLOUR);
    // Buffer 1 must hold the wall kit again after the box closes, or the next view would be drawn
    // from the wrong picture.
    EXPECT_TRUE(filled(1, 0, 0, 320, 200, KIT1_COLOUR));
    for (const PartyMember& m : partyMembers) {
        EXPECT_EQ(m.faceTimer, 1) << "a smile for one frame";
        EXPECT_EQ(m.faceX, 32 * FACE_HAPPY);
    }
}

TEST_F(BoxTest, AMissingPictureDecodesNothingStale) {
    // SetUp has already written the box picture, so it is deleted here. Another picture is then
    // loaded into buffer 1, so that decoding the buffer in spite of the failed load would paint
    // colour 46.
    std::remove("RBOX9.QXB");
    writeCodedRect("OTHER.QXB", Picture(STALE_PICTURE), 176, 120);
    ASSERT_EQ(loadPcxData(1, "OTHER.QXB"), 1);
    // The box still takes an answer without its picture, and the view under it stays untouched.
    EXPECT_EQ(ask(BOX_FIND, FIND, LEAVE), 0);
    EXPECT_TRUE(filled(0, 32, 0, 176, 120, TICK_COLOUR));
}

// ---- The trade: wanted icon 4 (the find), portrait 7, message file 3.

constexpr uint8_t BOX_COLOUR = 40, CHARACTER = 41, DECOR_KIT = 63, TALK_COLOUR = 31, SAYS_COLOUR = 255;
// The reward is handed over with icon 13 while its record says 30, so the reward test can see that
// the number passed in wins over the record.
constexpr int16_t REWARD_ITEM_NUMBER = 20, REWARD_ICON = 13;
// One click at 1500 ms ends a talk of a single page. Offers start at 2000 ms, after the talk is
// over; an earlier click would be spent on the talk.
const std::string END_TALK = "at 1500 click 250 150\n";
constexpr int OFFER_AT = 2000;

// Builds one script line: at(2000, "click 100 60") gives "at 2000 click 100 60" and a line end.
std::string at(int ms, const std::string& event) { return "at " + std::to_string(ms) + " " + event + "\n"; }

class TradeTest : public ItemScreenTest {
protected:
    void SetUp() override {
        ItemScreenTest::SetUp();
        writeRawPicture("RSTR2.PIC", Picture().fill(0, 0, 320, 58, BOX_COLOUR));
        writeCodedRect("RC7.QXB", Picture(CHARACTER), 176, 120);
        // A record ends at '#'. A '|' before it means the talk goes on with the next record, so
        // message 1 shows ERSTENS and then ZWEITENS, while message 0 is a single page.
        writeMessageFile("R3.MES", {"SEID GEGRUESST#", "ERSTENS|#", "ZWEITENS#"});
        writeCodedPicture("RKIT0.QXP", Picture(DECOR_KIT));
        items[REWARD_ITEM_NUMBER] = {0, 300, 30, 5, 0, 0};
    }
    // Runs a whole trade with the greeting clicked away first. The defaults ask for no reward and
    // use message 0, which the one click of END_TALK is enough to finish.
    int16_t talk(const std::string& offer, int16_t rewardKind = 0, int16_t a = 0, int16_t b = 0,
                 std::map<std::string, Plane>* looks = nullptr, int16_t message = 0) {
        int16_t result = -1;
        EXPECT_TRUE(runScripted(END_TALK + offer,
                                [&] { result = talkToCharacter(FIND_ICON, 7, 3, message, rewardKind, a, b); }, looks))
            << "the trade did not return";
        return result;
    }
};

TEST_F(TradeTest, TheWantedIconTradesAnywhereOverTheCharacterOrTheBox) {
    struct Case {
        const char* name;
        int16_t held;
        std::string offer;
        int16_t result;
    };
    // Rows that expect 0 end with a right click, because an offer that is ignored or refused keeps
    // the trade open.
    const Case cases[] = {
        {"over the character", FIND, at(OFFER_AT, "click 100 60"), 1},
        {"on the box", FIND, at(OFFER_AT, "click 100 150"), 1},
        {"beside the character: nothing, then left", FIND,
         at(OFFER_AT, "click 250 60") + at(OFFER_AT + 300, "click 20 60") + at(OFFER_AT + 600, "rclick 100 60"), 0},
        {"another icon on the box: nothing", HELD,
         at(OFFER_AT, "click 100 150") + at(OFFER_AT + 300, "rclick 100 60"), 0},
        {"another icon over the character: refused", HELD,
         at(OFFER_AT, "click 100 60") + at(OFFER_AT + 1000, "rclick 100 60"), 0},
        {"an empty hand over the character: refused", 0,
         at(OFFER_AT, "click 100 60") + at(OFFER_AT + 1000, "rclick 100 60"), 0},
        {"left at once", FIND, at(OFFER_AT, "rclick 100 60"), 0},
    };
    for (const Case& c : cases) {
        hold(c.held);
        // Put back for each case. After a trade the item is in neither the hand nor the inventory,
        // yet its record must still say carried, so it does not turn up on the map again.
        items[FIND].cell = CARRIED_CELL;
        EXPECT_EQ(talk(c.offer), c.result) << c.name;
        EXPECT_EQ(heldItem, c.result == 1 ? 0 : c.held) << c.name;
        EXPECT_EQ(heldItemIcon, c.result == 1 ? 0 : items[c.held].icon) << c.name;
        EXPECT_EQ(items[FIND].cell, CARRIED_CELL) << c.name << ": the given item is gone from play";
    }
}

TEST_F(TradeTest, EachRewardKind) {
    struct Case {
        const char* name;
        int16_t kind, a, b;
        int16_t heldItem, heldIcon;
        int changedCell;   // -1: the map stays
        uint8_t cellValue;
    };
    // Each row returns 1, even where the reward is invalid: the wanted item is given up and the
    // hand ends empty.
    const Case cases[] = {
        {"an item, shown with the icon given", REWARD_ITEM, REWARD_ITEM_NUMBER, REWARD_ICON, REWARD_ITEM_NUMBER,
         REWARD_ICON, -1, 0},
        {"an item past the table: none", REWARD_ITEM, 300, REWARD_ICON, 0, 0, -1, 0},
        {"a cell takes the low byte", REWARD_CELL, 450, 0x1234, 0, 0, 450, 0x34},
        {"cell 900 lies off the map", REWARD_CELL, 900, 7, 0, 0, -1, 0},
        {"cell -1 lies off the map", REWARD_CELL, -1, 7, 0, 0, -1, 0},
        {"kind 3 gives nothing", 3, REWARD_ITEM_NUMBER, 450, 0, 0, -1, 0},
    };
    for (const Case& c : cases) {
        // Gives neighbouring cells different values. Cell 450 starts as 450 % 200 = 50 and must
        // become 34h, which is 52, so the write cannot be missed.
        for (int k = 0; k < int(MAP_CELLS); ++k) levelMap[k] = uint8_t(k % 200);
        std::vector<uint8_t> mapAfter(levelMap, levelMap + MAP_CELLS);
        // The whole map is compared with this expected copy, so a write to a wrong cell fails the
        // test as well as a missing one.
        if (c.changedCell >= 0) mapAfter[size_t(c.changedCell)] = c.cellValue;
        // The first case leaves the reward carried, so its cell goes back to 300 before each
        // trade.
        items[REWARD_ITEM_NUMBER].cell = 300;
        hold(FIND);
        EXPECT_EQ(talk(at(OFFER_AT, "click 100 60"), c.kind, c.a, c.b), 1) << c.name;
        EXPECT_EQ(heldItem, c.heldItem) << c.name;
        EXPECT_EQ(heldItemIcon, c.heldIcon) << c.name;
        // A reward carried is nowhere else: the quest test finds it carried.
        EXPECT_EQ(items[REWARD_ITEM_NUMBER].cell, c.heldItem == REWARD_ITEM_NUMBER ? CARRIED_CELL : 300) << c.name;
        EXPECT_EQ(std::vector<uint8_t>(levelMap, levelMap + MAP_CELLS), mapAfter) << c.name;
    }
}

TEST_F(TradeTest, TheWantedItemTakenFromTheBarThenGiven) {
    // With the scroll at 0 the first place in the bar shows slot 0, and the click at (30, 190)
    // falls on it. The empty hand swaps with the slot, which is why slot 0 must read 0 afterwards.
    inventory[0] = uint8_t(FIND);
    const std::string offer = at(OFFER_AT, "click 30 190") + at(OFFER_AT + 300, "click 100 60");
    EXPECT_EQ(talk(offer), 1);
    EXPECT_EQ(inventory[0], 0);
    EXPECT_EQ(heldItem, 0);
}

TEST_F(TradeTest, TheTalkOverTheCharacterAndTheTextsSaid) {
    std::map<std::string, Plane> looks;
    hold(HELD);
    // The wrong item is refused at 2000 ms, the bar click at 3000 ms swaps it for the find, and
    // the click at 3300 ms gives the find. The last snapshot, 300 ms later, needs the thanks to be
    // still on the screen.
    const std::string offer = at(OFFER_AT, "click 100 60") +
                              at(OFFER_AT + 300, "snap refused") + at(OFFER_AT + 1000, "click 30 190") +
                              at(OFFER_AT + 1300, "click 100 150") + at(OFFER_AT + 1600, "snap thanks");
    inventory[0] = uint8_t(FIND);
    // The bar swap puts the rope into slot 0 and the find into the hand, then it is given.
    EXPECT_EQ(talk(offer, 0, 0, 0, &looks), 1);
    EXPECT_EQ(textOnRow(looks["refused"], 140, SAYS_COLOUR), TRADE_REFUSED);
    EXPECT_EQ(textOnRow(looks["thanks"], 140, SAYS_COLOUR), TRADE_MADE);
}

TEST_F(TradeTest, TheTalkIsTypedInTheBoxUnderTheCharacterAndContinues) {
    std::map<std::string, Plane> looks;
    // Calls the trade directly, since talk() would put its click before these lines. The click at
    // 1500 ms turns the page, the one at 2500 ms ends the talk, and the right click at 3000 ms
    // leaves.
    std::string script = "at 1000 snap first\nat 1500 click 250 150\nat 1800 snap second\n" +
                         at(OFFER_AT + 500, "click 250 150") + at(OFFER_AT + 1000, "rclick 100 60");
    int16_t result = -1;
    EXPECT_TRUE(runScripted(script, [&] { result = talkToCharacter(FIND_ICON, 7, 3, 1, 0, 0, 0); }, &looks));
    EXPECT_EQ(result, 0);
    const Plane& first = looks["first"];
    // The two opposite corners of the 176 x 120 character picture, placed at column 32.
    EXPECT_EQ(pixel(first, 32, 0), CHARACTER);
    EXPECT_EQ(pixel(first, 207, 119), CHARACTER);
    EXPECT_EQ(pixel(first, 300, 125), BOX_COLOUR);
    EXPECT_EQ(textOnRow(first, 126, TALK_COLOUR), "ERSTENS");
    EXPECT_EQ(textOnRow(looks["second"], 126, TALK_COLOUR), "ZWEITENS");
    EXPECT_EQ(textOnRow(looks["second"], 134, TALK_COLOUR), "") << "the continued record starts a page afresh";
}

// At the pointer's limit (303, 183) the held item's icon would reach two pixels past
// the right and the bottom edge; cut, nothing wraps onto the next rows' start.
TEST_F(TradeTest, TheHeldIconAtTheCornerIsCutAndTheBarShowsTheInventory) {
    hold(FIND);
    inventory[1] = uint8_t(HELD);
    // Scrolled by one, the bar starts with slot 1, so its first place must show the held-back
    // item's icon.
    inventoryScroll = 1;
    const std::string offer = at(OFFER_AT, "move 319 199") + at(OFFER_AT + 300, "rclick 319 199");
    EXPECT_EQ(talk(offer), 0);
    // From (303, 183) to the last pixel (319, 199) there is room for 17 x 17 of the 18 x 18 icon.
    EXPECT_TRUE(filled(5, 303, 183, 17, 17, FIND_ICON_COLOUR));
    for (int y = 183; y < 200; ++y)
        for (int x = 0; x < 2; ++x) EXPECT_NE(pixel(5, x, y), FIND_ICON_COLOUR) << x << ", " << y;
    EXPECT_TRUE(filled(5, 24, 182, 18, 18, HELD_ICON_COLOUR)) << "slot 1 first in the bar";
}

TEST_F(TradeTest, LeavingRebuildsThePanelAndShowsTheDeadAgain) {
    // A dead member is set up before the talk, because the trade changes the faces and has to put
    // this one right when it ends.
    partyMembers[1].hitPoints = 0;
    hold(FIND);
    EXPECT_EQ(talk(at(OFFER_AT, "rclick 100 60")), 0);
    // Buffer 4 must hold the decoration kit again once the trade is left.
    EXPECT_EQ(pixel(4, 100, 50), DECOR_KIT);
    EXPECT_EQ(partyMembers[1].faceX, 32 * FACE_DEAD);
    EXPECT_EQ(partyMembers[1].faceTimer, 0);
    EXPECT_EQ(partyMembers[0].faceX, 32 * FACE_HAPPY) << "the living keep their smile";
    EXPECT_EQ(worldTicks, 1);
}

}  // namespace
