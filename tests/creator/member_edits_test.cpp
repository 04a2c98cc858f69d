// The roll with the generator's two draws fed by the test, and the name entry with
// keys queued before it starts.
#include <vector>

#include "creator_test_support.h"
#include "dos.h"

namespace {

// Draws still to be handed out, first one next. A roll takes two, so a test assigns both before
// calling it.
std::vector<int16_t> fedDraws;
std::vector<int16_t> askedSpans;

// Stands in for the generator behind `rollDraw`: it notes the span asked for and gives the next
// fed value, whatever the span. The list must not be empty, since `front` on an empty vector is
// undefined.
int16_t fedDraw(int32_t span) {
    askedSpans.push_back(int16_t(span));
    const int16_t value = fedDraws.front();
    fedDraws.erase(fedDraws.begin());
    return value;
}

struct RollCase {
    int16_t a, b;
    int16_t maxHitPoints, maxMagicEnergy;
};

// Both values start at 30 plus their draw. Hit points below 40 add 10 to magic, and the magic
// tests that follow see the raised value: draws 0 and 55 give 30 and 85, then 95, which is above
// 80 and takes hit points to 20.
const RollCase ROLLS[] = {
    {0, 55, 20, 95},    // 30 < 40: magic 85 + 10, then above 80: hit points - 10
    {15, 5, 60, 35},    // magic below 50: hit points + 15
    {0, 0, 45, 40},     // 30 < 40: magic 40, still below 50: + 15
    {9, 19, 39, 59},    // 39 < 40: magic 59, neither correction
    {10, 20, 40, 50},   // just at both bounds: nothing
    {10, 51, 30, 81},   // 81 > 80
    {10, 19, 55, 49},   // 49 < 50
    {19, 59, 39, 89},
    {19, 0, 64, 30},
};

class CreatorMemberEdits : public CreatorTest {
protected:
    void SetUp() override {
        CreatorTest::SetUp();
        // Must follow the base `SetUp`, which points `rollDraw` back at `randomBelow`.
        rollDraw = fedDraw;
        askedSpans.clear();
    }
};

TEST_F(CreatorMemberEdits, TheRollGivesTheTableValues) {
    for (const RollCase& c : ROLLS) {
        SCOPED_TRACE("a = " + std::to_string(c.a) + ", b = " + std::to_string(c.b));
        fedDraws = {c.a, c.b};
        askedSpans.clear();
        rollMember(1);
        // The order of the spans matters: swapped draws would give another member from the same
        // seed.
        EXPECT_EQ(askedSpans, (std::vector<int16_t>{HIT_POINTS_ROLL_SPAN, MAGIC_ENERGY_ROLL_SPAN}))
            << "hit points drawn first";
        EXPECT_EQ(partyMembers[1].maxHitPoints, c.maxHitPoints);
        EXPECT_EQ(partyMembers[1].maxMagicEnergy, c.maxMagicEnergy);
    }
}

// The extremes come from the corrections: 30 - 10 = 20 and 49 + 15 = 64 hit points, 29 + 60 + 10 =
// 99 magic.
TEST_F(CreatorMemberEdits, EveryRollLiesInItsRange) {
    for (int16_t a = 0; a < HIT_POINTS_ROLL_SPAN; ++a)
        for (int16_t b = 0; b < MAGIC_ENERGY_ROLL_SPAN; ++b) {
            fedDraws = {a, b};
            rollMember(0);
            ASSERT_GE(partyMembers[0].maxHitPoints, 20) << a << ", " << b;
            ASSERT_LE(partyMembers[0].maxHitPoints, 64) << a << ", " << b;
            ASSERT_GE(partyMembers[0].maxMagicEnergy, 30) << a << ", " << b;
            ASSERT_LE(partyMembers[0].maxMagicEnergy, 99) << a << ", " << b;
        }
}

TEST_F(CreatorMemberEdits, TheRollTouchesNoOtherMemberAndNotTheCurrentValues) {
    for (uint8_t& byte : partyFileBytes) byte = 0xA5;
    const std::vector<uint8_t> before = encodedParty();
    fedDraws = {3, 4};
    selectedMember = 2;
    // The click goes through the screen's dispatch, so this also checks that the roll lands on
    // `selectedMember`.
    actOnPartyClick(170, 20);
    std::vector<uint8_t> expected = before;
    const size_t base = 2 * PARTY_MEMBER_SIZE;
    const int16_t hitPoints = partyMembers[2].maxHitPoints, magic = partyMembers[2].maxMagicEnergy;
    // Each value is stored low byte first.
    expected[base + party_offset::MAX_HIT_POINTS] = uint8_t(hitPoints);
    expected[base + party_offset::MAX_HIT_POINTS + 1] = uint8_t(hitPoints >> 8);
    expected[base + party_offset::MAX_MAGIC_ENERGY] = uint8_t(magic);
    expected[base + party_offset::MAX_MAGIC_ENERGY + 1] = uint8_t(magic >> 8);
    // Draws 3 and 4 give 33 and 34; magic rises to 44, still below 50, so hit points become 48.
    // The fixed numbers are needed because the expected bytes were taken from the member itself.
    EXPECT_EQ(hitPoints, 48);
    EXPECT_EQ(magic, 44);
    EXPECT_EQ(encodedParty(), expected);
}

TEST(CreatorRandomBelow, ScalesTheGeneratorWithA32BitProduct) {
    dosSrand(99);
    std::vector<int> draws;
    for (int i = 0; i < 200; ++i) draws.push_back(dosRand());
    dosSrand(99);
    // Seeding again repeats the same draws. From 547 on, a draw times 60 exceeds 32767, so a
    // 16-bit product would go wrong here.
    for (int draw : draws) ASSERT_EQ(randomBelow(60), draw * 60 / 32768) << draw;
}

struct NameCase {
    const char* name;
    std::vector<std::string> keys;
    const char* result;
};

// Letters are stored as capitals and a blank as an underscore; a refused entry leaves the old
// name.
const NameCase NAMES[] = {
    {"two letters", {"a", "b", "enter"}, "AB"},
    {"one letter", {"k", "enter"}, "OLDNAME"},
    {"Esc", {"a", "b", "esc"}, "OLDNAME"},
    {"Enter on an empty line", {"enter"}, "OLDNAME"},
    {"blank and digits", {"x", "space", "7", "enter"}, "X_7"},
    {"twelve at most", {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "enter"}, "ABCDEFGHIJKL"},
};

TEST_F(CreatorMemberEdits, ANameNeedsTwoCharacters) {
    for (const NameCase& c : NAMES) {
        SCOPED_TRACE(c.name);
        std::memcpy(partyMembers[1].name, "OLDNAME", 8);
        // The line typed last is offered again, so without this a row would start with the text of
        // the row before.
        messageLines[0][0] = '\0';
        resetKeyboard();
        pressKeys(c.keys);
        enterMemberName(1);
        EXPECT_STREQ(partyMembers[1].name, c.result);
        EXPECT_STREQ(partyMembers[0].name, "");
    }
}

TEST_F(CreatorMemberEdits, TheLineOffersTheNameTypedLastForAnyMember) {
    pressKeys({"a", "b", "enter"});
    enterMemberName(0);
    pressKeys({"enter"});
    enterMemberName(2);
    EXPECT_STREQ(partyMembers[2].name, "AB");

    pressKeys({"esc"});
    enterMemberName(1);
    // Set after the cancelled entry, so only the Enter on the empty line could change it.
    std::memcpy(partyMembers[1].name, "KEEP", 5);
    pressKeys({"enter"});
    enterMemberName(1);
    EXPECT_STREQ(partyMembers[1].name, "KEEP") << "after Esc the line starts empty";
}

TEST_F(CreatorMemberEdits, ThePromptIsDrawnOnTheScreenBeforeTheLine) {
    fillBuffer(3, 0);
    pressKeys({"esc"});
    enterMemberName(0);
    EXPECT_STREQ(inputPrompt, "NEUER NAME ?");
    // Buffer 5 holds the screen as the line found it: with the prompt, in colour 22.
    const uint8_t* kept = bufferPlane(5);
    // The solid test glyphs make the prompt's top left corner visible: (40, 158) has the text
    // colour, while the pixels above and to the left keep the fill colour 3.
    EXPECT_EQ(kept[158 * SCREEN_WIDTH + 40], 22);
    EXPECT_EQ(kept[157 * SCREEN_WIDTH + 40], 3);
    EXPECT_EQ(kept[158 * SCREEN_WIDTH + 39], 3);
}

}  // namespace
