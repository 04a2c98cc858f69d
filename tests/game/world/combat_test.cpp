// The party's side of combat: attack and defence from the hands and the worn items,
// the melee blow with a weapon and bare-handed, harm passed on past the dead, a member
// dying, and one level per call at each band of the level-up table.
#include <gtest/gtest.h>

#include <algorithm>

#include "combat.h"
#include "item_classes.h"
#include "party_panel.h"
#include "view_cells.h"
#include "world_fixture.h"

namespace {

// Puts a party in a short carved corridor with four carried items of known value, then compares
// the members' and monsters' records with worked-out numbers. A blow uses the attack stored in the
// member, so computeCombatValues has to run after equipment is set directly. Random results are
// checked by peeking: peekRolls works out the expected number from the rolls to come, and the call
// under test then draws the same ones, so nothing that rolls may come between the two. Several
// loops call SetUp again so that harm, deaths or experience from one case don't reach the next.
constexpr int16_t PARTY = cellAt(12, 12);
constexpr int16_t AHEAD = cellAt(11, 12);   // facing north
constexpr uint8_t SWORD = 20, SHIELD = 21, HELMET = 22, BREAD = 23;

class CombatTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        carveColumn(12, 8, 12);
        partyCell = PARTY;
        partyFacing = 2;
        // The last two fields are the item's class and its value, and the expected attacks and
        // defences below are built from these values.
        items[SWORD] = {0, CARRIED_CELL, 0, 0, ITEM_CLASS_WEAPON, 12};
        items[SHIELD] = {0, CARRIED_CELL, 0, 0, ITEM_CLASS_SHIELD, 5};
        items[HELMET] = {0, CARRIED_CELL, 0, 0, ITEM_CLASS_WEAR_0, 3};
        items[BREAD] = {0, CARRIED_CELL, 0, 0, ITEM_CLASS_FOOD, 40};
        // Taken once the party's cell and facing are set. The tests place their monsters later
        // without taking the view again, and the blows still find them.
        computeViewCells();
    }
};

struct ValuesCase {
    const char* name;
    uint8_t level;
    uint8_t hand2, hand3, worn0;
    int16_t attack, defence;
};
// Attack is level + 6, plus a weapon's value in either hand, plus 1 for another item held: level 2
// with sword and shield gives 2 + 6 + 12 + 1 = 21. Bread's 40 is not used. Defence adds shield and
// worn values, here 5 + 3 = 8; a shield in a worn slot adds no attack.
constexpr ValuesCase VALUES[] = {
    {"bare hands", 1, 0, 0, 0, 7, 0},
    {"sword", 1, SWORD, 0, 0, 19, 0},
    {"sword in the other hand, level 5", 5, 0, SWORD, 0, 23, 0},
    {"bread counts 1", 1, BREAD, 0, 0, 8, 0},
    {"sword and shield", 2, SWORD, SHIELD, HELMET, 21, 8},
    {"shield in a worn slot adds once", 1, 0, 0, SHIELD, 7, 5},
};

TEST_F(CombatTest, AttackAndDefenceComeFromLevelHandsAndWornItems) {
    for (const ValuesCase& v : VALUES) {
        SCOPED_TRACE(v.name);
        PartyMember& m = partyMembers[0];
        // Clears the slots the previous row filled, since this loop does not run SetUp between
        // rows.
        m = {};
        m.level = v.level;
        m.equipment[2] = v.hand2;
        m.equipment[3] = v.hand3;
        m.equipment[0] = v.worn0;
        computeCombatValues(0);
        EXPECT_EQ(m.attack, v.attack);
        EXPECT_EQ(m.defence, v.defence);
    }
}

TEST_F(CombatTest, AMeleeBlowDealsOneToAttackAndEarnsAsMuchExperience) {
    for (uint8_t weapon : {uint8_t(0), SWORD}) {
        SCOPED_TRACE(weapon ? "with a sword" : "bare-handed");
        SetUp();
        placeMonster(6, AHEAD, 500);
        partyMembers[1].equipment[2] = weapon;
        computeCombatValues(1);
        const int16_t attack = partyMembers[1].attack;
        ASSERT_EQ(attack, weapon ? 19 : 7);
        // The damage is 1 plus a roll below the attack, so a sword at level 1 deals 1 to 19 and
        // bare hands deal 1 to 7.
        const int16_t damage = peekRolls([&] { return int16_t(1 + randomBelow(attack)); });
        attackMonsterAhead(1);
        EXPECT_EQ(lastDamageDealt, damage);
        EXPECT_EQ(monsterHitTimer, 1);
        EXPECT_EQ(partyMembers[1].experience, damage);
        EXPECT_EQ(monsters[6].hitPoints, 500 - damage);
        EXPECT_EQ(monsterMap[AHEAD], 6);
        EXPECT_EQ(monsterKilled, 0);
    }
}

