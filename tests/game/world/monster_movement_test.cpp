// Monster movement: the roll bands of a move, the cell values a monster may enter, the
// snapshot every move of a step reads with the map read again at source and target,
// the schedule's ticks, a walk around a corner to the party, and the side attack.
#include <gtest/gtest.h>

#include <set>

#include "monster_movement.h"
#include "projectiles.h"
#include "view_cells.h"
#include "view_monsters.h"
#include "world_fixture.h"

namespace {

constexpr uint8_t NORTH = 2;
constexpr int PARTY_ROW = 20, PARTY_COLUMN = 15;
constexpr int16_t PARTY = cellAt(PARTY_ROW, PARTY_COLUMN);

class MonsterMoveTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        partyCell = PARTY;
        partyFacing = NORTH;
    }

    // An open room of floor around the party.
    static void openRoom() {
        for (int r = 10; r <= 27; ++r) carveRow(r, 8, 22);
    }

    static int16_t cellOf(int slot) { return int16_t(PARTY + viewDelta(NORTH, slot)); }

    static void placeInSlot(int16_t k, int slot) { placeMonster(k, cellOf(slot)); }

    // Where monster k stands on the map, -1 when nowhere; fails when it stands twice.
    static int16_t whereIs(int16_t k) {
        int16_t at = -1;
        for (int16_t c = 0; c < int16_t(MAP_CELLS); ++c) {
            if (monsterMap[c] != k) continue;
            EXPECT_EQ(at, -1) << "monster " << k << " on two cells";
            at = c;
        }
        return at;
    }
};

// Targets a, b, c are slots 7, 12, 17 of an open room; a monster stands in slot 2.
struct RollCase {
    const char* name;
    int16_t rollLo, rollHi;
    bool blocked[3];
    int expectedSlot;   // 2: no move
};
constexpr RollCase ROLLS[] = {
    {"low roll takes the first", 0, 500, {false, false, false}, 7},
    {"low roll passes a blocked first", 0, 500, {true, false, false}, 12},
    {"low roll tries all three", 0, 500, {true, true, false}, 17},
    {"low roll, all blocked", 0, 500, {true, true, true}, 2},
    {"middle roll takes the first", 501, 920, {false, false, false}, 7},
    {"middle roll skips the second", 501, 920, {true, false, false}, 17},
    {"middle roll never the second", 501, 920, {true, false, true}, 2},
    {"high roll takes the second", 921, 999, {false, false, false}, 12},
    {"high roll passes to the third", 921, 999, {false, true, false}, 17},
    {"high roll never the first", 921, 999, {false, true, true}, 2},
};

TEST_F(MonsterMoveTest, TheRollChoosesTheCandidatesInTheirOrder) {
    for (const RollCase& r : ROLLS) {
        for (bool byMonster : {false, true}) {
            SCOPED_TRACE(testing::Message() << r.name << (byMonster ? ", blocked by monsters" : ", blocked by walls"));
            SetUp();
            openRoom();
            const int targets[3] = {7, 12, 17};
            for (int t = 0; t < 3; ++t) {
                if (!r.blocked[t]) continue;
                if (byMonster)
                    placeInSlot(int16_t(20 + t), targets[t]);
                else
                    levelMap[cellOf(targets[t])] = cell::WALL;
            }
            placeInSlot(1, 2);
            computeViewCells();
            seedMoveRoll(r.rollLo, r.rollHi);
            moveMonsterInView(2, 7, 12, 17);
            EXPECT_EQ(whereIs(1), cellOf(r.expectedSlot));
        }
    }
}

struct ValueCase {
    uint8_t value;
    bool enters;
};
constexpr ValueCase VALUES[] = {
    {cell::FLOOR, true},       {98, true},               {cell::TURNING, true},   {cell::PLATE, true},
    {cell::DOOR1_OPEN, true},  {cell::DOOR2_OPEN, true}, {cell::OBJECT, true},    {cell::MONSTER_LIMIT, false},
    {cell::STEP_EVENT_C, false}, {cell::HIDDEN_PIT, false}, {cell::PIT, false},   {cell::DOOR1_CLOSED, false},
    {133, false},              {cell::DOOR2_CLOSED, false}, {cell::WALL, false},  {cell::ILLUSORY_WALL, false},
    {cell::STAIRS_DOWN, false},
};

