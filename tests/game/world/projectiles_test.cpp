// Projectiles on a straight corridor: each kind flying its range, what stops a missile
// and what it flies through, the damage of each type on a monster and on the party,
// where thrown items come down, and the spawn's limits.
#include <gtest/gtest.h>

#include <vector>

#include "projectiles.h"
#include "world_fixture.h"

namespace {

// Launches projectiles along one carved row, steps the world with updateProjectilesAndDoors and
// checks where each flight ends and what it leaves behind. Most tests spawn into slot 0 and let
// fly() step until that slot is free, so the number of recorded cells is the number of steps
// taken. Each step looks at the next cell first: the projectile moves on, strikes what stands
// there, or ends where it is. As the damage is rolled on the step that strikes, peekRolls has to
// run just before that step, after any earlier steps.
constexpr int ROW = 15;
constexpr int16_t START = cellAt(ROW, 2);
// Along the row, east adds 1 to the cell number and west takes 1 away, which is why the expected
// places are written as START plus a count.
constexpr uint8_t EAST = 3, WEST = 1;

class ProjectileTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        carveRow(ROW, 1, 28);
        partyCell = START;
        partyFacing = EAST;
    }

    // Steps until slot 0 is free; the cells it stood on after each step.
    static std::vector<int16_t> fly() {
        std::vector<int16_t> cells;
        // The limit of 40 ends the loop even if a projectile never frees its slot, so a fault
        // shows up as a wrong size and not as a hang.
        for (int step = 0; step < 40 && projectiles[0].cell != 0; ++step) {
            updateProjectilesAndDoors();
            // The step that ends the flight records a 0. A range of 5 gives START + 1 to START + 4
            // and then 0, five entries in all.
            cells.push_back(projectiles[0].cell);
        }
        return cells;
    }

    // Skips the closing 0. A flight that ends on its first step has no other entry, so the answer
    // is then START, where it was spawned.
    static int16_t lastCell(const std::vector<int16_t>& cells) {
        int16_t at = START;
        for (int16_t c : cells)
            if (c != 0) at = c;
        return at;
    }
};

struct FlightCase {
    const char* name;
    int16_t type;
    uint8_t range;
    // Zero means that no item is carried, and the landing check is then skipped.
    int16_t item;
};
constexpr FlightCase FLIGHTS[] = {
    {"fire spell", 1, 5, 0},   {"spell 6", 6, 5, 0},   {"monster shot", 7, 6, 0},
    {"trap missile", 20, 4, 0}, {"thrown item", THROWN_ITEM, 7, 5},
};

TEST_F(ProjectileTest, EachKindFliesItsRangeLessOneAndEndsOnItsLastStep) {
    for (const FlightCase& f : FLIGHTS) {
        SCOPED_TRACE(f.name);
        SetUp();
        items[5].cell = CARRIED_CELL;
        ASSERT_TRUE(spawnProjectile(START, EAST, 1, f.range, f.type, f.item));
        const std::vector<int16_t> cells = fly();
        ASSERT_EQ(cells.size(), size_t(f.range));   // the last step ends it where it stands
        // The last step spends the range without moving: a range of 5 ends on START + 4.
        EXPECT_EQ(lastCell(cells), START + f.range - 1);
        EXPECT_EQ(impactBangTimer, 0);
        if (f.item) {
            EXPECT_EQ(items[5].cell, START + f.range - 1);
        }
    }
}

TEST_F(ProjectileTest, OnItsLastStepAMissileStillHitsAMonsterOnTheNextCell) {
    // One cell beyond where a range of 5 can carry the missile. Steps 1 to 4 bring it to START +
    // 4, and step 5 still strikes the next cell before the range ends the flight.
    placeMonster(1, START + 5, 1000);
    spawnProjectile(START, EAST, 1, 5, 1, 0);
    const std::vector<int16_t> cells = fly();
    EXPECT_EQ(cells.size(), 5u);
    EXPECT_LT(monsters[1].hitPoints, 1000);
    EXPECT_EQ(monsterHitTimer, 1);
}

struct StopCase {
    uint8_t value;
    bool stops;
};
// Only a fully closed door stops a flight. 130 and 135 are the closed values of the two kinds, and
// one stage further open, 131 or 136, already lets missiles through.
constexpr StopCase STOPS[] = {
    {cell::BARRIER, true},         {cell::DOOR1_CLOSED, true},  {cell::DOOR2_CLOSED, true},
    {cell::LOCKED_DOOR_A, true},   {cell::LOCKED_DOOR_B, true}, {cell::WALL, true},
    {160, true},                   {cell::STAIRS_UP, true},     {cell::STAIRS_DOWN, true},
    {255, true},                   {cell::FLOOR, false},        {cell::PIT, false},
    {cell::PLATE, false},          {cell::SCENE_OBJECT, false}, {131, false},
    {cell::DOOR1_OPEN, false},     {136, false},                {cell::DOOR2_OPEN, false},
    {149, false},                  {cell::ILLUSORY_WALL, false},
};

