// Writes the party file field by field at the offsets of party_file.h.
#include "party_file.h"

#include <algorithm>
#include <stdexcept>

namespace data_set {

// Builds each member by appending its fields in file order, with zeros up to the known offsets,
// and joins the records in party order. The rules on hit points, portraits and slots are checked
// in encodeParty; encodePartyMember tests only the size of its result, so a direct call encodes a
// member that encodeParty would refuse.
Bytes encodePartyMember(const PartyMember& m) {
    Bytes out;
    ByteWriter w(out);
    w.u8(m.gender);
    w.text(m.name, PARTY_NAME_SIZE);
    w.u8(m.portrait);
    w.u8(m.portraitSlot);
    w.i16(m.faceX);
    w.i16(m.faceTimer);
    // The count is unsigned, so the fields before must not already reach past this offset.
    w.fill(0, party_offset::EQUIPMENT - w.size());
    w.bytes(m.equipment.data(), m.equipment.size());
    for (int16_t v : {m.hitPoints, m.maxHitPoints, m.magicEnergy, m.maxMagicEnergy, m.defence, m.attack}) w.i16(v);
    w.u8(m.level);
    w.u8(m.food);
    w.u8(m.water);
    w.i16(m.poison);
    w.i16(m.disease);
    w.u8(m.cooldown);
    w.i32(m.experience);
    w.bytes(m.spells.data(), m.spells.size());
    w.fill(0, party_offset::SELECTED_SPELL - w.size());
    w.u8(m.selectedSpell);
    w.u8(m.teleportLevel);
    w.i16(m.teleportCell);
    w.bytes(m.teleportScenes.data(), m.teleportScenes.size());
    // Fields are placed by what precedes them, so a changed width would shift the rest; a wrong
    // total stops it here.
    if (out.size() != PARTY_MEMBER_SIZE) throw std::logic_error("party member record is not 87 bytes");
    return out;
}

Bytes encodeParty(const Party& party) {
    Bytes out;
    std::vector<uint8_t> slots;
    for (const PartyMember& m : party) {
        if (m.hitPoints <= 0) throw std::invalid_argument("party member " + m.name + " is not alive");
        if (m.portrait >= PORTRAIT_COUNT) throw std::invalid_argument("portrait beyond 5");
        // The first search wants a slot from the free list, the second one that no earlier member
        // took; of two members sharing a slot, the second throws.
        if (std::find(FREE_PORTRAIT_SLOTS.begin(), FREE_PORTRAIT_SLOTS.end(), m.portraitSlot) ==
                FREE_PORTRAIT_SLOTS.end() ||
            std::find(slots.begin(), slots.end(), m.portraitSlot) != slots.end())
            throw std::invalid_argument("portrait slots must be distinct free slots");
        slots.push_back(m.portraitSlot);
        Bytes record = encodePartyMember(m);
        out.insert(out.end(), record.begin(), record.end());
    }
    return out;
}

bool writePartyFile(const std::string& path, const Party& party) { return writeFileBytes(path, encodeParty(party)); }

}  // namespace data_set