TEST_F(MonsterMoveTest, AMonsterEntersOnlyWhatTheMonsterCellTestAllows) {
    for (const ValueCase& v : VALUES) {
        SCOPED_TRACE(testing::Message() << "value " << int(v.value));
        SetUp();
        openRoom();
        levelMap[cellOf(12)] = v.value;
        placeInSlot(1, 7);
        computeViewCells();
        moveMonsterInView(7, 12, 12, 12);
        EXPECT_EQ(whereIs(1), cellOf(v.enters ? 12 : 7));
    }
}

TEST_F(MonsterMoveTest, AMonsterKilledSinceTheSnapshotIsNotMovedBack) {
    openRoom();
    placeInSlot(1, 12);
    computeViewCells();
    monsterMap[cellOf(12)] = 0;   // a missile killed it after the view was taken
    moveMonsterInView(12, 17, 17, 17);
    EXPECT_EQ(whereIs(1), -1);
    EXPECT_EQ(monsterMap[cellOf(17)], 0);
}

// The frame loop's order: the view is taken, a missile kills the monster two ahead, then
// the centre list runs on the snapshot that still shows it.
TEST_F(MonsterMoveTest, AMonsterShotDeadAfterTheViewIsNotBroughtBackByTheSchedule) {
    openRoom();
    placeMonster(1, cellOf(12), 1);
    monsterTick = 29;
    computeViewCells();
    spawnProjectile(cellOf(17), NORTH, 1, 5, 1, 0);
    updateProjectilesAndDoors();
    ASSERT_EQ(monsterKilled, 1);
    for (uint32_t seed = 1; seed <= 20; ++seed) {   // whatever the rolls
        dosSrand(seed);
        monsterTick = 29;
        stepMonsterSchedule(SIDE_ATTACK_SPAN_FRAME_LOOP);
        EXPECT_EQ(whereIs(1), -1) << "seed " << seed;
    }
}

TEST_F(MonsterMoveTest, TwoMoversOfOneStepNeverShareTheirTarget) {
    openRoom();
    placeInSlot(1, 36);
    placeInSlot(2, 38);
    computeViewCells();
    moveMonsterInView(36, 37, 37, 37);
    moveMonsterInView(38, 37, 37, 37);
    EXPECT_EQ(whereIs(1), cellOf(37));
    EXPECT_EQ(whereIs(2), cellOf(38));
}

TEST_F(MonsterMoveTest, ASlotEmptiedEarlierInTheStepStillCountsAsTaken) {
    openRoom();
    placeInSlot(1, 12);
    placeInSlot(2, 7);
    computeViewCells();
    moveMonsterInView(12, 17, 17, 17);
    moveMonsterInView(7, 12, 12, 12);
    EXPECT_EQ(whereIs(1), cellOf(17));
    EXPECT_EQ(whereIs(2), cellOf(7));
}

TEST_F(MonsterMoveTest, EveryMoveArmsTheCentreCooldownWhenItIsIdle) {
    openRoom();
    computeViewCells();
    moveMonsterInView(12, 17, 17, 17);   // nobody there
    EXPECT_EQ(monsterAttackCooldown, 2);
    monsterAttackCooldown = 9;
    moveMonsterInView(12, 17, 17, 17);
    EXPECT_EQ(monsterAttackCooldown, 9);
}

// The first move of each list, from a slot whose targets are all free in an open room.
struct ScheduleCase {
    const char* list;
    int from;
    int tick;   // the step of the cycle at which it runs
};
constexpr ScheduleCase SCHEDULE[] = {
    {"left outer", 15, 10}, {"right outer", 19, 20}, {"centre", 12, 30},     {"left inner", 16, 40},
    {"right inner", 18, 50}, {"rear outer", 35, 60}, {"rear inner", 36, 60}, {"rear centre", 37, 60},
};

