// "RPARTY.DAT": the three 87-byte party member records that `creator` edits and
// `game` starts each new game from. Offsets of every field live here.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "byte_writer.h"

constexpr size_t PARTY_MEMBER_SIZE = 87;
constexpr size_t PARTY_SIZE = 3;
constexpr size_t PARTY_FILE_SIZE = PARTY_MEMBER_SIZE * PARTY_SIZE;
constexpr size_t PARTY_NAME_SIZE = 21;
constexpr size_t PARTY_EQUIPMENT_SLOTS = 10;
constexpr size_t PARTY_SPELL_ENTRIES = 16;
constexpr size_t PARTY_TELEPORT_SCENES = 2;
constexpr uint8_t PORTRAIT_COUNT = 6;

namespace party_offset {
constexpr size_t GENDER = 0, NAME = 1, PORTRAIT = 22, PORTRAIT_SLOT = 23, FACE_X = 24, FACE_TIMER = 26,
                 EQUIPMENT = 30, HIT_POINTS = 40, MAX_HIT_POINTS = 42, MAGIC_ENERGY = 44, MAX_MAGIC_ENERGY = 46,
                 DEFENCE = 48, ATTACK = 50, LEVEL = 52, FOOD = 53, WATER = 54, POISON = 55, DISEASE = 57,
                 COOLDOWN = 59, EXPERIENCE = 60, SPELLS = 64, SELECTED_SPELL = 81, TELEPORT_LEVEL = 82,
                 TELEPORT_CELL = 83, TELEPORT_SCENES = 85;
}
static_assert(party_offset::TELEPORT_SCENES + PARTY_TELEPORT_SCENES == PARTY_MEMBER_SIZE);

// The EMS slots free for portraits in the game's slot plan.
constexpr std::array<uint8_t, 7> FREE_PORTRAIT_SLOTS = {8, 13, 14, 15, 16, 17, 18};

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