TEST_F(CombatTest, ABlowsDamageStaysWithinOneToAttackOverManyBlows) {
    // 400 blows of at most 19 take 7600 at most, so the monster outlives the loop and each blow
    // has a target.
    placeMonster(6, AHEAD, 30000);
    partyMembers[0].equipment[2] = SWORD;
    computeCombatValues(0);
    int16_t low = 100, high = 0;
    for (int k = 0; k < 400; ++k) {
        attackMonsterAhead(0);
        low = std::min(low, lastDamageDealt);
        high = std::max(high, lastDamageDealt);
    }
    EXPECT_EQ(low, 1);
    EXPECT_EQ(high, 19);
}

TEST_F(CombatTest, ABlowLeavingExactlyNothingKillsAndTheRecordKeepsItsPlace) {
    computeCombatValues(0);
    // The 7 is the bare-handed attack of a level 1 member. Giving the monster exactly the peeked
    // damage lands the blow on zero, the boundary between surviving and dying.
    const int16_t damage = peekRolls([] { return int16_t(1 + randomBelow(7)); });
    placeMonster(6, AHEAD, damage);
    attackMonsterAhead(0);
    EXPECT_EQ(monsters[6].hitPoints, 0);
    EXPECT_EQ(monsterMap[AHEAD], 0);
    EXPECT_EQ(monsterKilled, 1);
    // Death clears only the map entry; the monster's own record still names the cell and level
    // where it fell.
    EXPECT_EQ(monsters[6].cell, AHEAD);
    EXPECT_EQ(monsters[6].level, currentLevel);
}

TEST_F(CombatTest, ABlowAtNothingDoesNothingAtAll) {
    computeCombatValues(0);
    // Reseeding rewinds the generator to where this draw was made, so the draw after the blow
    // matches only if the blow took no number. It also relies on computeCombatValues not rolling.
    const int before = dosRand();
    dosSrand(WORLD_SEED);
    attackMonsterAhead(0);
    EXPECT_EQ(dosRand(), before);   // not even a roll
    EXPECT_EQ(partyMembers[0].experience, 0);
    EXPECT_EQ(monsterHitTimer, 0);
    EXPECT_EQ(lastDamageDealt, 0);
}

struct PassCase {
    const char* name;
    bool alive[3];
    uint8_t aimed, hit;
};
// The search goes upwards from the member aimed at and wraps after 2, so aiming at dead member 2
// with only 0 alive hits 0. With nobody alive it ends on the member named, who stays at zero.
constexpr PassCase PASSES[] = {
    {"on the living", {true, true, true}, 1, 1},
    {"past dead 1 to 2", {true, false, true}, 1, 2},
    {"past dead 2 round to 0", {true, false, false}, 2, 0},
    {"past dead 0 and 1 to 2", {false, false, true}, 0, 2},
    {"all dead, the one named", {false, false, false}, 1, 1},
};

TEST_F(CombatTest, HarmPassesFromDeadMembersToTheNextLivingOne) {
    for (const PassCase& p : PASSES) {
        SCOPED_TRACE(p.name);
        SetUp();
        for (int m = 0; m < 3; ++m) partyMembers[m].hitPoints = p.alive[m] ? 100 : 0;
        damagePartyMember(p.aimed, 10);
        for (int m = 0; m < 3; ++m) {
            const int16_t expected = p.alive[m] ? 100 : 0;
            if (m == p.hit && p.alive[m])
                EXPECT_EQ(partyMembers[m].hitPoints, 90) << m;
            else
                EXPECT_EQ(partyMembers[m].hitPoints, expected) << m;
        }
        EXPECT_EQ(partyMembers[p.hit].faceTimer, p.alive[p.hit] ? 30 : 0);
    }
}

