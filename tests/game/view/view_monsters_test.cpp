// Monsters, projectiles and overlays in the view: sprites cut by size, set and a frame
// held to 0..3; the shots and strikes of the monsters ahead with every roll above the
// threshold; projectile places by slot and type; the bang, hit and damage-number timers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "address_space.h"
#include "ems_store.h"
#include "game_state.h"
#include "view_fixture.h"
#include "view_monsters.h"
#include "view_renderer.h"

namespace {

// One drawn slot and the rectangle its sprite must fill. The size picks the row in FRAME_X and
// SECOND_SET, sourceDx skips columns of a sprite cut on its left, and w and h are what the cut
// leaves.
struct MonsterPlace {
    int slot, size, sourceDx, sourceY, w, h, x, y;
};
// Slots run left, centre, right at three, two and one cells ahead. The nearest sprite is 38 wide,
// but its side slots keep 20 columns: slot 16 skips the first 18, slot 18 drops the last 18 and
// ends at 188 + 20 = 208, the view's right edge.
constexpr MonsterPlace PLACES[] = {
    {6, 0, 0, 142, 18, 39, 47, 30},  {7, 0, 0, 142, 18, 39, 110, 30},  {8, 0, 0, 142, 18, 39, 182, 30},
    {11, 1, 0, 82, 30, 58, 32, 22},  {12, 1, 0, 82, 30, 58, 100, 22},  {13, 1, 0, 82, 30, 58, 178, 22},
    {16, 2, 18, 1, 20, 79, 33, 19},  {17, 2, 0, 1, 38, 79, 100, 19},   {18, 2, 0, 1, 20, 79, 188, 19},
};
// Frames lie side by side with one spare column between them: widths 18, 30 and 38 give steps of
// 19, 31 and 39 from column 1.
constexpr int FRAME_X[3][4] = {{1, 20, 39, 58}, {1, 32, 63, 94}, {1, 40, 79, 118}};
// The second set follows the four frames of the first, so its offset is four steps: 4 * 19 = 76, 4
// * 31 = 124, 4 * 39 = 156.
constexpr int SECOND_SET[3] = {76, 124, 156};

class ViewMonstersTest : public ViewTest {
protected:
    // A cell of 0 marks a free record, so the records with any other value are the shots in
    // flight.
    static int projectilesInFlight() {
        int n = 0;
        for (const Projectile& p : projectiles) n += p.cell != 0;
        return n;
    }
    // A render also runs the attacks and advances the timers; this is for tests that want those
    // effects and not the picture.
    static void oneFrame() { render(); }
};

// The sprite drawn over the background is the source frame where it is not colour 0.
::testing::AssertionResult spriteAt(const std::vector<uint8_t>& view, int x, int y, int w, int h, int sx, int sy) {
    const uint8_t* source = plane(3);
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c) {
            const uint8_t s = source[(sy + r) * 320 + sx + c];
            const uint8_t got = view[(y + r) * 320 + x + c];
            // Where the sprite has colour 0 the view must still hold BACKGROUND, so the place has
            // to be otherwise empty under the sprite. The first mismatch ends the comparison.
            if (got != (s ? s : BACKGROUND))
                return ::testing::AssertionFailure() << "at (" << x + c << ", " << y + r << ") " << int(got);
        }
    return ::testing::AssertionSuccess();
}

TEST_F(ViewMonstersTest, SpritesBySlotSizeSetAndFrame) {
    for (const MonsterPlace& p : PLACES)
        for (int16_t set : {0, 1, 2})
            for (int16_t frame = 0; frame < 4; ++frame) {
                SCOPED_TRACE(testing::Message() << "slot " << p.slot << " set " << set << " frame " << frame);
                clearPlace();
                monsterAt(p.slot, 5, frame, set);
                // Only set 1 shifts the source; set 2 is drawn like set 0. Slot 16 with set 1 and
                // frame 2 reads from 79 + 156 + 18 = 253.
                const int sx = FRAME_X[p.size][frame] + (set == 1 ? SECOND_SET[p.size] : 0) + p.sourceDx;
                EXPECT_TRUE(spriteAt(render(), p.x, p.y, p.w, p.h, sx, p.sourceY));
            }
}

