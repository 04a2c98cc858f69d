// The checks of each record's fields, in the order the save check reports them.
#include "record_ranges.h"

#include <algorithm>
#include <initializer_list>

#include "ems_slots.h"
#include "event_kinds.h"
#include "item_classes.h"

namespace {

bool isFreePortraitSlot(uint8_t slot) {
    return std::find(FREE_PORTRAIT_SLOTS.begin(), FREE_PORTRAIT_SLOTS.end(), slot) != FREE_PORTRAIT_SLOTS.end();
}

}  // namespace

bool teleportTargetInRange(const PartyMember& m) { return levelInRange(m.teleportLevel) && cellOnMap(m.teleportCell); }

// Portraits go only into the slots nothing else uses, one each: any other slot would
// overwrite a sample or a sprite page, and one past the 34 ends the run in the map call.
bool portraitSlotsApart(const PartyMember (&members)[PARTY_SIZE]) {
    const uint8_t a = members[0].portraitSlot, b = members[1].portraitSlot, c = members[2].portraitSlot;
    return isFreePortraitSlot(a) && isFreePortraitSlot(b) && isFreePortraitSlot(c) && a != b && a != c && b != c;
}

const char* partyMemberFault(const PartyMember& m) {
    if (!portraitInRange(m.portrait)) return "portrait";
    if (!faceXInRange(m.faceX)) return "faceX";
    for (uint8_t spell : m.spells)
        if (!spellInRange(spell)) return "spells";
    if (m.selectedSpell >= PARTY_SPELL_ENTRIES) return "selectedSpell";
    if (!levelInRange(m.teleportLevel)) return "teleportLevel";
    if (!cellOnMap(m.teleportCell)) return "teleportCell";
    return nullptr;
}

// Icon, name, place and a scroll's spell are indices.
const char* itemRecordFault(const ItemRecord& r) {
    if (r.icon < 0 || r.icon >= ITEM_ICON_COUNT) return "item icon";
    if (r.nameIndex < 0 || r.nameIndex >= int16_t(ITEM_NAME_COUNT)) return "item nameIndex";
    if (r.cell != CARRIED_CELL && !cellOnMap(r.cell)) return "item cell";
    if (r.itemClass == ITEM_CLASS_SCROLL && !spellInRange(r.value)) return "scroll spell";
    return nullptr;
}

const char* monsterRecordFault(const MonsterRecord& m) {
    if (!cellOnMap(m.cell)) return "monster cell";
    if (!monsterFrameInRange(m.frame)) return "monster frame";
    return nullptr;
}

bool eventCellsOnMap(const EventRecord& e) {
    const int16_t* p = e.p;
    auto all = [](std::initializer_list<int16_t> cells) {
        for (int16_t c : cells)
            if (!cellOnMap(c)) return false;
        return true;
    };
    auto doorCells = [&] {
        for (int k = 1; k <= 3; ++k)
            if (p[k] > 0 && !cellOnMap(p[k])) return false;
        return true;
    };
    if (!cellOnMap(e.cell) && e.level >= 0) return false;
    switch (e.kind) {
        case EVENT_TOGGLE_CELL: case EVENT_MISSILE_TRAP: case EVENT_ICON_LOCK: case EVENT_ITEM_LOCK:
        case EVENT_RIDDLE: return all({p[0]});
        case EVENT_ROTATE_CELLS: return all({p[0], p[1], p[2], p[3]});
        case EVENT_MATCH_CELLS: return all({p[0], p[1], p[2], p[4]});
        case EVENT_TOGGLE_THREE: return all({p[0], p[1], p[2]});
        case EVENT_PUZZLE: return all({p[1]});
        case EVENT_DOORS: return doorCells();
        case EVENT_MESSAGE: return !((p[0] == 4 || p[0] == 6) && p[4] > 0) || all({p[5]});
        case EVENT_TRADE: return p[4] != REWARD_CELL || all({p[5]});
        default: return true;
    }
}
