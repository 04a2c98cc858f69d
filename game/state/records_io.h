// The game's records as bytes: each decoded from and encoded into its file layout field
// by field, little-endian. The data-file loaders and the save game go through these.
#pragma once

#include <cstdint>

#include "game_state.h"

void decodePartyMember(const uint8_t* bytes, PartyMember& member);
void encodePartyMember(const PartyMember& member, uint8_t* bytes);
void decodeItemRecord(const uint8_t* bytes, ItemRecord& item);
void encodeItemRecord(const ItemRecord& item, uint8_t* bytes);
void decodeMonsterRecord(const uint8_t* bytes, MonsterRecord& monster);
void encodeMonsterRecord(const MonsterRecord& monster, uint8_t* bytes);
void decodeEventRecord(const uint8_t* bytes, EventRecord& event);
void encodeEventRecord(const EventRecord& event, uint8_t* bytes);
void decodeProjectile(const uint8_t* bytes, Projectile& projectile);
void encodeProjectile(const Projectile& projectile, uint8_t* bytes);

int16_t readI16(const uint8_t* at);
void writeI16(uint8_t* at, int16_t value);
