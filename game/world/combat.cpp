// Combat values. Defence is shown on the sheet only: no damage is ever reduced by it.
#include "combat.h"

#include "game_state.h"
#include "item_classes.h"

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