TEST_F(ViewMonstersTest, FrameFromTheRecordIsHeldToTheFourFrames) {
    EXPECT_EQ(monsterFrameSourceX(2, 7, 1), 118 + 156);
    EXPECT_EQ(monsterFrameSourceX(0, -1, 0), 1);
    EXPECT_EQ(monsterFrameSourceX(1, 32767, 0), 94);
    EXPECT_EQ(monsterFrameSourceX(1, -32768, 1), 1 + 124);
    for (const MonsterPlace& p : PLACES)
        for (int16_t set : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "slot " << p.slot << " set " << set);
            struct Case {
                int16_t frame, shown;
            };
            for (Case c : {Case{7, 3}, Case{4, 3}, Case{-1, 0}, Case{-300, 0}}) {
                clearPlace();
                monsterAt(p.slot, 5, c.shown, set);
                const std::vector<uint8_t> expected = render();
                // Only the frame field changes between the two renders, so equal pictures show
                // that the limit holds in the drawing too and not just in monsterFrameSourceX.
                monsters[5].frame = c.frame;
                EXPECT_EQ(render(), expected) << "frame " << c.frame;
            }
        }
}

TEST_F(ViewMonstersTest, MonstersOutsideTheDrawnSlotsAreNeverDrawn) {
    const std::vector<uint8_t> empty = render();
    // Slot 2 is in this list although a monster there can shoot: being drawn and being able to
    // attack are separate rules.
    for (int slot : {0, 1, 2, 3, 4, 5, 9, 10, 14, 15, 19, 20, 21, 23, 24, 27, 42}) {
        SCOPED_TRACE(slot);
        clearPlace();
        monsterAt(slot, 5);
        EXPECT_EQ(render(), empty);
    }
}

// ---- Attacks, with every roll above the threshold.

TEST_F(ViewMonstersTest, RangedMonsterAheadShootsTowardsTheParty) {
    monsterAttackThreshold = -1;
    struct Case {
        int slot;
        uint8_t facing;
        int16_t expectedFrame;
    };
    // One shot from each distance, with all four facings, so a mistake in turning slots into cells
    // shows. The attack frame 3 is expected up to three cells ahead; the monster four ahead keeps
    // frame 0.
    const Case cases[] = {{17, 2, 3}, {12, 1, 3}, {7, 3, 3}, {2, 4, 0}};
    // Indexed by the facing, 1 to 4; entry 0 is a filler. A party facing 2 meets a shot that
    // travels in direction 4.
    constexpr uint8_t REVERSE[5] = {0, 3, 4, 1, 2};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        clearPlace();
        place(c.facing);
        monsterAt(c.slot, 4, 0, 0, 1);
        monsters[4].missileType = 3;
        monsterAttackCooldown = 0;
        render();
        ASSERT_EQ(projectilesInFlight(), 1);
        const Projectile& shot = projectiles[0];
        EXPECT_EQ(shot.cell, slotCell(c.slot));
        EXPECT_EQ(shot.direction, REVERSE[c.facing]);
        EXPECT_EQ(shot.range, 6);
        EXPECT_EQ(shot.type, 3);
        EXPECT_EQ(shot.item, 0);
        EXPECT_EQ(monsterAttackCooldown, 40);
        EXPECT_EQ(monsters[4].frame, c.expectedFrame);
        EXPECT_EQ(partyHitTimer, 0);
    }
}

TEST_F(ViewMonstersTest, AfterAShotFortyCallsPassWithoutAttack) {
    monsterAttackThreshold = -1;
    monsterAt(12, 4, 0, 0, 1);
    render();
    ASSERT_EQ(projectilesInFlight(), 1);
    // The first shot sets the cooldown to 40. Call 39 leaves it at 1 and the monster still waits;
    // call 40 brings it to 0 and fires. The bound of 100 ends the loop if no second shot comes.
    int calls = 0;
    do {
        // The table is emptied before each call, so a count above 0 can only come from a shot
        // launched in that call.
        std::memset(projectiles, 0, sizeof projectiles);
        oneFrame();
        ++calls;
    } while (projectilesInFlight() == 0 && calls < 100);
    EXPECT_EQ(calls, 40);   // the cooldown is counted down before the tests of each call
}

