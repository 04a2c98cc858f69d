// The frame loop pass by pass on the events' small level: which cell the tests of a
// counted step see and which the after-step checks see, what ends a pass early, a kill
// that puts the after-step checks off, and the upkeep of every 31st step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cell_events.h"
#include "events_fixture.h"
#include "frame_loop.h"
#include "input_dispatch.h"
#include "party_panel.h"
#include "view_cells.h"

namespace {

// A floor cell at the corridor's end whose value the test events toggle: 0 until an
// event ran, 7 after it ran once.
constexpr int16_t MARK = cellAt(CORRIDOR_ROW, CORRIDOR_LAST);
constexpr int16_t SECOND_MARK = cellAt(CORRIDOR_ROW, CORRIDOR_LAST - 1);
constexpr int16_t TWO_AHEAD = AHEAD + 1;
constexpr uint8_t EAST = 3, WEST = 1;

class FrameLoop : public EventTest {
protected:
    void SetUp() override {
        EventTest::SetUp();
        partyMoved = 0;
        computeViewCells();
    }

    // A fresh machine and level for the next case of a table.
    void restart() {
        TearDown();
        SetUp();
    }

    // One pass; the script answers what a screen of the pass waits for.
    static void pass(const std::string& script = "") {
        bool going = false;
        ASSERT_TRUE(runScripted(script, [&going] { going = runFramePass(); })) << "the pass did not end";
        ASSERT_TRUE(going);
    }
    // A step forward as the dispatch makes it, on the view of the pass it ends (the
    // place unchanged since), and the pass that counts it.
    static void stepForward(const std::string& script = "") {
        computeViewCells();
        performAction(ACTION_FORWARD);
        pass(script);
    }
    static void markOn(int k, int16_t cell, int16_t mark = MARK, int16_t level = EVENT_LEVEL) {
        setEvent(k, cell, EVENT_TOGGLE_CELL, {mark, 0, 7}, level);
    }
};

// Values 100, 10 and 12 fire when the party steps off the cell (the step is counted on
// the view of the frame before), not when it arrives.
TEST_F(FrameLoop, StepEventsFireWhenThePartyStepsOffTheirCell) {
    for (uint8_t v : {cell::STEP_EVENT_C, cell::STEP_EVENT_A, cell::STEP_EVENT_B}) {
        SCOPED_TRACE(int(v));
        restart();
        levelMap[AHEAD] = v;
        markOn(0, AHEAD);
        stepForward();
        EXPECT_EQ(partyCell, AHEAD);
        EXPECT_EQ(levelMap[MARK], 0) << "not on arrival";
        stepForward();
        EXPECT_EQ(partyCell, TWO_AHEAD);
        EXPECT_EQ(levelMap[MARK], 7) << "on stepping off";
        pass();
        EXPECT_EQ(levelMap[MARK], 7) << "once";
    }
}

// The stairs recompute the view at once: the counted step sees the cell reached.
TEST_F(FrameLoop, AStepEventReachedByTheStairsFiresAtOnce) {
    levelMap[AHEAD] = cell::STAIRS_DOWN;
    dungeonMaps[(EVENT_LEVEL - 1) * MAP_CELLS + AHEAD] = cell::STEP_EVENT_C;
    markOn(0, AHEAD, MARK, EVENT_LEVEL - 1);
    stepForward();
    EXPECT_EQ(currentLevel, EVENT_LEVEL - 1);
    EXPECT_EQ(partyCell, AHEAD);
    EXPECT_EQ(levelMap[MARK], 7);
}

TEST_F(FrameLoop, TheTurningCellReversesTheFacingAsThePartyStepsOff) {
    levelMap[AHEAD] = cell::TURNING;
    stepForward();
    EXPECT_EQ(partyFacing, EAST) << "not on arrival";
    stepForward();
    EXPECT_EQ(partyCell, TWO_AHEAD);
    EXPECT_EQ(partyFacing, WEST);
}

// The checks after the picture see the cell reached.
TEST_F(FrameLoop, TheAfterStepChecksOfTheCellReached) {
    struct Case {
        const char* name;
        uint8_t level;
        uint8_t value;         // of the cell stepped onto
        std::string script;    // for a speech screen
        std::vector<int> samples;
        int16_t mark;          // the toggled cell after the pass
        uint8_t valueAfter;
        uint8_t levelAfter;
    };
    const std::string CLICK = "at 300 click 100 100\n";
    const Case cases[] = {
        {"arrival event", EVENT_LEVEL, cell::ARRIVAL_EVENT, "", {}, 7, cell::ARRIVAL_EVENT, EVENT_LEVEL},
        {"plate: its sample, then its event", EVENT_LEVEL, cell::PLATE, "", {25}, 7, cell::PLATE, EVENT_LEVEL},
        {"poison trap stays", EVENT_LEVEL, cell::POISON_TRAP, CLICK, {32}, 0, cell::POISON_TRAP, EVENT_LEVEL},
        {"disease trap is used up", EVENT_LEVEL, cell::DISEASE_TRAP, CLICK, {32}, 0, cell::FLOOR, EVENT_LEVEL},
        {"pit on level 0: nothing", 0, cell::PIT, "", {}, 0, cell::PIT, 0},
        {"hidden pit on level 0: nothing", 0, cell::HIDDEN_PIT, "", {}, 0, cell::HIDDEN_PIT, 0},
        {"pit: the fall", EVENT_LEVEL, cell::PIT, "", {24}, 0, cell::FLOOR, EVENT_LEVEL - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        currentLevel = c.level;
        levelMap[AHEAD] = c.value;
        markOn(0, AHEAD, MARK, c.level);
        writeSoundFile("R14.REV", slotSampleLength(32));
        playedSlots();
        stepForward(c.script);
        EXPECT_EQ(partyCell, AHEAD);
        EXPECT_EQ(currentLevel, c.levelAfter);
        EXPECT_EQ(levelMap[MARK], c.mark);
        EXPECT_EQ(levelMap[AHEAD], c.valueAfter);
        EXPECT_EQ(playedSlots(), c.samples);
        int poisoned = 0, sick = 0;
        for (const PartyMember& m : partyMembers) poisoned += m.poison, sick += m.disease;
        EXPECT_EQ(poisoned, c.value == cell::POISON_TRAP ? 1 : 0);
        EXPECT_EQ(sick, c.value == cell::DISEASE_TRAP ? 1 : 0);
    }
}

// A scene object ahead runs its event and the pass ends: the party's own cell is not
// tested in that pass.
TEST_F(FrameLoop, ASceneObjectAheadRunsItsEventBeforeThePartysCell) {
    levelMap[AHEAD] = cell::ARRIVAL_EVENT;
    levelMap[TWO_AHEAD] = cell::SCENE_OBJECT;
    markOn(0, TWO_AHEAD);
    markOn(1, AHEAD, SECOND_MARK);
    stepForward();
    EXPECT_EQ(levelMap[MARK], 7);
    EXPECT_EQ(levelMap[SECOND_MARK], 0);
}

// A missile kills a monster in the pass that counts the step: the death is shown and the
// after-step checks wait for the next pass.
TEST_F(FrameLoop, AKillInThePassOfTheStepPutsTheAfterStepChecksOff) {
    levelMap[AHEAD] = cell::ARRIVAL_EVENT;
    markOn(0, AHEAD);
    monsters[5] = {EVENT_LEVEL, AHEAD + 3, 0, 1, 0, 0, 0, 0};
    monsterMap[AHEAD + 3] = 5;
    projectiles[0] = {int16_t(AHEAD + 2), EAST, 1, 5, 1, 0, 1, 0};
    projectileTick = projectileStepDivider;   // the projectiles move in this pass
    stepForward();
    EXPECT_EQ(monsterMap[AHEAD + 3], 0) << "killed";
    EXPECT_EQ(monsterKilled, 0) << "its death shown";
    EXPECT_EQ(levelMap[MARK], 0) << "the arrival event waits";
    pass();
    EXPECT_EQ(levelMap[MARK], 7);
    EXPECT_EQ(partyMoved, 0);
}

// A push refused by the wall in front marks no move: the party stands still and no step
// is counted in the frames that follow.
TEST_F(FrameLoop, ARefusedPushCountsNoSteps) {
    levelMap[AHEAD] = cell::ARRIVAL_EVENT;
    setEvent(0, AHEAD, EVENT_PUSH, {2});   // north, into the corridor's wall
    stepCounter = 5;
    projectileTick = 1;   // 2 when the after-step checks run
    stepForward();
    EXPECT_EQ(partyCell, AHEAD);
    EXPECT_EQ(stepCounter, 6);
    for (int k = 0; k < 40; ++k) pass();
    EXPECT_EQ(stepCounter, 6);
    EXPECT_EQ(partyCell, AHEAD);
}

// The 31st step is made in one pass and counted, with the upkeep, in the next.
TEST_F(FrameLoop, TheUpkeepRunsInThePassAfterTheThirtyFirstStep) {
    stepCounter = 30;
    for (PartyMember& m : partyMembers) m.food = 50, m.water = 50;
    performAction(ACTION_FORWARD);
    EXPECT_EQ(partyMembers[0].food, 50);
    pass();
    EXPECT_EQ(stepCounter, 0);
    for (const PartyMember& m : partyMembers) {
        EXPECT_EQ(m.food, 49);
        EXPECT_EQ(m.water, 48);
    }
}

TEST_F(FrameLoop, TheUpkeepOfOneMember) {
    struct Case {
        const char* name;
        uint8_t food, water;
        int16_t hitPoints, poison, disease;
        uint8_t foodAfter, waterAfter;
        int16_t hitPointsAfter, poisonAfter, diseaseAfter;
    };
    const Case cases[] = {
        {"fed and watered", 50, 50, 20, 0, 0, 49, 48, 20, 0, 0},
        {"water 2 drops to 0", 50, 2, 20, 0, 0, 49, 0, 20, 0, 0},
        {"water 1 counts as empty and never drops", 50, 1, 20, 0, 0, 49, 1, 18, 0, 0},
        {"water 1 and 1 hit point: nothing lost to thirst", 50, 1, 1, 0, 0, 49, 1, 1, 0, 0},
        {"no food costs a hit point", 0, 50, 20, 0, 0, 0, 48, 19, 0, 0},
        {"no food, 1 hit point: dead", 0, 50, 1, 0, 0, 0, 48, 0, 0, 0},
        {"neither, 2 hit points: hunger first, then thirst spares the last", 0, 0, 2, 0, 0, 0, 0, 1, 0, 0},
        {"poison rises and costs its new value", 50, 50, 20, 3, 0, 49, 48, 16, 4, 0},
        {"disease rises the same way", 50, 50, 20, 0, 2, 49, 48, 17, 0, 3},
        {"both", 50, 50, 20, 1, 1, 49, 48, 16, 2, 2},
        {"poison past the hit points: dead at 0", 50, 50, 3, 5, 0, 49, 48, 0, 6, 0},
        {"the dead take part", 10, 10, 0, 1, 0, 9, 8, 0, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PartyMember& m = partyMembers[1];
        m.food = c.food, m.water = c.water, m.hitPoints = c.hitPoints, m.poison = c.poison, m.disease = c.disease;
        m.magicEnergy = 10;
        m.faceX = 0;
        m.faceTimer = 4;
        runUpkeep();
        EXPECT_EQ(m.food, c.foodAfter);
        EXPECT_EQ(m.water, c.waterAfter);
        EXPECT_EQ(m.hitPoints, c.hitPointsAfter);
        EXPECT_EQ(m.poison, c.poisonAfter);
        EXPECT_EQ(m.disease, c.diseaseAfter);
        const bool dead = c.hitPointsAfter == 0;
        EXPECT_EQ(m.magicEnergy, dead ? 0 : 10);
        EXPECT_EQ(m.faceX, dead ? 32 * FACE_DEAD : 0);
        EXPECT_EQ(m.faceTimer, dead ? 0 : 4);
    }
}

}  // namespace
