// The party panel drawn into buffer 4 from synthetic portrait pages in EMS and a
// synthetic interface kit in buffer 2: bar heights and their pixels, faces by member and
// remembered frame, the face timers, and ready-spell icons whatever the spell fields hold.
#include <gtest/gtest.h>

#include <string>

#include "game_test_support.h"
#include "party_panel.h"

namespace {

// The synthetic colours sit in separate bands, so a pixel read back names its source: 7 is
// untouched panel, 50 bar background, 60 to 91 the hit point graphic, 160 to 191 the magic
// graphic. A new colour must stay clear of these and of what faceColour and iconColour return.
constexpr uint8_t PANEL_BACKGROUND = 7;   // buffer 4 before drawing
constexpr uint8_t FRAME_EDGE = 250;       // column 31 of every face frame: never copied
constexpr uint8_t BAR_BACKGROUND = 50;
constexpr uint8_t HIT_POINT_BAR = 60;     // + row of the graphic
constexpr uint8_t MAGIC_BAR = 160;
// Portrait page rows 0 to 31 hold the face frames and rows 32 to 47 the spell icons.
constexpr uint8_t FACE_ROW_LIMIT = 32, ICON_ROW_LIMIT = 48;

// Face frame f of member m shows colour 16 + 10 m + f; the icon s of member m's page
// colour 100 + 20 m + s.
uint8_t faceColour(int member, int frame) { return uint8_t(16 + 10 * member + frame); }
// The step of 20 per page shows which page an icon came from: icon 3 is 103 on member 0's page but
// 123 on member 1's.
uint8_t iconColour(int pageOfMember, int icon) { return uint8_t(100 + 20 * pageOfMember + icon); }

// Gives each test three living members with full bars, painted source pages and a flat panel. The
// static helpers read buffer 4 back, so a test checks what was drawn, not which calls were made.
class PartyPanelTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        startEms();
        for (int m = 0; m < int(PARTY_SIZE); ++m) {
            PartyMember& member = partyMembers[m];
            // The slot has to be set before emsSlot is asked for it below, since it picks the page
            // this member's colours are painted into.
            member.portraitSlot = DEFAULT_PORTRAIT_SLOTS[size_t(m)];
            member.hitPoints = member.maxHitPoints = 30;
            member.magicEnergy = member.maxMagicEnergy = 30;
            uint8_t* page = emsSlot(member.portraitSlot);
            for (int y = 0; y < 50; ++y)
                for (int x = 0; x < int(SCREEN_WIDTH); ++x) {
                    // Rows 48 and 49 keep this 0, a colour no check expects.
                    uint8_t v = 0;
                    if (y < FACE_ROW_LIMIT)
                        v = x % 32 == 31 ? FRAME_EDGE : faceColour(m, x / 32);
                    else if (y < ICON_ROW_LIMIT)
                        v = iconColour(m, x / SPELL_ICON_WIDTH);
                    page[y * SCREEN_WIDTH + x] = v;
                }
        }
        fillBuffer(PANEL_BACKGROUND, 4);
        // Everything in buffer 2 outside the three kit pieces painted below is 3, so a copy from
        // the wrong place shows up as a wrong colour.
        fillBuffer(3, 2);
        for (int y = 0; y < 34; ++y)
            for (int x = 0; x < 13; ++x) bufferPlane(2)[(91 + y) * SCREEN_WIDTH + 301 + x] = BAR_BACKGROUND;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 5; ++x) {
                // Each row of a bar graphic gets its own colour, so expectBar can tell which row
                // landed where, not just that some bar was drawn.
                bufferPlane(2)[(143 + y) * SCREEN_WIDTH + 314 + x] = uint8_t(HIT_POINT_BAR + y);
                bufferPlane(2)[(92 + y) * SCREEN_WIDTH + 314 + x] = uint8_t(MAGIC_BAR + y);
            }
    }

    // The colour of the member's whole 31 x 32 portrait, or -1 when it is not one colour
    // or the face ran past its 31 columns.
    static int portraitColour(int member) {
        const int x0 = partyPanelColumns.portraitX[member];
        // The top left pixel sets the colour the rest must match. An undrawn portrait is evenly
        // PANEL_BACKGROUND, so that value, not -1, means nothing was drawn.
        const uint8_t c = pixel(4, x0, PORTRAIT_Y);
        for (int y = PORTRAIT_Y; y < PORTRAIT_Y + FACE_HEIGHT; ++y)
            for (int x = x0; x < x0 + FACE_WIDTH; ++x)
                if (pixel(4, x, y) != c) return -1;
        // Copying the full 32 columns of a frame would put FRAME_EDGE here, and copying a row too
        // many would bring an icon colour into the pixel tested next.
        if (pixel(4, x0 + FACE_WIDTH, PORTRAIT_Y) != PANEL_BACKGROUND) return -1;
        if (pixel(4, x0, PORTRAIT_Y + FACE_HEIGHT) != PANEL_BACKGROUND) return -1;
        return c;
    }

    // The colour of the member's whole spell icon, or -1 when it is mixed. Unlike portraitColour
    // it doesn't look at pixels outside the icon.
    static int iconShown(int member) {
        const int x0 = partyPanelColumns.spellIconX[member];
        const uint8_t c = pixel(4, x0, SPELL_ICON_Y);
        for (int y = SPELL_ICON_Y; y < SPELL_ICON_Y + SPELL_ICON_HEIGHT; ++y)
            for (int x = x0; x < x0 + SPELL_ICON_WIDTH; ++x)
                if (pixel(4, x, y) != c) return -1;
        return c;
    }

    // Checks one bar's five columns: background above, the top `height` rows of its
    // graphic standing on row 175, and the background's last row below.
    static void expectBar(int x, int height, uint8_t graphic) {
        // A height of 9 puts the top at PORTRAIT_Y + 23, where graphic row 0 must appear, and
        // graphic row 8 on the bar's last row. A height of 0 puts the top below the last bar row,
        // so all 34 rows must be background. A failed ASSERT_EQ leaves only this helper; the
        // calling test goes on.
        const int top = PORTRAIT_Y + 32 - height;
        for (int column = x; column < x + 5; ++column)
            for (int y = PORTRAIT_Y - 1; y <= PORTRAIT_Y + 32; ++y) {
                const uint8_t want = y >= top && y < PORTRAIT_Y + 32 ? uint8_t(graphic + y - top) : BAR_BACKGROUND;
                ASSERT_EQ(pixel(4, column, y), want) << "column " << column << ", row " << y;
            }
    }
};

