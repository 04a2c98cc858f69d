// The character sheet: each equipment slot with each class it takes and refuses, both
// hands, the combat values after every move, and the sheet itself under scripted clicks:
// switching members, using an item on the portrait, the spell page's next and previous
// buttons, the ways to close it, and no world tick while it is open.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

#include "character_sheet.h"
#include "combat.h"
#include "items.h"
#include "means_fixture.h"
#include "test_font.h"

namespace {

constexpr int16_t BASE_ATTACK = 7;   // level 1 + 6
constexpr uint8_t SHEET_COLOUR = 50;

class SheetTest : public MeansTest {
protected:
    void SetUp() override {
        MeansTest::SetUp();
        for (uint8_t m = 0; m < PARTY_SIZE; ++m) computeCombatValues(m);
    }
};

TEST_F(SheetTest, EachSlotTakesItsClassAndTheHandsTakeAnything) {
    struct Case {
        const char* name;
        int slot;
        int16_t inSlot, held;
        int16_t slotAfter, heldAfter;
        int16_t attack, defence;
        const char* status;   // nullptr: left as it was
    };
    const Case cases[] = {
        {"a helmet on the head", 0, 0, HELMET, HELMET, 0, BASE_ATTACK, HELMET_VALUE, nullptr},
        {"armour on the body", 1, 0, ARMOUR, ARMOUR, 0, BASE_ATTACK, ARMOUR_VALUE, nullptr},
        {"boots on the feet", 4, 0, BOOTS, BOOTS, 0, BASE_ATTACK, BOOTS_VALUE, nullptr},
        {"gloves in slot 5", 5, 0, GLOVES, GLOVES, 0, BASE_ATTACK, GLOVES_VALUE, nullptr},
        {"a sword in the first hand", 2, 0, SWORD, SWORD, 0, BASE_ATTACK + SWORD_VALUE, 0, nullptr},
        {"a sword in the second hand", 3, 0, SWORD, SWORD, 0, BASE_ATTACK + SWORD_VALUE, 0, nullptr},
        {"a shield in a hand", 3, 0, SHIELD, SHIELD, 0, BASE_ATTACK + 1, SHIELD_VALUE, nullptr},
        {"a helmet in a hand is no armour", 2, 0, HELMET, HELMET, 0, BASE_ATTACK + 1, 0, nullptr},
        {"a key in a hand", 2, 0, KEY, KEY, 0, BASE_ATTACK + 1, 0, nullptr},
        {"a sword is no helmet", 0, 0, SWORD, 0, SWORD, BASE_ATTACK, 0, nullptr},
        {"a helmet is no armour", 1, 0, HELMET, 0, HELMET, BASE_ATTACK, 0, nullptr},
        {"boots are no gloves", 5, 0, BOOTS, 0, BOOTS, BASE_ATTACK, 0, nullptr},
        {"gloves are no boots", 4, 0, GLOVES, 0, GLOVES, BASE_ATTACK, 0, nullptr},
        {"taking the helmet off", 0, HELMET, 0, 0, HELMET, BASE_ATTACK, 0, "HELM"},
        {"taking the sword out of a hand", 2, SWORD, 0, 0, SWORD, BASE_ATTACK, 0, "SCHWERT"},
        {"sword and shield change places", 2, SWORD, SHIELD, SHIELD, SWORD, BASE_ATTACK + 1, SHIELD_VALUE, "SCHWERT"},
        {"no swap with the wrong class", 0, HELMET, ARMOUR, HELMET, ARMOUR, BASE_ATTACK, HELMET_VALUE, nullptr},
        {"item 260 is kept in the hand", 0, 0, BIG, 0, BIG, BASE_ATTACK, 0, CANNOT_STORE},
        {"and not swapped in a hand", 2, SWORD, BIG, SWORD, BIG, BASE_ATTACK + SWORD_VALUE, 0, CANNOT_STORE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PartyMember& m = partyMembers[1];
        std::memset(m.equipment, 0, sizeof m.equipment);
        m.equipment[c.slot] = uint8_t(c.inSlot);
        computeCombatValues(1);
        hold(c.held);
        std::strcpy(statusText, "VORHER");
        statusTextTimer = 0;
        EXPECT_TRUE(clickEquipmentSlot(1, c.slot));
        EXPECT_EQ(m.equipment[c.slot], c.slotAfter);
        EXPECT_EQ(heldItem, c.heldAfter);
        EXPECT_EQ(heldItemIcon, c.heldAfter ? items[c.heldAfter].icon : 0);
        EXPECT_EQ(m.attack, c.attack);
        EXPECT_EQ(m.defence, c.defence);
        EXPECT_EQ(status(), c.status ? c.status : "VORHER");
        // An item's name shows for 60 frames, the refusal as long as the inventory bar's.
        EXPECT_EQ(statusTextTimer, !c.status ? 0 : std::string(c.status) == CANNOT_STORE ? 40 : 60);
        for (int s = 0; s < int(PARTY_EQUIPMENT_SLOTS); ++s) {
            EXPECT_TRUE(s == c.slot || m.equipment[s] == 0) << "slot " << s;
        }
        EXPECT_EQ(partyMembers[0].equipment[c.slot], 0) << "only the member shown";
    }
    hold(0);
    partyMembers[1].equipment[4] = 0;
    EXPECT_FALSE(clickEquipmentSlot(1, 4)) << "empty slot and empty hand go on to the bar";
}

TEST_F(SheetTest, WornPiecesAddUpAndBothHandsCount) {
    PartyMember& m = partyMembers[2];
    const struct {
        int slot;
        int16_t item;
    } outfit[] = {{0, HELMET}, {1, ARMOUR}, {4, BOOTS}, {5, GLOVES}, {2, SWORD}, {3, SHIELD}};
    for (const auto& piece : outfit) {
        hold(piece.item);
        clickEquipmentSlot(2, piece.slot);
    }
    EXPECT_EQ(m.defence, HELMET_VALUE + ARMOUR_VALUE + BOOTS_VALUE + GLOVES_VALUE + SHIELD_VALUE);
    EXPECT_EQ(m.attack, BASE_ATTACK + SWORD_VALUE + 1);
    hold(0);
    clickEquipmentSlot(2, 2);
    EXPECT_EQ(m.attack, BASE_ATTACK + 1) << "the sword out lowers the attack at once";
    EXPECT_EQ(heldItem, SWORD);
}

// The text drawn in `colour` from (x, y) of a look at the screen.
std::string textAt(const Plane& plane, int x, int y, uint8_t colour) {
    const Plane kept = planeOf(3);
    std::memcpy(bufferPlane(3), plane.data(), SCREEN_BYTES);
    const std::string text = readText(3, x, y, colour);
    std::memcpy(bufferPlane(3), kept.data(), SCREEN_BYTES);
    return text;
}

class SheetScreenTest : public SheetTest {
protected:
    void SetUp() override {
        SheetTest::SetUp();
        writeLevelPictures();
        writeCodedRect("RBOX3.QXB", Picture(SHEET_COLOUR), 320, 140);
        writeCodedRect("RBOX5.QXB", Picture(SHEET_COLOUR + 1), 320, 140);
        writeCodedRect("RBOX6.QXB", Picture(SHEET_COLOUR + 2), 60, 20);
    }
    bool open(uint8_t member, const std::string& script, std::map<std::string, Plane>* looks = nullptr) {
        return runScripted(script, [&] { showCharacterSheet(member); }, looks);
    }
};

TEST_F(SheetScreenTest, ClicksSwitchMembersUseItemsAndWearArmourWithoutWorldTicks) {
    hold(BREAD);
    inventory[0] = uint8_t(ARMOUR);
    partyMembers[1].food = 20;
    std::map<std::string, Plane> looks;
    const std::string script =
        "at 300 click 90 150\n"    // member 1's portrait in the panel row
        "+300 click 70 20\n"       // the bread on the sheet's portrait
        "+300 click 30 190\n"      // the armour out of the bar's first slot
        "+300 click 15 40\n"       // onto the body
        "+300 snap worn\n"
        "+300 rclick 150 50\n";
    ASSERT_TRUE(open(0, script, &looks));
    EXPECT_EQ(partyMembers[0].food, 50) << "the first member ate nothing";
    EXPECT_GE(partyMembers[1].food, 20 + BREAD_VALUE);
    EXPECT_EQ(partyMembers[1].equipment[1], ARMOUR);
    EXPECT_EQ(partyMembers[1].defence, ARMOUR_VALUE);
    EXPECT_EQ(inventory[0], 0);
    EXPECT_EQ(heldItem, 0);
    EXPECT_EQ(worldTicks, 0) << "the world stands still";
    ASSERT_TRUE(looks.count("worn"));
    const Plane& worn = looks["worn"];
    EXPECT_EQ(pixel(worn, 11 + 1, 38 + 1), iconColour(items[ARMOUR].icon)) << "the armour in its slot";
    EXPECT_NE(pixel(worn, 24 + 9, 182 + 9), iconColour(items[ARMOUR].icon)) << "the bar slot is empty";
}

TEST_F(SheetScreenTest, TheSpellPageMovesOnlyBetweenLearnedEntries) {
    struct Case {
        const char* name;
        uint8_t learned;   // entries 1..learned hold spells
        uint8_t selected;
        std::string clicks;   // n next, p previous
        uint8_t after;
    };
    const Case cases[] = {
        {"next stops at the last learned entry", 3, 1, "nnn", 3},
        {"previous goes down to 1 and stops", 3, 3, "ppp", 1},
        {"from nothing ready next readies entry 1", 2, 0, "n", 1},
        {"from nothing ready previous stays", 2, 0, "p", 0},
        {"next stops at 15", 15, 14, "nn", 15},
        {"nothing learned", 0, 0, "nn", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PartyMember& m = partyMembers[2];
        std::memset(m.spells, 0, sizeof m.spells);
        for (uint8_t e = 1; e <= c.learned; ++e) m.spells[e] = uint8_t(e);
        m.selectedSpell = c.selected;
        std::string script = "at 300 click 230 50\n";   // to the spell page
        for (char k : c.clicks) script += k == 'n' ? "+300 click 240 50\n" : "+300 click 290 50\n";
        script += "+300 click 300 150\n";   // the lower right corner closes
        ASSERT_TRUE(open(2, script));
        EXPECT_EQ(m.selectedSpell, c.after);
    }
}

TEST_F(SheetScreenTest, TheSpellPageShowsTheReadySpellAndItsCost) {
    PartyMember& m = partyMembers[0];
    m.spells[1] = 7;
    m.spells[2] = 3;
    m.selectedSpell = 2;
    std::map<std::string, Plane> looks;
    ASSERT_TRUE(open(0, "at 300 click 230 50\n+100 move 10 100\n+300 snap page\n+300 rclick 10 10\n", &looks));
    ASSERT_TRUE(looks.count("page"));
    EXPECT_EQ(textAt(looks["page"], 225, 30, 0), "FEUERBALL");
    EXPECT_EQ(textAt(looks["page"], 225, 58, 65), "25");
    EXPECT_EQ(textAt(looks["page"], 264, 94, 31), "2");
}

TEST_F(SheetScreenTest, TheStatusLineRunsDownWhileTheSheetIsOpen) {
    std::strcpy(statusText, "HALLO");
    statusTextTimer = 200;
    ASSERT_TRUE(open(1, "at 400 rclick 150 50\n"));
    EXPECT_LT(statusTextTimer, 200);
    EXPECT_EQ(worldTicks, 0);
}

// The afflictions at their places: a font of solid blocks shows each text's whole cell
// (rows y .. y + 6), the picture here is one flat colour. Each word's last row is its
// value's first; the rows beyond them hold no other text where the places leave room
// (KRANK's first row is also the last of a three-digit magic maximum ending at x 200).
TEST_F(SheetScreenTest, AfflictionsStandAtTheirPlaces) {
    for (int c = 0; c < 256; ++c)
        for (int row = 0; row < 8; ++row) fontBitmap[c * 8 + row] = row < 7 ? 0x1F : 0;
    PartyMember& m = partyMembers[0];
    m.poison = 12;
    m.disease = 7;
    m.maxMagicEnergy = 999;
    m.food = 88;
    std::map<std::string, Plane> looks;
    ASSERT_TRUE(open(0, "at 300 move 10 100\n+300 snap sheet\n+300 rclick 10 10\n", &looks));
    ASSERT_TRUE(looks.count("sheet"));
    const Plane& sheet = looks["sheet"];
    const auto text = [&](int x, int y) { return pixel(sheet, x, y) == 0 || pixel(sheet, x, y) == 255; };
    const struct {
        const char* what;
        int x0, x1;   // the text's columns
        int y;        // its first row
        int clearRow; // a row next to it that no text shares, or -1
    } texts[] = {
        {"VERGIFTET", 100, 153, 72, 71},         {"the poison value", 100, 111, 78, 85},
        {"KRANK", 160, 189, 72, -1},             {"the disease value", 160, 165, 78, 85},
    };
    for (const auto& t : texts) {
        for (int x = t.x0; x <= t.x1; ++x) {
            if ((x - t.x0) % 6 == 5) continue;   // between two glyphs
            ASSERT_TRUE(text(x, t.y) && text(x, t.y + 6)) << t.what << " is not where it belongs, column " << x;
            if (t.clearRow >= 0) {
                EXPECT_FALSE(text(x, t.clearRow)) << t.what << " touches another text at column " << x;
            }
        }
    }
}

}  // namespace
