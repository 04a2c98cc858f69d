// Combat values, the melee blow, harm to members and the level-up. Defence is shown on
// the sheet only: no damage is ever reduced by it. The blow has no cooldown of its own
// (the input sets it), and dead members keep gaining experience and levels.
#include "combat.h"

#include "font.h"
#include "game_state.h"
#include "item_classes.h"
#include "party_panel.h"
#include "random.h"
#include "sound_effects.h"
#include "view_cells.h"

namespace {
constexpr uint8_t MALE_SCREAM = 26, FEMALE_SCREAM = 27;
constexpr uint8_t HURT_FRAMES = 30;
constexpr int16_t DAMAGE_NUMBER_DX = 4, DAMAGE_NUMBER_Y = 166;
constexpr uint8_t DAMAGE_NUMBER_COLOUR = 31;
}  // namespace

void computeCombatValues(uint8_t member) {
    PartyMember& m = partyMembers[member];
    int16_t attack = int16_t(m.level + 6);
    for (uint8_t slot : HAND_SLOTS) {
        const uint8_t item = m.equipment[slot];
        if (item == 0) continue;
        attack = int16_t(attack + (items[item].itemClass == ITEM_CLASS_WEAPON ? items[item].value : 1));
    }
    int16_t defence = 0;
    for (uint8_t slot : WORN_SLOTS) defence = int16_t(defence + items[m.equipment[slot]].value);
    for (uint8_t slot : HAND_SLOTS) {
        const ItemRecord& held = items[m.equipment[slot]];
        if (held.itemClass == ITEM_CLASS_SHIELD) defence = int16_t(defence + held.value);
    }
    m.attack = attack;
    m.defence = defence;
}

void damagePartyMember(uint8_t member, int16_t amount) {
    for (int tries = 0; tries < 3 && partyMembers[member].hitPoints == 0; ++tries) member = uint8_t((member + 1) % 3);
    PartyMember& m = partyMembers[member];
    playSoundEffect(m.gender == 0 ? FEMALE_SCREAM : MALE_SCREAM);
    m.hitPoints = int16_t(m.hitPoints - amount);
    drawPortraitFace(member, FACE_HURT, 0);
    m.faceTimer = HURT_FRAMES;
    drawNumber(4, amount, int16_t(partyPanelColumns.portraitX[member] + DAMAGE_NUMBER_DX), DAMAGE_NUMBER_Y,
               DAMAGE_NUMBER_COLOUR, -1);
    if (m.hitPoints <= 0) {
        m.hitPoints = 0;
        m.magicEnergy = 0;
        drawPortraitFace(member, FACE_DEAD, 0);
        m.faceTimer = 0;
    }
    drawPartyBars();
}

void attackMonsterAhead(uint8_t member) {
    const int16_t ahead = viewCells[SLOT_AHEAD];
    const int16_t k = monsterMap[ahead];
    if (k <= 0 || k >= int16_t(MONSTER_RECORD_COUNT)) return;
    playSoundEffect(MELEE_SAMPLE);
    PartyMember& m = partyMembers[member];
    const int16_t damage = int16_t(1 + randomBelow(m.attack));
    lastDamageDealt = damage;
    monsterHitTimer = 1;
    m.experience += damage;
    MonsterRecord& monster = monsters[k];
    monster.hitPoints = int16_t(monster.hitPoints - damage);
    if (monster.hitPoints <= 0) {
        monster.hitPoints = 0;
        monsterMap[ahead] = 0;
        monsterKilled = 1;
    }
}

// One band per call, even with experience for several: a member far ahead rises over
// the following deaths of monsters, one level each.
uint8_t checkLevelUp(uint8_t member) {
    PartyMember& m = partyMembers[member];
    for (const LevelUpBand& band : LEVEL_UP_TABLE) {
        if (m.experience <= band.experienceAbove || m.level >= band.levelBelow) continue;
        ++m.level;
        m.maxHitPoints = int16_t(m.maxHitPoints + band.hitPoints);
        m.maxMagicEnergy = int16_t(m.maxMagicEnergy + band.magic);
        m.maxMagicEnergy = int16_t(m.maxMagicEnergy + randomBelow(band.magicSpan));   // drawn first
        m.maxHitPoints = int16_t(m.maxHitPoints + randomBelow(band.hitPointSpan));
        computeCombatValues(member);
        return 1;
    }
    return 0;
}