TEST_F(PartyPanelTest, BarHeightsAndTheirPixels) {
    struct Case {
        int16_t value, maximum, height;
    };
    // The heights fit value * 33 / maximum, rounded down and then held between 1 and 32: 9 of 30
    // gives 9.9 and so 9, and 2 of 3 gives 22, where a factor of 32 would give 21. Zero and
    // negative values still show one row, values above the maximum stop at 32, and a maximum of 0
    // gives no bar at all.
    const Case cases[] = {
        {9, 30, 9},    {15, 30, 16},  {30, 30, 32},    {0, 30, 1},     {40, 30, 32},   {-3, 30, 1},
        {1, 1000, 1},  {999, 1000, 32}, {1, 3, 11},    {2, 3, 22},     {5, 0, 0},      {0, 0, 0},
        {-5, 0, 0},    {32767, 1, 32}, {300, 300, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " of " + std::to_string(c.maximum));
        EXPECT_EQ(partyBarHeight(c.value, c.maximum), c.height);
        for (int m = 0; m < int(PARTY_SIZE); ++m) {
            partyMembers[m].hitPoints = c.value;
            partyMembers[m].maxHitPoints = c.maximum;
            // The magic bar of member m shows another case, so the two bars are told apart.
            partyMembers[m].magicEnergy = int16_t(m * 10);
            partyMembers[m].maxMagicEnergy = 30;
        }
        // Without a fresh panel for each case, pixels left by the case before could satisfy the
        // checks.
        fillBuffer(PANEL_BACKGROUND, 4);
        drawPartyBars();
        // Magic of 0, 10 and 20 out of 30: 0 is raised to one row, 10 * 33 / 30 is 11 and 20 * 33
        // / 30 is 22.
        const int16_t magicHeights[] = {1, 11, 22};
        for (int m = 0; m < int(PARTY_SIZE); ++m) {
            SCOPED_TRACE("member " + std::to_string(m));
            expectBar(partyPanelColumns.hitPointBarX[m], c.height, HIT_POINT_BAR);
            expectBar(partyPanelColumns.magicBarX[m], magicHeights[m], MAGIC_BAR);
            // The background block is 13 columns wide and starts one column left of the hit point
            // bar, so it ends at offset 11, and offset 12 must still be bare panel.
            EXPECT_EQ(pixel(4, partyPanelColumns.hitPointBarX[m] - 1, PORTRAIT_Y), BAR_BACKGROUND);
            EXPECT_EQ(pixel(4, partyPanelColumns.hitPointBarX[m] + 11, PORTRAIT_Y + 32), BAR_BACKGROUND);
            EXPECT_EQ(pixel(4, partyPanelColumns.hitPointBarX[m] + 12, PORTRAIT_Y), PANEL_BACKGROUND);
        }
    }
}

