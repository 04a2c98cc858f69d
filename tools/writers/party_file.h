// "RPARTY.DAT": the three 87-byte party member records that `creator` edits and
// `game` starts each new game from, written field by field at the offsets of
// party_file_layout.h.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "byte_writer.h"
#include "party_file_layout.h"

// In a namespace of their own: the game has records of the same names.
namespace data_set {

struct PartyMember {
    uint8_t gender = 0;   // 0 female, 1 male
    std::string name;     // at most 20 characters
    uint8_t portrait = 0;        // 0..5: "CHARA" n ".PIC"
    uint8_t portraitSlot = 0;    // one of FREE_PORTRAIT_SLOTS, distinct per member
    int16_t faceX = 0, faceTimer = 0;
    std::array<uint8_t, PARTY_EQUIPMENT_SLOTS> equipment = {};
    int16_t hitPoints = 0, maxHitPoints = 0, magicEnergy = 0, maxMagicEnergy = 0;
    int16_t defence = 0, attack = 0;
    uint8_t level = 1, food = 100, water = 100;
    int16_t poison = 0, disease = 0;
    uint8_t cooldown = 0;
    int32_t experience = 0;
    std::array<uint8_t, PARTY_SPELL_ENTRIES> spells = {};   // entry 0 stays 0
    uint8_t selectedSpell = 0, teleportLevel = 0;
    int16_t teleportCell = 0;
    std::array<uint8_t, PARTY_TELEPORT_SCENES> teleportScenes = {};
};

using Party = std::array<PartyMember, PARTY_SIZE>;

Bytes encodePartyMember(const PartyMember& member);
// Throws unless every member is alive, has a portrait 0..5 and its own free slot: the
// game keeps those fields from the file at every new game.
Bytes encodeParty(const Party& party);
bool writePartyFile(const std::string& path, const Party& party);

}  // namespace data_set
