// Field by field, at the offsets of the layout headers.
#include "records_io.h"

#include <cstring>

// Turns party members, items, monsters, events and projectiles into fixed little-endian byte
// images and back. Each decode function has an encode twin that walks the same offsets, so a
// layout change has to be made in both or saved data comes back shifted. All 16-bit fields go
// through readI16 and writeI16, which work byte by byte and so depend on neither the host's byte
// order nor alignment. Nothing here checks lengths or values: the caller supplies a full record
// and judges the result.
int16_t readI16(const uint8_t* at) { return int16_t(uint16_t(at[0] | at[1] << 8)); }

void writeI16(uint8_t* at, int16_t value) {
    // The low byte goes first; -2 is 0xFFFE and is stored as FE FF, which readI16 turns back into
    // -2.
    at[0] = uint8_t(uint16_t(value) & 0xFF);
    at[1] = uint8_t(uint16_t(value) >> 8);
}

namespace {

int32_t readI32(const uint8_t* at) {
    // Each byte is widened to uint32_t before its shift, because a top byte of 0x80 or more
    // shifted by 24 would not fit a signed int.
    return int32_t(uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24);
}

void writeI32(uint8_t* at, int32_t value) {
    // Low half first, to match readI32: 70000 is 0x00011170, so 0x1170 and then 0x0001 are
    // written, giving 70 11 01 00.
    writeI16(at, int16_t(uint32_t(value) & 0xFFFF));
    writeI16(at + 2, int16_t(uint32_t(value) >> 16));
}

}  // namespace

// The offset names are opened inside each function because LEVEL, CELL and others occur in several
// offset namespaces and would clash if opened for the whole file.
void decodePartyMember(const uint8_t* b, PartyMember& m) {
    using namespace party_offset;
    m.gender = b[GENDER];
    // The name is copied at its full fixed width; no terminator is added here.
    std::memcpy(m.name, b + NAME, PARTY_NAME_SIZE);
    m.portrait = b[PORTRAIT];
    m.portraitSlot = b[PORTRAIT_SLOT];
    m.faceX = readI16(b + FACE_X);
    m.faceTimer = readI16(b + FACE_TIMER);
    // These bytes have no offset name of their own: they follow the two bytes of faceTimer. They
    // are kept so that a decoded and re-encoded member loses nothing.
    std::memcpy(m.unused28, b + FACE_TIMER + 2, sizeof m.unused28);
    std::memcpy(m.equipment, b + EQUIPMENT, PARTY_EQUIPMENT_SLOTS);
    m.hitPoints = readI16(b + HIT_POINTS);
    m.maxHitPoints = readI16(b + MAX_HIT_POINTS);
    m.magicEnergy = readI16(b + MAGIC_ENERGY);
    m.maxMagicEnergy = readI16(b + MAX_MAGIC_ENERGY);
    m.defence = readI16(b + DEFENCE);
    m.attack = readI16(b + ATTACK);
    m.level = b[LEVEL];
    m.food = b[FOOD];
    m.water = b[WATER];
    m.poison = readI16(b + POISON);
    m.disease = readI16(b + DISEASE);
    m.cooldown = b[COOLDOWN];
    m.experience = readI32(b + EXPERIENCE);
    std::memcpy(m.spells, b + SPELLS, PARTY_SPELL_ENTRIES);
    // The single byte right behind the spell entries, carried along unchanged like unused28.
    m.unused80 = b[SPELLS + PARTY_SPELL_ENTRIES];
    m.selectedSpell = b[SELECTED_SPELL];
    m.teleportLevel = b[TELEPORT_LEVEL];
    m.teleportCell = readI16(b + TELEPORT_CELL);
    std::memcpy(m.teleportScenes, b + TELEPORT_SCENES, PARTY_TELEPORT_SCENES);
}

void encodePartyMember(const PartyMember& m, uint8_t* b) {
    using namespace party_offset;
    b[GENDER] = m.gender;
    std::memcpy(b + NAME, m.name, PARTY_NAME_SIZE);
    b[PORTRAIT] = m.portrait;
    b[PORTRAIT_SLOT] = m.portraitSlot;
    writeI16(b + FACE_X, m.faceX);
    writeI16(b + FACE_TIMER, m.faceTimer);
    std::memcpy(b + FACE_TIMER + 2, m.unused28, sizeof m.unused28);
    std::memcpy(b + EQUIPMENT, m.equipment, PARTY_EQUIPMENT_SLOTS);
    writeI16(b + HIT_POINTS, m.hitPoints);
    writeI16(b + MAX_HIT_POINTS, m.maxHitPoints);
    writeI16(b + MAGIC_ENERGY, m.magicEnergy);
    writeI16(b + MAX_MAGIC_ENERGY, m.maxMagicEnergy);
    writeI16(b + DEFENCE, m.defence);
    writeI16(b + ATTACK, m.attack);
    b[LEVEL] = m.level;
    b[FOOD] = m.food;
    b[WATER] = m.water;
    writeI16(b + POISON, m.poison);
    writeI16(b + DISEASE, m.disease);
    b[COOLDOWN] = m.cooldown;
    writeI32(b + EXPERIENCE, m.experience);
    std::memcpy(b + SPELLS, m.spells, PARTY_SPELL_ENTRIES);
    b[SPELLS + PARTY_SPELL_ENTRIES] = m.unused80;
    b[SELECTED_SPELL] = m.selectedSpell;
    b[TELEPORT_LEVEL] = m.teleportLevel;
    writeI16(b + TELEPORT_CELL, m.teleportCell);
    std::memcpy(b + TELEPORT_SCENES, m.teleportScenes, PARTY_TELEPORT_SCENES);
}

