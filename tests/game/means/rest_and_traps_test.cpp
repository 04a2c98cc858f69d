// The rest and the traps: a rest until healed with the heal per interval on both kinds
// of processor, the fit party, the rest ended by a click, by a monster beside and by a
// hit, afflictions rising as a rest starts, the level check after; the poison trap that
// stays and the disease trap used up, each striking only the unafflicted, with the
// member's speech from R4.MES.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "cell_values.h"
#include "combat.h"
#include "death_burst.h"
#include "means_fixture.h"
#include "messages.h"
#include "mouse.h"
#include "mouse_driver.h"
#include "rest.h"
#include "traps.h"
#include "view_cells.h"
#include "world_tick.h"

namespace {

// What each tick of a rest saw: member 0's face; and a hit or a click that a test lets
// come at a chosen tick.
std::vector<int16_t> tickFaces;
// Both are tick numbers counted from 1, because watchRest compares them after adding its entry; 0
// therefore matches no tick and means that nothing is injected.
size_t hitAtTick = 0, pressAtTick = 0;

// Runs as the world tick observer. The face is pushed first, so tickFaces.size() is the number of
// the current tick: with hitAtTick at 4, the hit arrives during the fourth tick and that tick is
// still recorded.
void watchRest() {
    tickFaces.push_back(int16_t(partyMembers[0].faceX / 32));
    if (tickFaces.size() == hitAtTick) partyHitTimer = 1;
    if (tickFaces.size() == pressAtTick) mouseHostButton(MOUSE_LEFT, true);
}

class RestTest : public MeansTest {
protected:
    void SetUp() override {
        MeansTest::SetUp();
        writeLevelPictures();
        std::memset(levelMap, cell::WALL, sizeof levelMap);
        // A map row is 30 cells, so this leaves the party a corridor of three floor cells with
        // walls everywhere else. The cell behind has to be floor for the test that puts a monster
        // there.
        for (int16_t c : {int16_t(PARTY_CELL - 30), PARTY_CELL, int16_t(PARTY_CELL + 30)}) levelMap[c] = cell::FLOOR;
        computeViewCells();
        // tickFaces and the two tick numbers are globals that outlive a test, so they are reset
        // before the observer is set; otherwise ticks of an earlier test would be counted.
        tickFaces.clear();
        hitAtTick = pressAtTick = 0;
        setWorldTickObserver(watchRest);
        monsterAttackThreshold = 10000;   // no monster attacks unless a test wants one
    }
    // With the empty default script no input arrives, so the rest has to end by itself: by
    // healing, by a monster or by a hit.
    static bool rest(const std::string& script = "") { return runScripted(script, [] { restParty(); }); }
    static size_t ticks() { return tickFaces.size(); }
    // Ticks of the rest loop: those before the settle ticks, which show `settleFace`.
    static size_t ticksBefore(int16_t settleFace) {
        // If settleFace never shows, the result is the count of all ticks. With 15 asleep faces
        // followed by 28 happy ones, it is 15 for FACE_HAPPY and 43 for FACE_STARTLED.
        size_t k = 0;
        while (k < tickFaces.size() && tickFaces[k] != settleFace) ++k;
        return k;
    }
};

TEST_F(RestTest, TheLivingHealUntilFitAtTheirIntervalOnEitherProcessor) {
    struct Case {
        const char* name;
        int16_t cpu;
        int16_t hp, maxHp, mp, maxMp;
        size_t sleepTicks, settleTicks;
    };
    // The numbers fit a heal of a twentieth of the maximum, at least 1: 64 / 20 is 3, 99 / 20 is
    // 4, and 19 / 20 is raised from 0 to 1. In the first case 57 goes 60, 63, 64 and 90 goes 94,
    // 98, 99, both capped at the third heal. Heals come every 5 ticks, so that takes 15; the
    // second case needs two heals, 10 ticks; on the fast processor three heals take 3 * 23 = 69.
    const Case cases[] = {
        // 64 hit points heal 3 a time and 99 energy 4: 7 and 9 missing take three heals each.
        {"3 and 4 per heal", 0, 57, 64, 90, 99, 15, 28},
        {"a maximum of 19 heals 1", 0, 17, 19, 20, 20, 10, 28},
        {"the fast processor heals every 23rd tick", 9, 57, 64, 90, 99, 69, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tickFaces.clear();
        cpuType = c.cpu;
        // Member 1 is the hurt one while the observer records member 0, so the asleep faces also
        // show that a fit member lies down with the rest.
        PartyMember& m = partyMembers[1];
        m.hitPoints = c.hp;
        m.maxHitPoints = c.maxHp;
        m.magicEnergy = c.mp;
        m.maxMagicEnergy = c.maxMp;
        ASSERT_TRUE(rest());
        EXPECT_EQ(m.hitPoints, c.maxHp);
        EXPECT_EQ(m.magicEnergy, c.maxMp);
        EXPECT_EQ(ticksBefore(FACE_HAPPY), c.sleepTicks);
        EXPECT_EQ(ticks(), c.sleepTicks + c.settleTicks);
        EXPECT_EQ(tickFaces.front(), FACE_ASLEEP);
        EXPECT_EQ(face(0), FACE_NORMAL) << "up again";
    }
}

TEST_F(RestTest, AFitPartyOnlySettlesHappilyAndKeepsItsAfflictions) {
    // Being unwell does not count as unfit: with full hit points and energy no sleep tick runs,
    // and the afflictions keep their values because they rise only when a sleep begins.
    partyMembers[2].poison = 5;
    partyMembers[2].disease = 2;
    ASSERT_TRUE(rest());
    EXPECT_EQ(status(), WE_ARE_FIT);
    EXPECT_EQ(statusTextTimer, 20);
    EXPECT_EQ(ticks(), 28u);
    EXPECT_EQ(ticksBefore(FACE_HAPPY), 0u);
    EXPECT_EQ(partyMembers[2].poison, 5);
    EXPECT_EQ(partyMembers[2].disease, 2);
    EXPECT_EQ(partyMembers[2].faceTimer, 1) << "the unwell face shows next";
    EXPECT_EQ(partyMembers[0].faceTimer, 0);
}

TEST_F(RestTest, ADeadMemberMakesThePartyLieDownButIsNeitherHealedNorWoken) {
    partyMembers[2].hitPoints = 0;
    partyMembers[2].magicEnergy = 0;
    partyMembers[2].poison = 3;
    // A member's face is stored as a pixel column, 32 to a face, and face() divides it back, so
    // this reads as face 7.
    partyMembers[2].faceX = 7 * 32;
    partyMembers[1].poison = 3;
    partyMembers[0].disease = 6;
    ASSERT_TRUE(rest());
    // The dead member's missing hit points start the sleep but are not waited for, or the rest
    // could not end: he gets no heals.
    EXPECT_EQ(ticksBefore(FACE_HAPPY), 1u) << "the living are fit after one tick";
    EXPECT_EQ(partyMembers[2].hitPoints, 0);
    EXPECT_EQ(partyMembers[2].poison, 3) << "the dead's poison does not rise";
    EXPECT_EQ(face(2), FACE_DEAD);
    // One rest raises an affliction by exactly 1 however long it lasts, and 0 stays 0: poison goes
    // 3 to 4, disease 6 to 7.
    EXPECT_EQ(partyMembers[1].poison, 4) << "the living's does";
    EXPECT_EQ(partyMembers[1].disease, 0) << "only an affliction there rises";
    EXPECT_EQ(partyMembers[0].disease, 7);
    EXPECT_EQ(partyMembers[0].poison, 0);
    EXPECT_EQ(partyMembers[1].faceTimer, 1);
}

TEST_F(RestTest, WakingEndsTheRestWithStartledFaces) {
    struct Case {
        const char* name;
        size_t hitAt;        // 0: none
        bool monsterBehind;
        size_t sleepTicks;
    };
    const Case cases[] = {
        {"a monster behind", 0, true, 1},
        {"a hit at the fourth tick", 4, false, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tickFaces.clear();
        // Both cases share one fixture, so the hit timer and the monster map are cleared here; the
        // first case's monster would otherwise wake the party in the second one too.
        partyHitTimer = 0;
        hitAtTick = c.hitAt;
        std::memset(monsterMap, 0, sizeof monsterMap);
        if (c.monsterBehind) {
            // The monster's record and the map have to agree: record 6 holds the cell, and that
            // cell of monsterMap holds 6.
            monsters[6] = {PARTY_LEVEL, int16_t(PARTY_CELL + 30), 0, 50, 0, 0, 0, 0};
            monsterMap[PARTY_CELL + 30] = 6;
        }
        monsterSchedule[0] = 0;
        partyMembers[0].hitPoints = 1;
        // At 50 a heal, 1 of 1000 needs 20 heals, or 100 ticks, so a rest that ends after 1 or 4
        // ticks was ended by the waking.
        partyMembers[0].maxHitPoints = 1000;
        ASSERT_TRUE(rest());
        EXPECT_EQ(ticksBefore(FACE_STARTLED), c.sleepTicks);
        EXPECT_EQ(ticks(), c.sleepTicks + 28);
        EXPECT_LT(partyMembers[0].hitPoints, 1000);
        EXPECT_EQ(face(0), FACE_NORMAL);
    }
}

TEST_F(RestTest, AClickEndsTheRestAtOnceWithoutSettling) {
    partyMembers[0].hitPoints = 1;
    // The maximum is large so that healing cannot end the rest first. One heal is 30000 / 20 =
    // 1500 and comes at the fifth tick, which leaves 1501 when the click of the sixth tick stops
    // it.
    partyMembers[0].maxHitPoints = 30000;
    pressAtTick = 6;
    ASSERT_TRUE(rest());
    EXPECT_EQ(ticks(), 6u) << "no settle ticks";
    EXPECT_EQ(partyMembers[0].hitPoints, 1 + 1500) << "one heal in six ticks";
    EXPECT_EQ(face(0), FACE_NORMAL);
    for (int16_t f : tickFaces) EXPECT_EQ(f, FACE_ASLEEP);
}

TEST_F(RestTest, TheButtonOfTheRestClickDoesNotEndIt) {
    partyMembers[0].hitPoints = 95;
    // The button is already down when the rest begins and is released while it runs. If a held
    // button counted as a click, the rest would stop before the first heal of 5 and leave 95.
    holdButtonBefore(200, 150, MOUSE_LEFT);
    ASSERT_TRUE(rest("at 200 release left\n"));
    EXPECT_EQ(partyMembers[0].hitPoints, 100) << "slept until fit";
}

TEST_F(RestTest, ExperienceTurnsIntoLevelsAfterTheRest) {
    partyMembers[1].experience = 100000;
    partyMembers[2].hitPoints = 0;
    partyMembers[2].experience = 100000;
    ASSERT_TRUE(rest());
    // Member 0 has no added experience and is the control: he stays at level 1, so the level check
    // does not raise everyone.
    EXPECT_EQ(partyMembers[1].level, 2);
    EXPECT_EQ(partyMembers[2].level, 2) << "the dead take part in the level check";
    EXPECT_EQ(status(), LEVEL_UP_TEXT);
    EXPECT_EQ(partyMembers[0].level, 1);
}

class TrapTest : public MeansTest {
protected:
    void SetUp() override {
        MeansTest::SetUp();
        writeLevelPictures();
        std::vector<std::string> records;
        // Each record's text carries its own index, so the line a trap shows tells which record
        // was read. The * and # frame a record in the file and do not appear in the shown text.
        for (int k = 0; k <= 38; ++k) records.push_back("*SATZ " + std::to_string(k) + "#");
        writeMessageFile("R4.MES", records);
    }
    // Springs the trap; the speaker's line of the speech box, "" when none was shown.
    static std::string spring(uint8_t kind, uint8_t member) {
        // The marker shows whether the speech wrote this line: if the trap does not strike, it is
        // still there afterwards.
        std::strcpy(messageLines[1], "VORHER");
        std::map<std::string, Plane> looks;
        // The snapshot at 250 is taken while the box waits for the click at 300. A trap that says
        // nothing returns before that, no snapshot exists and the result is "". EXPECT is used
        // because a fatal ASSERT cannot stand in a function that returns a value.
        EXPECT_TRUE(runScripted("at 250 snap box\nat 300 click 100 100\n", [=] { springTrap(kind, member); }, &looks));
        return looks.count("box") ? textOnRow(looks["box"], 126, 31) : "";
    }
};

TEST_F(TrapTest, EachTrapAfflictsOnlyTheUnafflictedAndSpeaks) {
    struct Case {
        const char* name;
        uint8_t kind;
        int16_t poison, disease;   // before
        int16_t hitPoints;
        bool strikes;
    };
    const Case cases[] = {
        {"poison on the healthy", TRAP_POISON, 0, 0, 100, true},
        {"poison on the diseased", TRAP_POISON, 0, 4, 100, true},
        {"poison on the poisoned", TRAP_POISON, 2, 0, 100, false},
        {"disease on the healthy", TRAP_DISEASE, 0, 0, 100, true},
        {"disease on the poisoned", TRAP_DISEASE, 3, 0, 100, true},
        {"disease on the diseased", TRAP_DISEASE, 0, 1, 100, false},
        {"poison on the dead", TRAP_POISON, 0, 0, 0, true},
        {"disease on the dead", TRAP_DISEASE, 0, 0, 0, true},
        {"no such trap", 3, 0, 0, 100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The kind that does not exist gets a poison trap cell too, only so that there is
        // something to find unchanged.
        const uint8_t trapCell = c.kind == TRAP_DISEASE ? cell::DISEASE_TRAP : cell::POISON_TRAP;
        levelMap[PARTY_CELL] = trapCell;
        PartyMember& m = partyMembers[1];
        m.poison = c.poison;
        m.disease = c.disease;
        m.hitPoints = c.hitPoints;
        m.faceTimer = 0;
        const std::string speaker = spring(c.kind, 1);
        const bool poisons = c.strikes && c.kind == TRAP_POISON, sickens = c.strikes && c.kind == TRAP_DISEASE;
        EXPECT_EQ(m.poison, poisons ? 1 : c.poison);
        EXPECT_EQ(m.disease, sickens ? 1 : c.disease);
        EXPECT_EQ(m.faceTimer, c.strikes ? 1 : 0);
        EXPECT_EQ(levelMap[PARTY_CELL], sickens ? cell::FLOOR : trapCell) << "only the disease trap is used up";
        if (!c.strikes) {
            EXPECT_EQ(speaker, "") << "no speech";
            EXPECT_STREQ(messageLines[1], "VORHER");
            continue;
        }
        EXPECT_EQ(speaker, "BELA sagt:");
        const std::string line = messageLines[1];
        if (poisons) {
            EXPECT_EQ(line, "SATZ 38");
        } else {
            // The disease speech is drawn at random from five records, so a single strike can only
            // be checked against the range 33 to 37; the next test checks that each of them
            // occurs.
            EXPECT_TRUE(line == "SATZ 33" || line == "SATZ 34" || line == "SATZ 35" || line == "SATZ 36" ||
                        line == "SATZ 37")
                << line;
        }
        EXPECT_EQ(partyMembers[0].poison + partyMembers[0].disease, 0) << "only the chosen member";
    }
}

TEST_F(TrapTest, TheDiseaseSpeechComesFromAllFiveRecordsAndTheNameIsBounded) {
    std::memset(partyMembers[0].name, 'Z', PARTY_NAME_SIZE);   // no terminator
    std::vector<bool> heard(39, false);
    // With five equally likely records, 40 draws miss one of them with a chance of about 5 *
    // 0.8^40, less than one in a thousand; the fixture also seeds the generator.
    for (int k = 0; k < 40; ++k) {
        // The last round left the member diseased, and a diseased member is not struck again, so
        // there would be no speech. The map needs no reset: springTrap goes by the kind it is
        // given, and this test puts no trap cell on the map.
        partyMembers[0].disease = 0;
        EXPECT_EQ(spring(TRAP_DISEASE, 0), std::string(20, 'Z') + " sagt:");
        // Skips the five characters of "SATZ " to reach the record's number.
        const int record = std::atoi(messageLines[1] + 5);
        ASSERT_GE(record, 33);
        ASSERT_LE(record, 37);
        heard[size_t(record)] = true;
    }
    for (int r = 33; r <= 37; ++r) EXPECT_TRUE(heard[size_t(r)]) << r;

    EXPECT_EQ(spring(TRAP_POISON, 3), "") << "no such member";
}

}  // namespace
