// The fifteen spells: each cast with its cost and with one less, the status line and its
// bound, the missiles, heals and their caps, cures, food, resurrection of the dead only,
// the door spell's first door, the teleport's store, return and refusals, the magic sight
// that opens nothing for the world, and the strike's picture when its file is missing.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "cell_values.h"
#include "ems_page_layout.h"
#include "ems_slots.h"
#include "program_run.h"
#include "levels.h"
#include "means_fixture.h"
#include "spell_book.h"
#include "spells.h"
#include "view_cells.h"
#include "view_renderer.h"

namespace {

// A row of the map is 30 cells, and with the fixture's facing of 2 one step ahead is one row back,
// so each cell further ahead is 30 less.
constexpr int16_t AHEAD = PARTY_CELL - 30, TWO_AHEAD = PARTY_CELL - 60, THREE_AHEAD = PARTY_CELL - 90;
// Spells that wait for the player need a click to end. A right click also declines the teleport
// box, so with this default script a teleport neither stores nor returns.
const std::string ANY_RIGHT_CLICK = "at 300 rclick 150 150\n";

class SpellsTest : public MeansTest {
protected:
    void SetUp() override {
        MeansTest::SetUp();
        writeLevelPictures();
        std::memset(levelMap, cell::WALL, sizeof levelMap);
        // The party stands in a corridor with one cell behind it and three ahead, walled in on
        // both sides. The view cells are worked out from this map, so they are computed after it,
        // and tests that change the map afterwards compute them again.
        for (int16_t c : {int16_t(PARTY_CELL + 30), PARTY_CELL, AHEAD, TWO_AHEAD, THREE_AHEAD})
            levelMap[c] = cell::FLOOR;
        computeViewCells();
    }
    // Member 0 with `spell` ready and `energy` to spend.
    static void ready(uint8_t spell, int16_t energy, uint8_t member = 0) {
        PartyMember& m = partyMembers[member];
        // The whole list is cleared so that only entry 1 holds a spell. Entry 1 is used because a
        // selectedSpell of 0 means that nothing is ready.
        std::memset(m.spells, 0, sizeof m.spells);
        m.spells[1] = spell;
        m.selectedSpell = 1;
        m.magicEnergy = energy;
    }
    // Casts for member 0; the modal spells get the script's clicks.
    static bool cast(const std::string& script = ANY_RIGHT_CLICK, uint8_t member = 0,
                     std::map<std::string, Plane>* looks = nullptr) {
        return runScripted(script, [member] { castSpell(member); }, looks);
    }
    static int busyProjectiles() {
        int n = 0;
        // A projectile slot with cell 0 is free, so counting the nonzero cells counts the missiles
        // in flight.
        for (const Projectile& p : projectiles) n += p.cell != 0;
        return n;
    }
};

TEST_F(SpellsTest, EverySpellCostsItsEnergyAndRefusesWithOneLess) {
    for (uint8_t spell = 1; spell < SPELL_COUNT; ++spell) {
        SCOPED_TRACE(spellNames[spell]);
        // Missiles and door animations of the previous spell are still in their tables, as no
        // world time clears them here; left in place they would spoil the counts below.
        std::memset(projectiles, 0, sizeof projectiles);
        std::memset(doorAnimations, 0, sizeof doorAnimations);
        const int16_t cost = spellCosts[spell];
        // One less than the cost has to be refused before anything happens: the energy stays as it
        // was, no missile leaves, and the marker in the status line is replaced by the refusal.
        ready(spell, int16_t(cost - 1));
        std::strcpy(statusText, "VORHER");
        ASSERT_TRUE(cast());
        EXPECT_EQ(partyMembers[0].magicEnergy, cost - 1);
        EXPECT_EQ(status(), TOO_LITTLE_ENERGY);
        EXPECT_EQ(statusTextTimer, 40);
        EXPECT_EQ(busyProjectiles(), 0);

        ready(spell, cost);
        ASSERT_TRUE(cast());
        EXPECT_EQ(partyMembers[0].magicEnergy, 0) << "exactly the cost leaves 0";
        std::string expected = std::string("ARAN ZAUBERT ") + spellNames[spell];
        // The default right click declines the teleport, which the status line reports with NICHT.
        // The cost is taken all the same, so the check for 0 energy holds for this spell too.
        if (spell == SPELL_TELEPORT) expected += " NICHT";
        EXPECT_EQ(status(), expected);
        // The missile spells have the lowest numbers, up to SPELL_HAMMER_BALL, so this one
        // comparison separates the spells that leave exactly one projectile from those that leave
        // none.
        EXPECT_EQ(busyProjectiles(), spell <= SPELL_HAMMER_BALL ? 1 : 0);
    }
}

TEST_F(SpellsTest, NothingReadyOrANumberPastTheBookCastsNothing) {
    struct Case {
        const char* name;
        uint8_t selected, entry;
        const char* status;
        int16_t energyAfter;
    };
    // There are two stages. A selection of 0 or past the list is refused as nothing ready, even
    // though entry 1 holds the valid spell 3. A good selection whose entry is 0 or past the book
    // passes that stage, is announced as KEIN ZAUBER and costs nothing.
    const Case cases[] = {
        {"nothing ready", 0, 3, NO_SPELL_READY, 50},
        {"an index past the list", 16, 3, NO_SPELL_READY, 50},
        {"an entry past the book is no spell", 1, 99, "ARAN ZAUBERT KEIN ZAUBER", 50},
        {"an empty entry is no spell", 1, 0, "ARAN ZAUBERT KEIN ZAUBER", 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ready(c.entry, 50);
        // This has to follow ready(), which sets the selection to 1.
        partyMembers[0].selectedSpell = c.selected;
        ASSERT_TRUE(cast());
        EXPECT_EQ(status(), c.status);
        EXPECT_EQ(partyMembers[0].magicEnergy, c.energyAfter);
        EXPECT_EQ(busyProjectiles(), 0);
    }
}

TEST_F(SpellsTest, TheStatusLineTakesAtMostTwentyLettersOfTheName) {
    // The name fills its whole field without an end mark, so a copy that looked for the terminator
    // would run on into the fields after it. The expected line is 20 letters plus 28 for the rest,
    // 48 in all.
    std::memset(partyMembers[2].name, 'X', PARTY_NAME_SIZE);   // no terminator
    ready(SPELL_TELEPORT, 500, 2);
    ASSERT_TRUE(cast(ANY_RIGHT_CLICK, 2));
    EXPECT_EQ(status(), std::string(20, 'X') + " ZAUBERT TELEPORTATION NICHT");
    // The declined teleport still costs its 66, which leaves 434.
    EXPECT_EQ(partyMembers[2].magicEnergy, 500 - 66);
}

TEST_F(SpellsTest, MissilesLeaveFromThePartyTowardsItsFacing) {
    for (uint8_t spell = SPELL_POISON_BALL; spell <= SPELL_HAMMER_BALL; ++spell) {
        SCOPED_TRACE(spellNames[spell]);
        std::memset(projectiles, 0, sizeof projectiles);
        // Runs through the facings 1 to 4 as the spell number grows: a spell numbered 4 gives 1,
        // one numbered 5 gives 2. The direction is thereby checked against more than the fixture's
        // facing.
        partyFacing = uint8_t(1 + spell % 4);
        ready(spell, 200);
        ASSERT_TRUE(cast());
        // The missile starts in the party's own cell, not in the one ahead, and takes the first
        // slot because the table was just cleared.
        EXPECT_EQ(projectiles[0].cell, PARTY_CELL);
        EXPECT_EQ(projectiles[0].direction, partyFacing);
        EXPECT_EQ(projectiles[0].range, 5);
        EXPECT_EQ(projectiles[0].type, spell);
        EXPECT_EQ(projectiles[0].item, 0);
    }
}

TEST_F(SpellsTest, HealsRaiseTheLivingAlikeUpToTheirMaximum) {
    struct Case {
        uint8_t spell;
        int16_t low, high, step;
    };
    // The second heal comes in steps of 3, so its 30 to 45 is three times a number from 10 to 15,
    // the range of the first.
    for (const Case& c : {Case{SPELL_HEAL_WOUNDS, 10, 15, 1}, Case{SPELL_HEAL_INJURY, 30, 45, 3}}) {
        SCOPED_TRACE(spellNames[c.spell]);
        // The three members cover the three outcomes. Member 0 is low enough that even 10 + 45 =
        // 55 stays under 100, so the amount can be read from him; member 1 is dead; member 2 at 95
        // goes over the maximum with even the smallest heal of 10 and has to stop at 100.
        partyMembers[0].hitPoints = 10;
        partyMembers[1].hitPoints = 0;
        partyMembers[2].hitPoints = 95;
        for (PartyMember& m : partyMembers) m.faceTimer = 0;
        ready(c.spell, 200);
        ASSERT_TRUE(cast());
        const int16_t amount = int16_t(partyMembers[0].hitPoints - 10);
        EXPECT_GE(amount, c.low);
        EXPECT_LE(amount, c.high);
        EXPECT_EQ(amount % c.step, 0);
        EXPECT_EQ(partyMembers[1].hitPoints, 0) << "the dead are skipped";
        EXPECT_EQ(partyMembers[1].faceTimer, 0);
        EXPECT_EQ(partyMembers[2].hitPoints, 100) << "never above the maximum";
        EXPECT_EQ(partyMembers[0].faceTimer, 50);
        EXPECT_EQ(face(2), FACE_HAPPY);
    }
}

TEST_F(SpellsTest, CuresAndFoodActOnTheirMembers) {
    struct Case {
        uint8_t spell;
        bool poison;   // else disease
    };
    for (const Case& c : {Case{SPELL_CURE_POISON, true}, Case{SPELL_CURE_DISEASE, false}}) {
        SCOPED_TRACE(spellNames[c.spell]);
        for (PartyMember& m : partyMembers) {
            // Both afflictions are set so that the one the spell does not treat can be seen to
            // stay at 4.
            m.poison = m.disease = 4;
            m.faceTimer = 0;
        }
        partyMembers[1].hitPoints = 0;
        partyMembers[2].poison = partyMembers[2].disease = 0;
        ready(c.spell, 200);
        ASSERT_TRUE(cast());
        const PartyMember& sick = partyMembers[0];
        EXPECT_EQ(c.poison ? sick.poison : sick.disease, 0);
        EXPECT_EQ(c.poison ? sick.disease : sick.poison, 4) << "the other affliction stays";
        EXPECT_EQ(sick.faceTimer, 50);
        EXPECT_EQ(c.poison ? partyMembers[1].poison : partyMembers[1].disease, 4) << "not the dead";
        EXPECT_EQ(partyMembers[2].faceTimer, 0) << "the healthy get no happy face";
        // The loop does not restore hit points. Without this, member 1 would still be dead in the
        // food part below, where only member 2 is meant to be.
        partyMembers[1].hitPoints = 100;
    }

    for (PartyMember& m : partyMembers) m.food = 3;
    // Unlike the cures, the food spell does not ask who is alive: the dead member's food goes from
    // 3 to 100 as well, and his face changes with the others'.
    partyMembers[2].hitPoints = 0;
    ready(SPELL_FOOD, 200);
    ASSERT_TRUE(cast());
    for (const PartyMember& m : partyMembers) {
        EXPECT_EQ(m.food, 100);
        EXPECT_EQ(m.faceTimer, 50) << "the dead too";
    }
    EXPECT_EQ(face(2), FACE_HAPPY);
}

TEST_F(SpellsTest, ResurrectionRevivesOnlyTheDead) {
    partyMembers[1].hitPoints = 0;
    partyMembers[1].magicEnergy = 0;
    partyMembers[2].hitPoints = 0;
    partyMembers[2].magicEnergy = 0;
    // The living member is below his maximum, so a spell that set or raised everyone's hit points
    // would show here.
    partyMembers[0].hitPoints = 77;
    ready(SPELL_RESURRECT, 300);
    ASSERT_TRUE(cast());
    EXPECT_EQ(partyMembers[0].hitPoints, 77);
    for (uint8_t m : {1, 2}) {
        EXPECT_EQ(partyMembers[m].hitPoints, 10) << int(m);
        EXPECT_EQ(partyMembers[m].magicEnergy, 0) << int(m);
        EXPECT_EQ(face(m), FACE_SERIOUS) << int(m);
    }
    EXPECT_EQ(worldTicks, 16) << "eight frames for each revived member";

    // The second cast finds nobody dead. It runs no frames but still takes the full 120, from 300
    // to 180, so the cost does not depend on there being anyone to revive.
    worldTicks = 0;
    ready(SPELL_RESURRECT, 300);
    ASSERT_TRUE(cast());
    EXPECT_EQ(worldTicks, 0) << "nobody dead: nothing but the cost";
    EXPECT_EQ(partyMembers[0].magicEnergy, 180);
}

TEST_F(SpellsTest, TheDoorSpellMovesOnlyTheFirstDoorAhead) {
    struct Case {
        const char* name;
        uint8_t ahead, two, three;
        int16_t cell;   // 0: no animation
        int16_t mode, kind;
    };
    // The spell looks at the three cells ahead in order and takes the first that holds a fully
    // open or fully closed door; mode 1 opens it and mode 2 closes it. A moving door is passed
    // over and does not block the search: with 131 ahead, the closed door three cells ahead is the
    // one that moves.
    const Case cases[] = {
        {"a closed door ahead opens", cell::DOOR1_CLOSED, cell::FLOOR, cell::FLOOR, AHEAD, 1, 1},
        {"the open door ahead closes, the closed one behind stays", cell::DOOR1_OPEN, cell::DOOR1_CLOSED,
         cell::FLOOR, AHEAD, 2, 1},
        {"a second kind's door two ahead", cell::FLOOR, cell::DOOR2_CLOSED, cell::FLOOR, TWO_AHEAD, 1, 2},
        {"a second kind's open door three ahead", cell::FLOOR, cell::FLOOR, cell::DOOR2_OPEN, THREE_AHEAD, 2, 2},
        {"a moving door does not count", 131, cell::FLOOR, cell::DOOR1_CLOSED, THREE_AHEAD, 1, 1},
        {"locked doors do not count", 140, 141, cell::FLOOR, 0, 0, 0},
        {"no door", cell::FLOOR, cell::FLOOR, cell::FLOOR, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::memset(doorAnimations, 0, sizeof doorAnimations);
        levelMap[AHEAD] = c.ahead;
        levelMap[TWO_AHEAD] = c.two;
        levelMap[THREE_AHEAD] = c.three;
        // The view cells still describe the previous case's map until they are computed again.
        computeViewCells();
        ready(SPELL_MOVE_DOOR, 40);
        ASSERT_TRUE(cast());
        // The spell costs 33, so 40 leaves 7 in every case, including those without a door to
        // move.
        EXPECT_EQ(partyMembers[0].magicEnergy, 7) << "spent even when nothing moves";
        EXPECT_EQ(doorAnimations[0].cell, c.cell);
        EXPECT_EQ(doorAnimations[0].mode, c.mode);
        EXPECT_EQ(doorAnimations[0].doorKind, c.kind);
        // An empty second slot shows that the search stops at the first door found.
        EXPECT_EQ(doorAnimations[1].cell, 0);
    }
}

class TeleportTest : public SpellsTest {
protected:
    void SetUp() override {
        SpellsTest::SetUp();
        writeCodedRect("RBOX7.QXB", Picture(60), 208, 120);
        // The two scene slots get different numbers so that the store and return test can tell
        // them apart and see each go back to its own slot.
        sceneSlotPictures[0] = 4;
        sceneSlotPictures[1] = 6;
    }
    static void moveTo(uint8_t level, int16_t at) {
        // The level is changed first, since the view cells depend on both the new level's map and
        // the party's cell and are computed last.
        changeLevel(level);
        partyCell = at;
        computeViewCells();
    }
};

TEST_F(TeleportTest, StoreThenReturnFromElsewhere) {
    ready(SPELL_TELEPORT, 200);
    // The box stays open after a click that hits neither choice, so the first two clicks change
    // nothing and the third, at 50 50, stores the place.
    ASSERT_TRUE(cast("at 300 click 200 130\n+300 click 250 50\n+300 click 50 50\n"));   // two misses, then store
    const PartyMember& m = partyMembers[0];
    EXPECT_EQ(m.teleportCell, PARTY_CELL);
    EXPECT_EQ(m.teleportLevel, PARTY_LEVEL);
    EXPECT_EQ(m.teleportScenes[0], 4);
    EXPECT_EQ(m.teleportScenes[1], 6);
    EXPECT_EQ(status(), "ARAN ZAUBERT TELEPORTATION SETZEN");
    EXPECT_EQ(m.magicEnergy, 200 - 66);
    EXPECT_EQ(worldTicks, 0) << "the box waits without the world";

    // Walk off to another level and cell, then come back.
    std::memcpy(dungeonMaps + 7 * MAP_CELLS, levelMap, MAP_CELLS);
    // Level 7 was just given a copy of this map, so AHEAD is a floor cell there too and the party
    // stands in a valid place.
    moveTo(7, AHEAD);
    // Other scene pictures are set before the return, so finding 4 and 6 afterwards proves that
    // they came from the stored target.
    sceneSlotPictures[0] = sceneSlotPictures[1] = 9;
    // Exactly the cost, so the return leaves 0; storing and returning cost the same 66.
    ready(SPELL_TELEPORT, 66);
    ASSERT_TRUE(cast("at 300 click 150 50\n"));
    EXPECT_EQ(partyCell, PARTY_CELL);
    EXPECT_EQ(currentLevel, PARTY_LEVEL);
    EXPECT_EQ(sceneSlotPictures[0], 4);
    EXPECT_EQ(sceneSlotPictures[1], 6);
    EXPECT_EQ(partyMembers[0].magicEnergy, 0);
    EXPECT_EQ(worldTicks, 40) << "a burst of twenty frames on each side";
}

// A target that was never stored, or one off the walkable cells and levels, would put the
// party into a wall: the spell does nothing and costs nothing.
TEST_F(TeleportTest, ATargetOffTheMapIsRefusedAndCostsNothing) {
    struct Case {
        const char* name;
        int16_t cell;
        uint8_t level;
    };
    // A target is accepted from cell 31 to 898 and from level 0 to 15. These cases lie just
    // outside each bound or far beyond it, and a target that was never stored is refused by the
    // same check because its cell is 0.
    const Case cases[] = {
        {"never stored", 0, 0},       {"cell 30", 30, 2},   {"cell 899", 899, 2},
        {"a negative cell", -5, 2},   {"level 16", 200, 16}, {"level 255", 200, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        worldTicks = 0;
        partyMembers[1].teleportCell = c.cell;
        partyMembers[1].teleportLevel = c.level;
        ready(SPELL_TELEPORT, 100, 1);
        ASSERT_TRUE(cast("at 300 click 150 50\n", 1));
        EXPECT_EQ(partyCell, PARTY_CELL);
        EXPECT_EQ(currentLevel, PARTY_LEVEL);
        EXPECT_EQ(status(), NO_TELEPORT_TARGET);
        // A refused target differs from a declined box: here the 66 is not taken.
        EXPECT_EQ(partyMembers[1].magicEnergy, 100);
        EXPECT_EQ(worldTicks, 0) << "no burst";
    }
    // The outermost targets still allowed, which pin the limits from the inside. Each cast costs
    // 66 and leaves 34.
    for (const Case& c : {Case{"cell 31", 31, 0}, Case{"cell 898 of level 15", 898, 15}}) {
        SCOPED_TRACE(c.name);
        partyCell = PARTY_CELL;
        // The first of these jumps leaves the party on level 0, so it is brought home before the
        // next one.
        moveTo(PARTY_LEVEL, PARTY_CELL);
        partyMembers[1].teleportCell = c.cell;
        partyMembers[1].teleportLevel = c.level;
        ready(SPELL_TELEPORT, 100, 1);
        ASSERT_TRUE(cast("at 300 click 150 50\n", 1));
        EXPECT_EQ(partyCell, c.cell);
        EXPECT_EQ(currentLevel, c.level);
        EXPECT_EQ(partyMembers[1].magicEnergy, 34);
    }
}

class SightTest : public SpellsTest {
protected:
    static constexpr uint8_t WALL_TILE = 201, OPEN_TILE = 202, ILLUSION_TILE = 203, MONSTER_TILE = 204,
                             PARTY_TILE = 205;
    static constexpr int16_t SHOOTER = 4;
    void SetUp() override {
        SpellsTest::SetUp();
        // Paints the small 6 x 6 source tiles of the sight map, each in its own colour, along the
        // bottom rows of plane 2. One pixel read from the drawn map then tells which tile was
        // used.
        const struct {
            int16_t x;
            uint8_t colour;
        } tiles[] = {{173, WALL_TILE}, {179, OPEN_TILE}, {185, ILLUSION_TILE}, {191, MONSTER_TILE}, {17, PARTY_TILE}};
        for (const auto& t : tiles)
            for (int y = 194; y < 200; ++y) std::memset(bufferPlane(2) + y * SCREEN_WIDTH + t.x, t.colour, 6);
        // A wall ahead with a shooting monster behind it, which would fire at once.
        levelMap[AHEAD] = cell::WALL;
        levelMap[THREE_AHEAD] = cell::ILLUSORY_WALL;
        // The monster stands two cells ahead, out of sight behind the wall. The threshold of -1
        // and the cooldown of 0 below let it attack at the first chance, so a missing projectile
        // means that the spell held it back.
        monsters[SHOOTER] = {PARTY_LEVEL, TWO_AHEAD, 0, 50, 2, 0, 1, 0};
        monsterMap[TWO_AHEAD] = SHOOTER;
        monsterAttackThreshold = -1;
        monsterAttackCooldown = 0;
        computeViewCells();
    }
    // The tile of view slot 5 r + c on the sight map.
    static uint8_t tileAt(const Plane& plane, int slot) {
        // The map has five tiles of 6 pixels to a row, starting at 250, 30, and the 2 moves the
        // point inside the tile. Slot 7 is column 2 of row 1, read at 264, 38.
        return pixel(plane, 250 + 6 * (slot % 5) + 2, 30 + 6 * (slot / 5) + 2);
    }
};

// The view through the wall carries what a world tick draws over it.
TEST_F(SightTest, TheViewThroughTheWallShowsTheStatusLineTheBarAndTheCooldownCovers) {
    constexpr uint8_t COVER = 210;
    // Fills the 20 x 32 source picture of the cooldown cover with one colour that can be
    // recognised where it is drawn over a spell icon.
    for (int y = 59; y < 59 + 32; ++y) std::memset(bufferPlane(2) + y * SCREEN_WIDTH + 300, COVER, 20);
    inventory[0] = BREAD;
    partyMembers[1].cooldown = 5;
    std::map<std::string, Plane> looks;
    ready(SPELL_MAGIC_SIGHT, 12);
    // The snapshot is taken while the sight is open and waiting; the click 100 later ends it.
    ASSERT_TRUE(cast("at 300 snap map\n+100 click 100 100\n", 0, &looks));
    ASSERT_TRUE(looks.count("map"));
    const Plane& map = looks["map"];
    EXPECT_EQ(textOnRow(map, 126, 31), status());
    EXPECT_EQ(pixel(map, 24 + 5, 182 + 5), iconColour(items[BREAD].icon)) << "the inventory bar";
    EXPECT_EQ(pixel(map, partyPanelColumns.spellIconX[1] + 5, 144 + 5), COVER) << "member 1's cooldown cover";
    EXPECT_NE(pixel(map, partyPanelColumns.spellIconX[2] + 5, 144 + 5), COVER) << "none for member 2";
    // The cooldown drops by one for the whole sight, however long the player looks, because the
    // view is drawn once and no world ticks run while it waits.
    EXPECT_EQ(partyMembers[1].cooldown, 4) << "counted as a tick counts it";
}

TEST_F(SightTest, TheWallOpensOnlyForThePictureAndNothingBehindItActs) {
    std::map<std::string, Plane> looks;
    ready(SPELL_MAGIC_SIGHT, 12);
    ASSERT_TRUE(cast("at 300 snap map\n+100 click 100 100\n", 0, &looks));
    // The spell opens the wall in the map only while it draws, so both the map and the view cells
    // have to be back to a wall when it returns.
    EXPECT_EQ(levelMap[AHEAD], cell::WALL) << "the wall is back";
    EXPECT_EQ(viewValues[SLOT_AHEAD], cell::WALL);
    EXPECT_EQ(worldTicks, 0) << "no world tick while the wall is open";
    EXPECT_EQ(busyProjectiles(), 0) << "the monster behind the wall did not shoot";
    EXPECT_EQ(monsterMap[TWO_AHEAD], SHOOTER) << "nor walk";
    EXPECT_EQ(monsterAttackCooldown, 0);
    EXPECT_EQ(partyMembers[0].magicEnergy, 0);
    EXPECT_EQ(partyHitTimer, 0);

    ASSERT_TRUE(looks.count("map"));
    const Plane& map = looks["map"];
    // The view shows what lies behind the wall, but the small map is drawn from the restored cells
    // and still has the wall in front.
    EXPECT_EQ(tileAt(map, SLOT_AHEAD), WALL_TILE) << "the map shows the wall put back";
    EXPECT_EQ(tileAt(map, SLOT_TWO_AHEAD), MONSTER_TILE);
    EXPECT_EQ(tileAt(map, SLOT_THREE_AHEAD), ILLUSION_TILE);
    EXPECT_EQ(tileAt(map, SLOT_BEHIND), OPEN_TILE);
    EXPECT_EQ(tileAt(map, SLOT_LEFT), WALL_TILE);
    EXPECT_EQ(tileAt(map, SLOT_PARTY), PARTY_TILE);
    EXPECT_EQ(textOnRow(map, 134, 7), TIME_STANDS_STILL);

    // The same view with the wall really open lets the monster shoot: the setup would
    // show a sight that ran the world.
    levelMap[AHEAD] = cell::FLOOR;
    computeViewCells();
    // Drawing the view is enough to make the monster shoot, with no world tick at all. This is why
    // the spell has to hold the monsters back while it draws and cannot simply skip the ticks.
    drawDungeonView();
    EXPECT_EQ(busyProjectiles(), 1);
}

class StrikeTest : public SpellsTest {
protected:
    static void fillExplosionSlot(const std::vector<uint8_t>& bytes) {
        // The slot has to be mapped to physical page 0 before the copy, since the address below
        // reaches whichever page is mapped there.
        mapEmsPage(EXPLOSION_SLOT, 0);
        std::memcpy(memoryAt(FarPtr{physicalPageSegment(0), 0}), bytes.data(), bytes.size());
    }
};

// The strike's sprite page missing, EMS slot 9 keeps what was there before: a picture's
// raw pixels are no sprite table and draw nothing.
TEST_F(StrikeTest, AMissingSpritePageDrawsNothingButStillStrikes) {
    // A sprite table begins with 16-bit offsets, low byte first. Read that way, the three fills
    // give 0x0101 = 257, inside the page; 0, the table itself; and 0x4141 = 16705, past the 16384
    // bytes of an EMS page. None of them may be drawn as a sprite.
    const std::vector<std::vector<uint8_t>> stale = {
        std::vector<uint8_t>(EMS_SLOT_BYTES, 0x01),
        std::vector<uint8_t>(EMS_SLOT_BYTES, 0),  // a burst picture's empty corner
        std::vector<uint8_t>(EMS_SLOT_BYTES, 0x41),
    };
    for (size_t k = 0; k < stale.size(); ++k) {
        SCOPED_TRACE(k);
        fillExplosionSlot(stale[k]);
        // Hit points and ticks carry over from one fill to the next, so both start afresh for
        // each.
        for (PartyMember& m : partyMembers) m.hitPoints = 100;
        worldTicks = 0;
        ASSERT_TRUE(runScripted("", [] { playExplosion(EXPLOSION_STRIKE); }));
        EXPECT_EQ(worldTicks, 9);
        // The frames still run, and plane 5 holds only the colour the tick paints, so no stray
        // pixel was left over it.
        EXPECT_TRUE(filled(5, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, TICK_COLOUR)) << "nothing drawn over the tick";
        int16_t lost = 0;
        // The loss is summed over the party, so the check holds whichever member the strike hits.
        for (const PartyMember& m : partyMembers) lost = int16_t(lost + 100 - m.hitPoints);
        EXPECT_GE(lost, 25);
        EXPECT_LE(lost, 44);
    }
}

TEST_F(StrikeTest, TheSpritePageDrawsItsStrikeOnAMembersColumn) {
    std::vector<uint8_t> page(SPRITE_TABLE_SIZE + 3 * (2 + 4 * 4), 0);
    for (uint8_t s = 0; s < 3; ++s) {
        // Builds a page of three sprites: the offset table, then 18 bytes for each, which are two
        // size bytes of 4 and 16 pixels. The offsets are stored low byte first, and sprite 1
        // starts at SPRITE_TABLE_SIZE + 18. The pixel colours are 90, 91 and 92, so the last
        // sprite can be told from the others.
        const size_t start = SPRITE_TABLE_SIZE + s * 18;
        page[2 * s] = uint8_t(start);
        page[2 * s + 1] = uint8_t(start >> 8);
        page[start] = 4;
        page[start + 1] = 4;
        std::memset(page.data() + start + 2, 90 + s, 16);
    }
    writeBytes("REX3.PEM", page);
    ASSERT_TRUE(runScripted("", [] { playExplosion(EXPLOSION_STRIKE); }));
    // The struck member is not known beforehand, so all three columns, at x 42, 114 and 186, are
    // searched for the last sprite's colour; -1 stays if none has it.
    int column = -1;
    for (int m = 0; m < 3; ++m)
        if (pixel(5, 42 + 72 * m, 0) == 92) column = m;
    EXPECT_GE(column, 0) << "the last sprite lies on one member's column";
}

TEST_F(StrikeTest, OtherKindsDoNothing) {
    // The kinds 0 and 3 return without a single world tick, so an unknown kind costs no time.
    ASSERT_TRUE(runScripted("", [] {
        playExplosion(0);
        playExplosion(3);
    }));
    EXPECT_EQ(worldTicks, 0);
}

}  // namespace