TEST_F(ViewMonstersTest, OnlyTheFrontMonsterOfTheLineAttacks) {
    monsterAttackThreshold = -1;
    for (int p = 0; p < 3; ++p) partyMembers[p].hitPoints = 1000;
    struct Case {
        const char* what;
        std::vector<int> ranged, melee;
        int shooterSlot;   // -1: no shot
        bool strike;
    };
    // Slots 17, 12, 7 and 2 are the line from one to four cells ahead, and the nearest monster
    // decides. A melee one two cells ahead cannot strike from there, yet it keeps the ranged one
    // behind it from shooting.
    const Case cases[] = {
        {"ranged two ahead behind a melee one", {12}, {17}, -1, true},
        {"ranged three ahead behind a melee one two ahead", {7}, {12}, -1, false},
        {"ranged four ahead behind one three ahead", {2}, {7}, -1, false},
        {"a ranged line", {2, 7, 12, 17}, {}, 17, false},
        {"ranged four ahead, the three cells before it empty", {2}, {}, 2, false},
        {"melee two ahead", {}, {12}, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearPlace();
        monsterAttackCooldown = 0;
        // Cleared so that a value other than 0 after the render means a strike in this case and
        // not in an earlier one.
        partyHitTimer = 0;
        // Records start at 1 because 0 in monsterMap means no monster. In the ranged line slot 17
        // gets record 4, so the shooter follows from distance and not from the record number.
        int16_t record = 1;
        for (int slot : c.ranged) monsterAt(slot, record++, 0, 0, 1);
        for (int slot : c.melee) monsterAt(slot, record++, 0, 0, 0);
        render();
        EXPECT_EQ(projectilesInFlight(), c.shooterSlot < 0 ? 0 : 1);
        if (c.shooterSlot >= 0) {
            EXPECT_EQ(projectiles[0].cell, slotCell(c.shooterSlot));
        }
        EXPECT_EQ(partyHitTimer != 0, c.strike);
    }
}

TEST_F(ViewMonstersTest, NoAttackFromASlotThatIsNotReached) {
    monsterAttackThreshold = -1;
    struct Case {
        const char* what;
        int slot;
        std::vector<std::pair<int, uint8_t>> cells;
    };
    // In the first four cases the monster's own cell rules the attack out; in the last two it is a
    // wall one cell nearer to the party.
    const Case cases[] = {
        {"on a pit two ahead", 12, {{12, 110}}},
        {"on a false pit three ahead", 7, {{7, 109}}},
        {"in a closed door ahead", 17, {{17, 130}}},
        {"in a locked door two ahead", 12, {{12, 141}}},
        {"behind a wall three ahead", 2, {{7, 150}}},
        {"behind a wall ahead", 12, {{17, 151}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearPlace();
        monsterAttackCooldown = 0;
        for (auto [slot, value] : c.cells) setSlot(slot, value);
        monsterAt(c.slot, 1, 0, 0, 1);
        render();
        EXPECT_EQ(projectilesInFlight(), 0);
        EXPECT_EQ(monsterAttackCooldown, 0);
    }
    // Reached, the same monster shoots: on a plate, in an open door.
    for (uint8_t value : {111, 134}) {
        clearPlace();
        monsterAttackCooldown = 0;
        setSlot(12, value);
        monsterAt(12, 1, 0, 0, 1);
        render();
        EXPECT_EQ(projectilesInFlight(), 1) << int(value);
    }
}

TEST_F(ViewMonstersTest, NoAttackAtOrBelowTheThresholdOrDuringTheCooldown) {
    monsterAt(17, 1, 0, 0, 1);
    monsterAttackThreshold = 9999;
    for (int k = 0; k < 200; ++k) oneFrame();
    EXPECT_EQ(projectilesInFlight(), 0);
    monsterAttackThreshold = -1;
    monsterAttackCooldown = 2;   // counted down to 1 by this call
    oneFrame();
    EXPECT_EQ(projectilesInFlight(), 0);
    EXPECT_EQ(monsterAttackCooldown, 1);
    // This call counts 1 down to 0 before it tests, so the shot comes in the same call.
    oneFrame();
    EXPECT_EQ(projectilesInFlight(), 1);
}

TEST_F(ViewMonstersTest, MeleeStrikeDamageByLevel) {
    monsterAttackThreshold = -1;
    struct Case {
        uint8_t level;
        int low, high;
    };
    // Three bands, each twice the one below at both ends. They do not rise with the level number:
    // level 1 hits harder than level 4.
    const Case cases[] = {{5, 10, 24}, {4, 10, 24}, {7, 10, 24}, {1, 20, 48}, {3, 20, 48}, {8, 20, 48},
                          {9, 20, 48}, {11, 20, 48}, {12, 40, 96}, {13, 40, 96}, {15, 40, 96}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.level));
        clearPlace();
        currentLevel = c.level;
        monsterAt(17, 1, 0, 0, 0);
        int low = 1000, high = -1;
        // Both ends of the band must turn up among these strikes, so the count has to stay large
        // against the number of possible damages.
        for (int k = 0; k < 400; ++k) {
            // Refilled before each strike, so 1000 less the damage is the right remainder for
            // whichever member is hit.
            for (int p = 0; p < 3; ++p) partyMembers[p].hitPoints = 1000;
            partyHitTimer = 0;
            // A strike leaves frame 3 behind; without this reset the frame check would pass on the
            // previous strike's value.
            monsters[1].frame = 0;
            oneFrame();
            ASSERT_EQ(partyHitTimer, 2);   // set to 1 by the strike, counted on by the overlays
            ASSERT_LT(targetMember, 3);
            ASSERT_EQ(partyMembers[targetMember].hitPoints, 1000 - lastDamageTaken);
            ASSERT_EQ(monsters[1].frame, 3);
            low = std::min<int>(low, lastDamageTaken);
            high = std::max<int>(high, lastDamageTaken);
        }
        EXPECT_EQ(low, c.low);
        EXPECT_EQ(high, c.high);
        EXPECT_EQ(monsterAttackCooldown, 0);   // a strike sets no cooldown
        EXPECT_EQ(projectilesInFlight(), 0);
    }
}

// ---- Projectiles.

TEST_F(ViewMonstersTest, ProjectilesAtTheirSlotsPlaces) {
    // The corner of a 32 x 48 picture and its column in the page. The column grows by 32 with each
    // cell of distance, from 0 for slots 21 to 23 up to 128 for slot 2.
    struct Place {
        int slot, x, y, sx;
    };
    const Place places[] = {
        {2, 110, 21, 128}, {6, 70, 20, 96},   {7, 110, 20, 96},  {8, 154, 20, 96},  {11, 60, 18, 64},
        {12, 110, 18, 64}, {13, 164, 18, 64}, {16, 52, 14, 32},  {17, 110, 14, 32}, {18, 172, 14, 32},
        {21, 33, 14, 0},   {22, 110, 10, 0},  {23, 176, 14, 0},
    };
    // The EMS slot that holds a type's pictures and the shift from the slot's x. Types 10 and 14
    // share slot 20; type 1 is the one listed here without the shift of 8 to the left.
    struct Type {
        int16_t type;
        uint8_t emsSlot;
        int dx;
    };
    const Type types[] = {{1, 2, 0}, {2, 3, -8}, {3, 4, -8}, {4, 5, -8}, {5, 6, -8}, {6, 7, -8}, {10, 20, -8}, {14, 20, -8}};
    for (const Place& p : places)
        for (const Type& t : types) {
            SCOPED_TRACE(testing::Message() << "slot " << p.slot << " type " << t.type);
            clearPlace();
            projectileAt(5, p.slot, t.type);
            const std::vector<uint8_t> view = render();
            // The page frame shows what was mapped last, so the expected page is mapped after the
            // render and read at once.
            mapEmsPage(t.emsSlot, 0);
            const uint8_t* page = memoryAt(FarPtr{emsPageFrame, 0});
            int wrong = 0;
            for (int r = 0; r < 48; ++r)
                for (int c = 0; c < 32; ++c) {
                    const int x = p.x + t.dx + c, y = p.y + r;
                    if (x >= 5 && x < 24 && y >= 22 && y < 41) continue;   // under the compass
                    const uint8_t s = page[r * 320 + p.sx + c];
                    wrong += view[y * 320 + x] != (s ? s : BACKGROUND);
                }
            EXPECT_EQ(wrong, 0);
        }
}

TEST_F(ViewMonstersTest, ProjectilesNotDrawn) {
    const std::vector<uint8_t> empty = render();
    for (int16_t type : {0, -1, 7, 8, 9}) {
        clearPlace();
        projectileAt(0, 17, type);
        EXPECT_EQ(render(), empty) << type;
    }
    for (int slot : {0, 1, 3, 5, 9, 10, 14, 15, 19, 20, 24, 27}) {
        clearPlace();
        projectileAt(0, slot, 1);
        EXPECT_EQ(render(), empty) << "slot " << slot;
    }
    // In the map's first row: the party one row below it, the projectile ahead.
    clearPlace();
    // The map is 30 cells wide: cell 45 is row 1, column 15. Facing 2, the cell ahead is 45 - 30 =
    // 15, in row 0, where a projectile is not drawn.
    place(2, 45);
    const std::vector<uint8_t> nearTop = render();
    projectileAt(0, 17, 1);
    ASSERT_EQ(slotCell(17), 15);
    EXPECT_EQ(render(), nearTop);
    projectiles[0].cell = 30;   // the first cell of the second row is drawn
    place(2, 60);
    const std::vector<uint8_t> secondRow = render();
    // Here the picture with the projectile is taken first, and cell 0 then removes it.
    projectiles[0].cell = 0;
    EXPECT_NE(render(), secondRow);
}

// ---- Overlays.

uint8_t pixel(int x, int y) { return plane(5)[y * 320 + x]; }

TEST_F(ViewMonstersTest, PartyBangRunsSixCalls) {
    partyBangTimer = 1;
    // The sprite shown in each call, -1 for none. Each sprite stays for two calls, and calls seven
    // and eight find the timer already at 0.
    const int expected[] = {1, 1, 0, 0, 1, 1, -1, -1};
    for (int call = 0; call < 8; ++call) {
        SCOPED_TRACE(call);
        oneFrame();
        // Sprite 1 (40 x 30) at (90, 40), sprite 0 (60 x 50) at (60, 20).
        EXPECT_EQ(pixel(110, 55) == spriteColour(21, 1), expected[call] == 1);
        // Both test points lie inside both sprites: sprite 1 covers 90..129 by 40..69, sprite 0
        // covers 60..119 by 20..69. Only the colour tells which one was drawn last.
        EXPECT_EQ(pixel(90, 45) == spriteColour(21, 0), expected[call] == 0);
        if (expected[call] < 0) {
            EXPECT_EQ(pixel(110, 55), BACKGROUND);
        }
    }
    EXPECT_EQ(partyBangTimer, 0);
}

TEST_F(ViewMonstersTest, ImpactBangFromOneAndFromThree) {
    // Sprites 2 (40 x 40) and 3 (30 x 30) at (100, 26); their middles.
    struct Case {
        uint8_t start;
        std::vector<int> sprites;
    };
    // A start of 3 joins the sequence at its third step, so sprite 2 shows once and the bang is
    // over.
    for (const Case& c : {Case{1, {2, 3, 2, -1}}, Case{3, {2, -1, -1}}}) {
        SCOPED_TRACE(int(c.start));
        impactBangTimer = c.start;
        for (int sprite : c.sprites) {
            oneFrame();
            EXPECT_EQ(pixel(115, 41), sprite < 0 ? BACKGROUND : spriteColour(21, sprite));
        }
        EXPECT_EQ(impactBangTimer, 0);
    }
}

TEST_F(ViewMonstersTest, HitTimersAndTheDamageNumber) {
    partyHitTimer = 1;
    for (int call = 1; call <= 10; ++call) {
        oneFrame();
        // The timer reads 2 to 10 after the first nine calls, and the tenth puts it back to 0.
        EXPECT_EQ(partyHitTimer, call < 10 ? call + 1 : 0) << call;
    }
    monsterHitTimer = 1;
    lastDamageDealt = 47;
    for (int call = 1; call <= 9; ++call) {
        SCOPED_TRACE(call);
        oneFrame();
        // Solid glyphs in colour 31: "4" at 135, "7" at 141.
        const bool shown = call <= 8;
        EXPECT_EQ(pixel(135, 12) == 31 && pixel(139, 19) == 31 && pixel(141, 12) == 31, shown);
        // Call 8 still draws the number but leaves the timer at 0, so call 9 is the first without
        // it.
        EXPECT_EQ(monsterHitTimer, call < 8 ? call + 1 : 0);
    }
}

}  // namespace