void decodeItemRecord(const uint8_t* b, ItemRecord& r) {
    using namespace item_offset;
    // The braces fill the members by position, in their order of declaration. All six values are
    // int16_t, so a swapped pair would still compile; the encoder below shows which offset belongs
    // to which member.
    r = {readI16(b + LEVEL), readI16(b + CELL),       readI16(b + ICON),
         readI16(b + NAME_INDEX), readI16(b + ITEM_CLASS), readI16(b + VALUE)};
}

void encodeItemRecord(const ItemRecord& r, uint8_t* b) {
    using namespace item_offset;
    writeI16(b + LEVEL, r.level);
    writeI16(b + CELL, r.cell);
    writeI16(b + ICON, r.icon);
    writeI16(b + NAME_INDEX, r.nameIndex);
    writeI16(b + ITEM_CLASS, r.itemClass);
    writeI16(b + VALUE, r.value);
}

void decodeMonsterRecord(const uint8_t* b, MonsterRecord& r) {
    using namespace monster_offset;
    // Also filled by position; the third value, two bytes past CELL, lands in unused4.
    r = {readI16(b + LEVEL),        readI16(b + CELL),       readI16(b + CELL + 2),
         readI16(b + HIT_POINTS),   readI16(b + MISSILE_TYPE), readI16(b + SPRITE_SET),
         readI16(b + RANGED),       readI16(b + FRAME)};
}

void encodeMonsterRecord(const MonsterRecord& r, uint8_t* b) {
    using namespace monster_offset;
    writeI16(b + LEVEL, r.level);
    writeI16(b + CELL, r.cell);
    writeI16(b + CELL + 2, r.unused4);
    writeI16(b + HIT_POINTS, r.hitPoints);
    writeI16(b + MISSILE_TYPE, r.missileType);
    writeI16(b + SPRITE_SET, r.spriteSet);
    writeI16(b + RANGED, r.ranged);
    writeI16(b + FRAME, r.frame);
}

void decodeEventRecord(const uint8_t* b, EventRecord& r) {
    using namespace event_offset;
    r.level = readI16(b + LEVEL);
    r.cell = readI16(b + CELL);
    // The kind is a single byte, and its neighbour is kept separately in unused5 instead of being
    // read as the high half of a 16-bit kind.
    r.kind = b[KIND];
    r.unused5 = b[KIND + 1];
    // Parameters are two bytes each, so p[3] comes from PARAMETERS + 6.
    for (std::size_t k = 0; k < EVENT_PARAMETERS; ++k) r.p[k] = readI16(b + PARAMETERS + 2 * k);
}

void encodeEventRecord(const EventRecord& r, uint8_t* b) {
    using namespace event_offset;
    writeI16(b + LEVEL, r.level);
    writeI16(b + CELL, r.cell);
    b[KIND] = r.kind;
    b[KIND + 1] = r.unused5;
    for (std::size_t k = 0; k < EVENT_PARAMETERS; ++k) writeI16(b + PARAMETERS + 2 * k, r.p[k]);
}

void decodeProjectile(const uint8_t* b, Projectile& p) {
    // Eight consecutive 16-bit values, 16 bytes in all, filled by position.
    p = {readI16(b),      readI16(b + 2),  readI16(b + 4),  readI16(b + 6),
         readI16(b + 8),  readI16(b + 10), readI16(b + 12), readI16(b + 14)};
}

void encodeProjectile(const Projectile& p, uint8_t* b) {
    // The array order is the file order and must match the decoder: item is entry 5 and goes to
    // bytes 10 and 11. A field added here also needs the loop count of 8 changed.
    const int16_t fields[] = {p.cell, p.direction, p.spare, p.range, p.type, p.item, p.age, p.unused14};
    for (int k = 0; k < 8; ++k) writeI16(b + 2 * k, fields[k]);
}