TEST_F(CombatTest, AMemberBroughtToNothingDiesWithoutMagicAndWithTheDeadFace) {
    // Exactly enough, one too many and far too many: hit points stop at zero and never go
    // negative.
    for (int16_t amount : {int16_t(40), int16_t(41), int16_t(500)}) {
        SCOPED_TRACE(amount);
        SetUp();
        PartyMember& m = partyMembers[2];
        m.hitPoints = 40;
        m.magicEnergy = 33;
        damagePartyMember(2, amount);
        EXPECT_EQ(m.hitPoints, 0);
        EXPECT_EQ(m.magicEnergy, 0);
        EXPECT_EQ(m.faceTimer, 0);
        EXPECT_EQ(m.faceX, 32 * FACE_DEAD);
    }
    SetUp();
    PartyMember& m = partyMembers[2];
    damagePartyMember(2, 10);   // hurt, not dead
    EXPECT_EQ(m.hitPoints, MEMBER_HIT_POINTS - 10);
    EXPECT_EQ(m.faceTimer, 30);
    EXPECT_EQ(m.faceX, 32 * FACE_HURT);
}

TEST_F(CombatTest, EachBandRaisesOneLevelJustAboveItsThreshold) {
    for (int b = 0; b < LEVEL_UP_BANDS; ++b) {
        const LevelUpBand& band = LEVEL_UP_TABLE[b];
        SCOPED_TRACE(testing::Message() << "band " << b + 1);
        SetUp();
        PartyMember& m = partyMembers[1];
        // A band applies to members below its levelBelow, so this is the highest level it can
        // still raise.
        m.level = uint8_t(band.levelBelow - 1);
        m.experience = band.experienceAbove;
        EXPECT_EQ(checkLevelUp(1), 0);   // the threshold must be exceeded
        EXPECT_EQ(m.level, band.levelBelow - 1);
        m.experience = band.experienceAbove + 1;
        struct Gains {
            int16_t magic, hitPoints;
        };
        // Peeked after the refused call, right before the one that succeeds. The magic roll has to
        // come first, or the two gains would be computed from each other's numbers.
        const Gains g = peekRolls([&] {
            const int16_t magic = randomBelow(band.magicSpan);   // drawn first
            return Gains{magic, randomBelow(band.hitPointSpan)};
        });
        EXPECT_EQ(checkLevelUp(1), 1);
        EXPECT_EQ(m.level, band.levelBelow);
        EXPECT_EQ(m.maxHitPoints, MEMBER_HIT_POINTS + band.hitPoints + g.hitPoints);
        EXPECT_EQ(m.maxMagicEnergy, 50 + band.magic + g.magic);
        EXPECT_EQ(m.hitPoints, MEMBER_HIT_POINTS);   // only the maximums grow
        EXPECT_EQ(m.magicEnergy, 50);
        // No computeCombatValues call is made here, so checkLevelUp itself must refresh the
        // attack: a bare-handed member reaching level 2 has 8.
        EXPECT_EQ(m.attack, band.levelBelow + 6);
    }
}

TEST_F(CombatTest, OneLevelPerCallUpToSeventeenEvenForTheDead) {
    PartyMember& m = partyMembers[0];
    m.hitPoints = 0;
    // Enough for each band at once, yet each call may grant only one level, so the loop has to
    // climb step by step from level 1.
    m.experience = 400001;
    for (int level = 2; level <= MAX_MEMBER_LEVEL; ++level) {
        ASSERT_EQ(checkLevelUp(0), 1) << level;
        EXPECT_EQ(m.level, level);
    }
    EXPECT_EQ(checkLevelUp(0), 0);
    EXPECT_EQ(m.level, MAX_MEMBER_LEVEL);
    EXPECT_EQ(m.hitPoints, 0);
}

TEST_F(CombatTest, TheLevelUpTableRisesInThresholdsAndCaps) {
    for (int b = 1; b < LEVEL_UP_BANDS; ++b) {
        EXPECT_GT(LEVEL_UP_TABLE[b].experienceAbove, LEVEL_UP_TABLE[b - 1].experienceAbove) << b;
        // Steps of exactly one leave no level without a band of its own on the way up.
        EXPECT_EQ(LEVEL_UP_TABLE[b].levelBelow, LEVEL_UP_TABLE[b - 1].levelBelow + 1) << b;
    }
}

}  // namespace