TEST_F(MonsterMoveTest, EachListRunsAtItsTickOfTheSchedule) {
    for (const ScheduleCase& s : SCHEDULE) {
        SCOPED_TRACE(s.list);
        SetUp();
        openRoom();
        placeInSlot(1, s.from);
        int movedAt = 0;
        for (int step = 1; step <= 71 && movedAt == 0; ++step) {
            computeViewCells();
            stepMonsterSchedule(SIDE_ATTACK_SPAN_FRAME_LOOP);
            if (whereIs(1) != cellOf(s.from)) movedAt = step;
        }
        EXPECT_EQ(movedAt, s.tick);
    }
}

TEST_F(MonsterMoveTest, TheAnimationStepsComeAtFifteenThirtyFiveAndTheCycleEnd) {
    for (bool fast : {false, true}) {
        SCOPED_TRACE(fast ? "doubled schedule" : "normal schedule");
        SetUp();
        if (fast)
            for (int16_t& entry : monsterSchedule) entry = int16_t(entry * 2);
        monsters[499].frame = 2;
        monsters[7].frame = -1;   // above 2 without sign
        std::vector<int> changes;
        int16_t frame = monsters[499].frame;
        const int cycle = fast ? 141 : 71;
        for (int step = 1; step <= 2 * cycle; ++step) {
            stepMonsterSchedule(SIDE_ATTACK_SPAN_FRAME_LOOP);
            if (monsters[499].frame != frame) changes.push_back(step);
            frame = monsters[499].frame;
        }
        const int k = fast ? 2 : 1;
        const std::vector<int> expected = {15 * k, 35 * k, cycle, cycle + 15 * k, cycle + 35 * k, 2 * cycle};
        EXPECT_EQ(changes, expected);
        EXPECT_EQ(monsters[499].frame, 2);   // six steps of 0, 1, 2 from 2
        EXPECT_EQ(monsters[7].frame, 2);     // -1 became 0 at the first step
        EXPECT_EQ(monsterTick, 0);
    }
}

// An L-shaped corridor: the monster starts two to the left three ahead, must turn into
// the party's column and come down it; the cells beside the way hold values a monster
// may not enter, the way itself values it may.
TEST_F(MonsterMoveTest, AMonsterWalksAroundACornerToThePartyAndRefusesCellsOnTheWay) {
    const int way[] = {5, 6, 7, 12, 17};
    const uint8_t wayValues[] = {cell::FLOOR, cell::PLATE, cell::DOOR1_OPEN, cell::TURNING, cell::FLOOR};
    for (int k = 0; k < 5; ++k) levelMap[cellOf(way[k])] = wayValues[k];
    levelMap[PARTY] = cell::FLOOR;
    const int refusedSlots[] = {0, 1, 10, 11, 2, 8, 13, 16, 18};
    const uint8_t refusedValues[] = {cell::STEP_EVENT_C, cell::PIT, cell::HIDDEN_PIT, cell::DOOR1_CLOSED,
                                     cell::MONSTER_LIMIT, cell::DOOR2_CLOSED, 133, cell::WALL, cell::ILLUSORY_WALL};
    for (int k = 0; k < 9; ++k) levelMap[cellOf(refusedSlots[k])] = refusedValues[k];
    placeInSlot(1, 5);
    std::set<int16_t> visited;
    int steps = 0;
    for (; steps < 5000 && whereIs(1) != cellOf(17); ++steps) {
        computeViewCells();
        stepMonsterSchedule(SIDE_ATTACK_SPAN_FRAME_LOOP);
        const int16_t at = whereIs(1);
        ASSERT_GE(at, 0);
        ASSERT_TRUE(monsterMayEnterValue(levelMap[at])) << "stands on value " << int(levelMap[at]);
        visited.insert(at);
    }
    ASSERT_EQ(whereIs(1), cellOf(17));
    EXPECT_TRUE(visited.count(cellOf(7)) && visited.count(cellOf(12)));   // it came round the corner
    for (int step = 0; step < 300; ++step) {   // next to the party it stays
        computeViewCells();
        stepMonsterSchedule(SIDE_ATTACK_SPAN_FRAME_LOOP);
    }
    EXPECT_EQ(whereIs(1), cellOf(17));
    for (const PartyMember& m : partyMembers) EXPECT_EQ(m.hitPoints, MEMBER_HIT_POINTS);   // ahead is the view's
}