TEST_F(ProjectileTest, StopsInFrontOfWallsAndClosedDoorsAndFliesThroughTheRest) {
    for (const StopCase& s : STOPS) {
        for (bool withItem : {false, true}) {
            SCOPED_TRACE(testing::Message() << "value " << int(s.value) << (withItem ? " thrown" : " missile"));
            SetUp();
            // Three cells ahead, so a blocked flight ends on step 3, the last step on which a
            // missile still flashes. A range of 7 is long enough to pass the cell when it doesn't
            // block.
            levelMap[START + 3] = s.value;
            items[5].cell = CARRIED_CELL;
            spawnProjectile(START, EAST, 1, 7, withItem ? THROWN_ITEM : 2, withItem ? 5 : 0);
            const std::vector<int16_t> cells = fly();
            if (s.stops) {
                EXPECT_EQ(cells.size(), 3u);
                EXPECT_EQ(lastCell(cells), START + 2);
                EXPECT_EQ(impactBangTimer, withItem ? 0 : 3);   // the young missile's wall flash
                if (withItem) {
                    EXPECT_EQ(items[5].cell, START + 2);
                }
            } else {
                // Passing over a pit does not drop a thrown item either; only the cell where it
                // stops decides that.
                EXPECT_EQ(cells.size(), 7u);
                EXPECT_EQ(impactBangTimer, 0);
            }
        }
    }
}

TEST_F(ProjectileTest, AMissileEndingOnItsFourthStepOrLaterDoesNotFlash) {
    // One cell further than in the stop cases: steps 1 to 3 reach START + 3 and step 4 meets the
    // wall, too late for the flash. The range of 5 is not yet spent, so it is the wall that ends
    // the flight.
    levelMap[START + 4] = cell::WALL;
    spawnProjectile(START, EAST, 1, 5, 3, 0);
    EXPECT_EQ(fly().size(), 4u);
    EXPECT_EQ(impactBangTimer, 0);
}

TEST_F(ProjectileTest, AMissileIntoTheWallAheadEndsOnTheFirstStepWithTheFlash) {
    levelMap[START + 1] = cell::WALL;
    spawnProjectile(START, EAST, 1, 5, 1, 0);
    EXPECT_EQ(fly().size(), 1u);
    EXPECT_EQ(impactBangTimer, 3);
}

TEST_F(ProjectileTest, ARangeRunningOutInFrontOfTheIllusoryWallStillFlashes) {
    // This wall lets a missile through while it has range left. Here the range of 2 runs out on
    // START + 1 with the wall next, and that counts as an impact.
    levelMap[START + 2] = cell::ILLUSORY_WALL;
    spawnProjectile(START, EAST, 1, 2, 20, 0);
    EXPECT_EQ(fly().size(), 2u);
    EXPECT_EQ(impactBangTimer, 3);
}

TEST_F(ProjectileTest, NoDirectionOrTheMapsBorderEndsTheFlightWhereItIs) {
    // 7 names no direction, so there is no next cell and the first step ends the flight.
    spawnProjectile(START, 7, 1, 5, 1, 0);
    EXPECT_EQ(fly().size(), 1u);
    // Next to the top row a step north leaves the walkable cells.
    SetUp();
    spawnProjectile(cellAt(1, 5), 2, 1, 5, 1, 0);
    EXPECT_EQ(fly().size(), 1u);
}

struct DamageCase {
    int16_t type;
    ProjectileDamage onMonster, onParty;
};
// Each pair is a base and a span, and the damage is the base plus a roll below the span: type 1
// deals 20 to 39 to a monster and 10 to 29 to a member. Types without an entry of their own, such
// as 0 and -3, get the same numbers as a monster shot or a thrown item.
constexpr DamageCase DAMAGES[] = {
    {1, {20, 20}, {10, 20}},    {2, {40, 40}, {25, 40}},  {3, {60, 60}, {40, 60}},  {4, {80, 80}, {55, 80}},
    {5, {100, 100}, {80, 100}}, {6, {150, 300}, {150, 300}}, {7, {5, 15}, {0, 15}}, {THROWN_ITEM, {5, 15}, {0, 15}},
    {0, {5, 15}, {0, 15}},      {-3, {5, 15}, {0, 15}},
};