// From a maximum of 1024 on, maximum * 32 no longer fits an int16_t, so this range also covers
// heights whose product needs a wider type.
TEST_F(PartyPanelTest, AFullBarIsAlwaysFull) {
    for (int16_t maximum = 1; maximum <= 3000; ++maximum)
        ASSERT_EQ(partyBarHeight(maximum, maximum), 32) << maximum << " of " << maximum;
}

TEST_F(PartyPanelTest, FacesByMemberFrameAndRememberedFrame) {
    struct Case {
        const char* name;
        // With keep 0 the given face is drawn and stored in faceX; with keep 1 the face argument
        // is ignored and the frame already in faceX is drawn.
        uint8_t who, face, keep;
        int16_t faceXBefore[3];
        int frames[3];            // frame shown per member, -1 = nothing drawn
        int16_t faceXAfter[3];
    };
    // faceX is the frame's left column in the page, 32 times its number: startled is frame 4, so
    // 128, and a remembered 160 brings back frame 5. A who that is neither a member nor
    // ALL_MEMBERS must leave both pixels and faceX alone.
    const Case cases[] = {
        {"member 0 startled", 0, FACE_STARTLED, 0, {0, 0, 0}, {4, -1, -1}, {128, 0, 0}},
        {"member 2 hurt", 2, FACE_HURT, 0, {32, 32, 32}, {-1, -1, 8}, {32, 32, 256}},
        {"all normal, the dead one too", ALL_MEMBERS, FACE_NORMAL, 0, {0, 64, 0}, {1, 1, 1}, {32, 32, 32}},
        {"who 4 draws nothing", 4, FACE_HAPPY, 0, {64, 64, 64}, {-1, -1, -1}, {64, 64, 64}},
        {"who 255 draws nothing", 255, FACE_HAPPY, 0, {64, 64, 64}, {-1, -1, -1}, {64, 64, 64}},
        {"all remembered", ALL_MEMBERS, FACE_HURT, 1, {64, 0, 256}, {2, 0, 8}, {64, 0, 256}},
        {"member 1 remembered", 1, FACE_ASLEEP, 1, {64, 160, 256}, {-1, 5, -1}, {64, 160, 256}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fillBuffer(PANEL_BACKGROUND, 4);
        for (int m = 0; m < int(PARTY_SIZE); ++m) {
            partyMembers[m].faceX = c.faceXBefore[m];
            partyMembers[m].faceTimer = int16_t(9 + m);
        }
        // Member 1 is dead in every case, yet the cases expect the face to be drawn:
        // drawPortraitFace doesn't look at hit points. Skipping the dead is up to setPortraitFace,
        // tested below.
        partyMembers[1].hitPoints = 0;
        drawPortraitFace(c.who, c.face, c.keep);
        for (int m = 0; m < int(PARTY_SIZE); ++m) {
            SCOPED_TRACE("member " + std::to_string(m));
            EXPECT_EQ(portraitColour(m), c.frames[m] < 0 ? PANEL_BACKGROUND : faceColour(m, c.frames[m]));
            EXPECT_EQ(partyMembers[m].faceX, c.faceXAfter[m]);
            EXPECT_EQ(partyMembers[m].faceTimer, 9 + m) << "drawing leaves the timer";
        }
    }
}

TEST_F(PartyPanelTest, SetPortraitFaceSkipsTheDeadAndStartsTheTimers) {
    struct Case {
        uint8_t who;
        int frames[3];
        int16_t timers[3];
    };
    // Member 1 is dead here, so neither ALL_MEMBERS nor a direct call may change the face, faceX
    // or the timer, which keeps its 5. Who 7 names no member and changes nothing.
    const Case cases[] = {
        {ALL_MEMBERS, {FACE_HURT, -1, FACE_HURT}, {30, 5, 30}},
        {1, {-1, -1, -1}, {5, 5, 5}},
        {2, {-1, -1, FACE_HURT}, {5, 5, 30}},
        {7, {-1, -1, -1}, {5, 5, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("who " + std::to_string(c.who));
        fillBuffer(PANEL_BACKGROUND, 4);
        for (int m = 0; m < int(PARTY_SIZE); ++m) {
            partyMembers[m].faceTimer = 5;
            partyMembers[m].faceX = 0;
        }
        partyMembers[1].hitPoints = 0;
        setPortraitFace(c.who, FACE_HURT, 30);
        for (int m = 0; m < int(PARTY_SIZE); ++m) {
            SCOPED_TRACE("member " + std::to_string(m));
            EXPECT_EQ(portraitColour(m), c.frames[m] < 0 ? PANEL_BACKGROUND : faceColour(m, c.frames[m]));
            EXPECT_EQ(partyMembers[m].faceTimer, c.timers[m]);
            EXPECT_EQ(partyMembers[m].faceX, c.frames[m] < 0 ? 0 : 32 * FACE_HURT);
        }
    }
}

TEST_F(PartyPanelTest, FaceTimersRunOutToTheNormalOrTheUnwellFace) {
    // A face is redrawn only on the call that takes its timer from 1 to 0, so the starting values
    // decide which call changes which portrait.
    partyMembers[0].faceTimer = 1;                                   // healthy
    partyMembers[1].faceTimer = 1, partyMembers[1].poison = 3;       // poisoned
    partyMembers[2].faceTimer = 2, partyMembers[2].disease = 1;      // sick, one frame later
    countDownFaceTimers();
    EXPECT_EQ(portraitColour(0), faceColour(0, FACE_NORMAL));
    EXPECT_EQ(portraitColour(1), faceColour(1, FACE_UNWELL));
    EXPECT_EQ(portraitColour(2), PANEL_BACKGROUND) << "a timer of 2 is not out after one frame";
    EXPECT_EQ(partyMembers[0].faceTimer, 0);
    EXPECT_EQ(partyMembers[1].faceTimer, 0);
    EXPECT_EQ(partyMembers[2].faceTimer, 1);
    // Members 0 and 1 now stand at 0; only member 2 goes from 1 to 0 and gets a new face.
    countDownFaceTimers();
    EXPECT_EQ(portraitColour(2), faceColour(2, FACE_UNWELL));
    EXPECT_EQ(partyMembers[2].faceTimer, 0);

    // No timer, or one below 0, draws nothing and stays as it is.
    fillBuffer(PANEL_BACKGROUND, 4);
    partyMembers[0].faceTimer = 0;
    partyMembers[1].faceTimer = -4;
    partyMembers[2].faceTimer = 0;
    countDownFaceTimers();
    for (int m = 0; m < int(PARTY_SIZE); ++m) EXPECT_EQ(portraitColour(m), PANEL_BACKGROUND) << m;
    EXPECT_EQ(partyMembers[1].faceTimer, -4);
}

// A trap or the food spell starts the timer of a dead member too; when it runs out the
// dead face comes back, never the unwell or the normal one.
TEST_F(PartyPanelTest, ADeadMembersTimerRunsOutToTheDeadFace) {
    struct Case {
        const char* name;
        int16_t hitPoints, poison, disease;
        uint8_t face;
    };
    // Zero hit points outrank poison and disease. The living case has the same poison as the first
    // one, so the hit points alone make the difference between the two faces.
    const Case cases[] = {
        {"dead, poisoned by a trap", 0, 1, 0, FACE_DEAD},
        {"dead, sick", 0, 0, 1, FACE_DEAD},
        {"dead, fed by the spell", 0, 0, 0, FACE_DEAD},
        {"living, poisoned", 5, 1, 0, FACE_UNWELL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fillBuffer(PANEL_BACKGROUND, 4);
        PartyMember& m = partyMembers[1];
        m.hitPoints = c.hitPoints, m.poison = c.poison, m.disease = c.disease;
        m.faceTimer = 1;
        countDownFaceTimers();
        EXPECT_EQ(portraitColour(1), faceColour(1, c.face));
        // The face drawn when the timer runs out is also remembered, so a later drawPortraitFace
        // with keep set shows the same one.
        EXPECT_EQ(m.faceX, 32 * c.face);
        EXPECT_EQ(m.faceTimer, 0);
    }
}

TEST_F(PartyPanelTest, SpellIconsComeFromMemberZerosPageAndOutOfRangeShowsTheEmptyIcon) {
    struct Case {
        const char* name;
        uint8_t selectedSpell, spell;   // spells[selectedSpell] = spell where it lies inside
        int icon;
    };
    // Index 15 and spell 15 are the last valid ones. An index or a spell number beyond that must
    // give icon 0.
    const Case cases[] = {
        {"spell 3 ready", 4, 3, 3},
        {"spell 15 ready", 15, 15, 15},
        {"nothing ready", 0, 0, 0},
        {"spell number 16", 2, 16, 0},
        {"spell number 200", 2, 200, 0},
        {"index 16", 16, 9, 0},
        {"index 255", 255, 9, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fillBuffer(PANEL_BACKGROUND, 4);
        for (int m = 0; m < int(PARTY_SIZE); ++m) {
            std::memset(partyMembers[m].spells, 0, PARTY_SPELL_ENTRIES);
            // Members 0 and 2 keep spells 6 and 8 throughout, which shows that a bad value in
            // member 1 doesn't disturb its neighbours. Member 1's own 7 stays in entry 5, so icon
            // 7 would mean its selectedSpell was ignored.
            partyMembers[m].spells[5] = uint8_t(6 + m);
            partyMembers[m].selectedSpell = 5;
        }
        PartyMember& tested = partyMembers[1];
        tested.selectedSpell = c.selectedSpell;
        // The guard keeps the test from writing past the array; for index 16 and 255 the 9 is
        // therefore never stored.
        if (c.selectedSpell < PARTY_SPELL_ENTRIES) tested.spells[c.selectedSpell] = c.spell;
        drawSelectedSpellIcons();
        EXPECT_EQ(iconShown(0), iconColour(0, 6));
        // The page argument is 0 for all three members: spell 3 must show as 103, while member 1's
        // own page would give 123.
        EXPECT_EQ(iconShown(1), iconColour(0, c.icon));
        EXPECT_EQ(iconShown(2), iconColour(0, 8));
    }
}

}  // namespace
