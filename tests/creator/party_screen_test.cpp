// The party screen's click areas, cell by cell at their edges, and the buttons that
// stop at the ends of their ranges.
#include "creator_test_support.h"

namespace {

// The member counts for SelectMember alone; its default lets the other rows leave it out.
struct ClickCase {
    int16_t x, y;
    PartyAction action;
    uint8_t member = 0;
};

// Most areas appear with a point on their first and last column or row and a neighbour just
// outside. The exit corner starts at 293, 175, so 292, 199 and 319, 174 must both miss. The three
// portraits are 30 columns wide and 98 apart: 51 to 80, 149 to 178, 247 to 276. Roll still answers
// at row 34, whereas Name ends at row 33. When an area moves, its inside and outside points have
// to move together.
const ClickCase CLICKS[] = {
    {293, 175, PartyAction::Leave},
    {319, 199, PartyAction::Leave},
    {292, 199, PartyAction::None},
    {319, 174, PartyAction::None},
    {51, 81, PartyAction::SelectMember, 0},
    {80, 129, PartyAction::SelectMember, 0},
    {149, 100, PartyAction::SelectMember, 1},
    {178, 100, PartyAction::SelectMember, 1},
    {247, 81, PartyAction::SelectMember, 2},
    {276, 129, PartyAction::SelectMember, 2},
    {50, 100, PartyAction::None},
    {81, 100, PartyAction::None},
    {277, 100, PartyAction::None},
    // The portrait row lies under the buttons' columns: it never reaches them.
    {10, 81, PartyAction::None},
    {130, 81, PartyAction::None},
    {200, 81, PartyAction::None},
    {3, 61, PartyAction::PreviousMember},
    {25, 80, PartyAction::PreviousMember},
    {26, 70, PartyAction::None},
    {27, 61, PartyAction::NextMember},
    {51, 80, PartyAction::NextMember},
    {100, 61, PartyAction::PreviousPortrait},
    {124, 80, PartyAction::PreviousPortrait},
    {125, 70, PartyAction::None},
    {126, 61, PartyAction::NextPortrait},
    {148, 80, PartyAction::NextPortrait},
    {190, 61, PartyAction::Female},
    {214, 80, PartyAction::Female},
    {215, 70, PartyAction::None},
    {216, 61, PartyAction::Male},
    {238, 80, PartyAction::Male},
    {239, 70, PartyAction::None},
    {150, 14, PartyAction::Roll},
    {194, 34, PartyAction::Roll},
    {150, 35, PartyAction::None},
    {5, 14, PartyAction::Name},
    {98, 33, PartyAction::Name},
    {98, 34, PartyAction::None},
    {4, 20, PartyAction::None},
    {2, 70, PartyAction::None},
    {100, 60, PartyAction::None},
};

using CreatorPartyScreen = CreatorTest;

TEST_F(CreatorPartyScreen, EachClickFindsItsArea) {
    for (const ClickCase& c : CLICKS) {
        SCOPED_TRACE("click at (" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")");
        const PartyClick click = partyClickAt(c.x, c.y);
        // Cast to int so that a mismatch prints as two plain numbers.
        EXPECT_EQ(int(click.action), int(c.action));
        // For other actions the member is left unchecked, so callers should not rely on it there.
        if (c.action == PartyAction::SelectMember) {
            EXPECT_EQ(click.member, c.member);
        }
    }
}

TEST_F(CreatorPartyScreen, OnlyTheExitCornerLeaves) {
    EXPECT_TRUE(actOnPartyClick(300, 190));
    EXPECT_FALSE(actOnPartyClick(292, 190));
    // This point lies on member 1's portrait: the click does something, yet the result stays false
    // because true means leaving the screen.
    EXPECT_FALSE(actOnPartyClick(160, 100));
}

TEST_F(CreatorPartyScreen, TheMemberButtonsStopAtTheEnds) {
    // One more click than there are steps: from member 0 the selection goes to 1, then 2, and the
    // third click must neither wrap to 0 nor run past the last member.
    const uint8_t afterNext[] = {1, 2, 2};
    for (uint8_t expected : afterNext) {
        actOnPartyClick(40, 70);
        EXPECT_EQ(selectedMember, expected);
    }
    const uint8_t afterPrevious[] = {1, 0, 0};
    for (uint8_t expected : afterPrevious) {
        actOnPartyClick(10, 70);
        EXPECT_EQ(selectedMember, expected);
    }
    // A portrait click jumps straight to its member, here from 0 to 2 without passing 1.
    actOnPartyClick(260, 100);
    EXPECT_EQ(selectedMember, 2);
}

TEST_F(CreatorPartyScreen, ThePortraitButtonsStopAtZeroAndFive) {
    selectedMember = 1;
    // Six clicks from portrait 0: five steps up to 5, and a sixth that must change nothing. The
    // loop after it mirrors this down to 0.
    for (uint8_t expected : {1, 2, 3, 4, 5, 5}) {
        actOnPartyClick(135, 70);
        EXPECT_EQ(partyMembers[1].portrait, expected);
    }
    for (uint8_t expected : {4, 3, 2, 1, 0, 0}) {
        actOnPartyClick(110, 70);
        EXPECT_EQ(partyMembers[1].portrait, expected);
    }
    // The buttons act on selectedMember, so the neighbours on both sides must be untouched.
    EXPECT_EQ(partyMembers[0].portrait, 0);
    EXPECT_EQ(partyMembers[2].portrait, 0);

    partyMembers[1].portrait = 9;   // out of range in the file: up stays, down steps
    actOnPartyClick(135, 70);
    // The upper stop has to hold for values beyond 5 too; a test for exactly 5 would let 9 grow to
    // 10. Stepping down takes 9 to 8 and does not pull it back into the range at once.
    EXPECT_EQ(partyMembers[1].portrait, 9);
    actOnPartyClick(110, 70);
    EXPECT_EQ(partyMembers[1].portrait, 8);
}

TEST_F(CreatorPartyScreen, TheGenderButtonsWriteZeroAndOne) {
    selectedMember = 2;
    // Starting from 7 shows that the button stores a fixed value: toggling or counting would not
    // give 1.
    partyMembers[2].gender = 7;
    actOnPartyClick(230, 70);
    EXPECT_EQ(partyMembers[2].gender, 1);
    actOnPartyClick(200, 70);
    EXPECT_EQ(partyMembers[2].gender, 0);
    EXPECT_EQ(partyMembers[0].gender, 0);
}

}  // namespace