TEST_F(ProjectileTest, AMonsterHitTakesTheTypesDamageAndEveryMemberGainsExperience) {
    for (const DamageCase& d : DAMAGES) {
        SCOPED_TRACE(testing::Message() << "type " << d.type);
        SetUp();
        partyMembers[1].hitPoints = 0;   // the dead learn too
        // Far more than the largest possible damage, 150 + 299 = 449, so the monster survives each
        // type and the exact loss can be read.
        placeMonster(7, START + 1, 10000);
        spawnProjectile(START, EAST, 1, 5, d.type, 0);
        struct Rolls {
            int16_t damage;
            int32_t gain[3];
        };
        const Rolls expected = peekRolls([&] {
            Rolls r{};
            r.damage = int16_t(d.onMonster.base + randomBelow(d.onMonster.span));
            // One roll for the damage, then one for each member in order. The half is rounded
            // down: damage of 31 gives each member 15 plus 0 to 49.
            for (int32_t& g : r.gain) g = r.damage / 2 + randomBelow(50);
            return r;
        });
        updateProjectilesAndDoors();
        EXPECT_EQ(projectiles[0].cell, 0);
        EXPECT_EQ(lastDamageDealt, expected.damage);
        EXPECT_EQ(monsters[7].hitPoints, 10000 - expected.damage);
        EXPECT_EQ(monsterMap[START + 1], 7);
        EXPECT_EQ(monsterHitTimer, 1);
        EXPECT_EQ(impactBangTimer, 1);
        EXPECT_EQ(monsterKilled, 0);
        for (int m = 0; m < 3; ++m) EXPECT_EQ(partyMembers[m].experience, expected.gain[m]) << "member " << m;
    }
}

TEST_F(ProjectileTest, AHitThatLeavesExactlyNothingKillsTheMonster) {
    spawnProjectile(START, EAST, 1, 5, 1, 0);
    // The numbers are those of type 1 on a monster, so the monster placed next has exactly as many
    // hit points as the missile takes.
    const int16_t damage = peekRolls([] { return int16_t(20 + randomBelow(20)); });
    placeMonster(7, START + 1, damage);
    updateProjectilesAndDoors();
    EXPECT_EQ(monsters[7].hitPoints, 0);
    EXPECT_EQ(monsterMap[START + 1], 0);
    EXPECT_EQ(monsterKilled, 1);
    EXPECT_EQ(monsters[7].cell, START + 1);   // the record keeps its place
}

TEST_F(ProjectileTest, AShotReachingThePartyHurtsOneRandomMemberAndVanishes) {
    for (const DamageCase& d : DAMAGES) {
        SCOPED_TRACE(testing::Message() << "type " << d.type);
        SetUp();
        // Two steps west bring the shot to START + 1 and the third meets the party on START. Only
        // that third step rolls, so the peek waits until the first two are done.
        spawnProjectile(START + 3, WEST, 1, 6, d.type, 0);
        updateProjectilesAndDoors();
        updateProjectilesAndDoors();
        struct Rolls {
            uint8_t member;
            int16_t damage;
        };
        const Rolls expected = peekRolls([&] {
            // The member is drawn before the damage; the other order would give both values from
            // the wrong rolls.
            const uint8_t member = uint8_t(randomBelow(3));
            return Rolls{member, int16_t(d.onParty.base + randomBelow(d.onParty.span))};
        });
        updateProjectilesAndDoors();
        EXPECT_EQ(projectiles[0].cell, 0);
        EXPECT_EQ(targetMember, expected.member);
        EXPECT_EQ(lastDamageTaken, expected.damage);
        // Holds only while MEMBER_HIT_POINTS is at least the damage dealt, because a member's hit
        // points stop at zero.
        EXPECT_EQ(partyMembers[expected.member].hitPoints, MEMBER_HIT_POINTS - expected.damage);
        EXPECT_EQ(partyHitTimer, 1);
        EXPECT_EQ(partyBangTimer, 1);
    }
}

TEST_F(ProjectileTest, AMonsterShotAlsoHitsAMonsterInItsWay) {
    // Between the shot and the party, so the second step strikes the monster and the shot ends
    // there, even though its range would have reached START.
    placeMonster(9, START + 2, 1000);
    spawnProjectile(START + 4, WEST, 1, 6, 7, 0);
    fly();
    EXPECT_LT(monsters[9].hitPoints, 1000);
    EXPECT_EQ(partyHitTimer, 0);
    for (const PartyMember& m : partyMembers) EXPECT_EQ(m.hitPoints, MEMBER_HIT_POINTS);
}