struct SideCase {
    const char* name;
    std::vector<int> slots;
    std::vector<int> killed;   // by a missile or a trap after the view was taken
    int target;                // -1: no attack
};
const SideCase SIDES[] = {
    {"left", {SLOT_LEFT}, {}, 0},
    {"behind", {SLOT_BEHIND}, {}, 1},
    {"right", {SLOT_RIGHT}, {}, 2},
    {"left and behind", {SLOT_LEFT, SLOT_BEHIND}, {}, 1},
    {"left and right", {SLOT_LEFT, SLOT_RIGHT}, {}, 2},
    {"all three", {SLOT_LEFT, SLOT_BEHIND, SLOT_RIGHT}, {}, 2},
    {"ahead only", {SLOT_AHEAD}, {}, -1},
    {"two to the left", {20}, {}, -1},
    {"left, killed since the view", {SLOT_LEFT}, {SLOT_LEFT}, -1},
    {"left and right, the right killed", {SLOT_LEFT, SLOT_RIGHT}, {SLOT_RIGHT}, 0},
    {"all three, behind and right killed", {SLOT_LEFT, SLOT_BEHIND, SLOT_RIGHT}, {SLOT_BEHIND, SLOT_RIGHT}, 0},
};

TEST_F(MonsterMoveTest, TheSideAttackStrikesTheMemberOfTheLastSideHeld) {
    for (int16_t span : {SIDE_ATTACK_SPAN_FRAME_LOOP, SIDE_ATTACK_SPAN_WORLD_TICK}) {
        for (const SideCase& s : SIDES) {
            SCOPED_TRACE(testing::Message() << s.name << ", span " << span);
            SetUp();
            openRoom();
            for (size_t k = 0; k < s.slots.size(); ++k) placeInSlot(int16_t(10 + k), s.slots[k]);
            targetMember = 9;
            monsterTick = 44;
            computeViewCells();
            for (int slot : s.killed) {
                monsters[monsterMap[cellOf(slot)]].hitPoints = 0;
                monsterMap[cellOf(slot)] = 0;
            }
            const int16_t damage = peekRolls([&] { return int16_t(3 + randomBelow(span)); });
            stepMonsterSchedule(span);
            for (int m = 0; m < 3; ++m)
                EXPECT_EQ(partyMembers[m].hitPoints, MEMBER_HIT_POINTS - (m == s.target ? damage : 0)) << m;
            if (s.target < 0) {
                EXPECT_EQ(partyHitTimer, 0);
                EXPECT_EQ(targetMember, 9);
            } else {
                EXPECT_EQ(partyHitTimer, 1);
                EXPECT_EQ(targetMember, s.target);
                EXPECT_EQ(lastDamageTaken, damage);
                EXPECT_GE(damage, 3);
                EXPECT_LT(damage, 3 + span);
            }
        }
    }
}

// Three monsters beside and behind, as many cycles as the test runs: with the view
// counting the hit timer down, the party is hurt once per cycle, never twice in one hit
// timer, and not at all while the timer runs when the attack comes.
TEST_F(MonsterMoveTest, TheSideAttackHurtsOncePerHitTimer) {
    openRoom();
    placeInSlot(10, SLOT_LEFT);
    placeInSlot(11, SLOT_BEHIND);
    placeInSlot(12, SLOT_RIGHT);
    int hits = 0;
    int16_t total = 3 * MEMBER_HIT_POINTS;
    for (int step = 1; step <= 3 * 71; ++step) {
        computeViewCells();
        stepMonsterSchedule(SIDE_ATTACK_SPAN_FRAME_LOOP);
        drawViewOverlays();   // the view's count of the hit timer
        int16_t now = 0;
        for (const PartyMember& m : partyMembers) now = int16_t(now + m.hitPoints);
        if (now != total) ++hits;
        total = now;
    }
    EXPECT_EQ(hits, 3);
    // An attack that comes while the timer still runs does nothing.
    monsterTick = 44;
    partyHitTimer = 4;
    computeViewCells();
    stepMonsterSchedule(SIDE_ATTACK_SPAN_FRAME_LOOP);
    int16_t now = 0;
    for (const PartyMember& m : partyMembers) now = int16_t(now + m.hitPoints);
    EXPECT_EQ(now, total);
    EXPECT_EQ(partyHitTimer, 4);
}

}  // namespace