struct LandingCase {
    const char* name;
    uint8_t level;
    uint8_t value;   // of the cell the item comes down on
    int16_t itemLevel;
    bool marked;     // cellHasItems
};
// An item stopping over a pit goes one level down, 3 to 2, and leaves no mark on the current
// level's cell. Level 0 has nothing below it, so there the pit acts as floor.
constexpr LandingCase LANDINGS[] = {
    {"floor", 3, cell::FLOOR, 3, true},
    {"pit", 3, cell::PIT, 2, false},
    {"pit on level 0 is floor", 0, cell::PIT, 0, true},
    {"hidden pit is floor", 3, cell::HIDDEN_PIT, 3, true},
    {"plate", 3, cell::PLATE, 3, true},
    {"plate on level 0", 0, cell::PLATE, 0, true},
};

TEST_F(ProjectileTest, AThrownItemComesDownByTheCellItStopsOver) {
    for (const LandingCase& l : LANDINGS) {
        SCOPED_TRACE(l.name);
        SetUp();
        currentLevel = l.level;
        levelMap[START + 2] = l.value;
        // The wall stops the throw right over the cell under test.
        levelMap[START + 3] = cell::WALL;
        items[5] = {l.level, CARRIED_CELL, 3, 0, 0, 0};
        spawnProjectile(START, EAST, 1, 7, THROWN_ITEM, 5);
        fly();
        EXPECT_EQ(projectiles[0].cell, 0);   // the slot is free before the plate's event
        EXPECT_EQ(items[5].cell, START + 2);
        EXPECT_EQ(items[5].level, l.itemLevel);
        EXPECT_EQ(cellHasItems[START + 2], l.marked ? 1 : 0);
    }
}

TEST_F(ProjectileTest, AThrownItemReachingThePartyHurtsAndComesDownOnItsCell) {
    for (const LandingCase& l : LANDINGS) {
        SCOPED_TRACE(l.name);
        SetUp();
        currentLevel = l.level;
        levelMap[START + 1] = l.value;
        items[5] = {l.level, CARRIED_CELL, 3, 0, 0, 0};
        spawnProjectile(START, EAST, 1, 7, THROWN_ITEM, 5);
        // Moved after the spawn, so the first step carries the item into the party. It then lands
        // on the party's own cell, unlike a hit on a monster, which leaves the item one cell
        // short.
        partyCell = START + 1;   // the party steps into its own throw
        updateProjectilesAndDoors();
        EXPECT_EQ(projectiles[0].cell, 0);
        EXPECT_EQ(partyHitTimer, 1);
        EXPECT_EQ(items[5].cell, START + 1);
        EXPECT_EQ(items[5].level, l.itemLevel);
        EXPECT_EQ(cellHasItems[START + 1], l.marked ? 1 : 0);
    }
}

TEST_F(ProjectileTest, AThrownItemThatHitsAMonsterDropsBeforeIt) {
    // Steps 1 to 3 reach START + 3 and step 4 strikes, so the item comes down there and not under
    // the monster.
    placeMonster(3, START + 4, 1000);
    spawnProjectile(START, EAST, 1, 7, THROWN_ITEM, 5);
    const std::vector<int16_t> cells = fly();
    EXPECT_EQ(cells.size(), 4u);
    EXPECT_EQ(items[5].cell, START + 3);
    EXPECT_EQ(cellHasItems[START + 3], 1);
    EXPECT_GE(lastDamageDealt, 5);
    EXPECT_LT(lastDamageDealt, 20);
}

TEST_F(ProjectileTest, OnlyTwelveSlotsFillAndAThirteenthSpawnChangesNothing) {
    for (int k = 0; k < PROJECTILE_SLOTS_USED; ++k) ASSERT_TRUE(spawnProjectile(START, EAST, 1, 5, 1, 0));
    EXPECT_FALSE(spawnProjectile(START, EAST, 1, 5, 1, 0));
    // The array is longer than the part that spawning may fill, and a refused spawn must not spill
    // into the rest.
    for (int k = PROJECTILE_SLOTS_USED; k < PROJECTILE_SLOTS; ++k) EXPECT_EQ(projectiles[k].cell, 0);
}

TEST_F(ProjectileTest, TwelveInFlightAllMoveInOneStep) {
    for (int k = 0; k < PROJECTILE_SLOTS_USED; ++k) spawnProjectile(START, EAST, 1, 5, 1, 0);
    updateProjectilesAndDoors();
    for (int k = 0; k < PROJECTILE_SLOTS_USED; ++k) {
        EXPECT_EQ(projectiles[k].cell, START + 1) << k;
        EXPECT_EQ(projectiles[k].age, 1) << k;
        // Each step takes one from the range and adds one to the age. Projectiles sharing a cell
        // don't strike or block each other.
        EXPECT_EQ(projectiles[k].range, 4) << k;
    }
}

}  // namespace
