// "RPARTY.DAT": three party member records of 87 bytes, little-endian, fields packed.
// `creator` edits a few fields, `game` reads them all, and tools/ writes the starting
// party; all three take the offsets from here.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

constexpr const char PARTY_FILE_NAME[] = "RPARTY.DAT";

constexpr std::size_t PARTY_MEMBER_SIZE = 87;
constexpr std::size_t PARTY_SIZE = 3;
constexpr std::size_t PARTY_FILE_SIZE = PARTY_MEMBER_SIZE * PARTY_SIZE;   // 261
constexpr std::size_t PARTY_NAME_SIZE = 21;                               // 20 characters and the terminator
constexpr std::size_t PARTY_EQUIPMENT_SLOTS = 10;
constexpr std::size_t PARTY_SPELL_ENTRIES = 16;
constexpr std::size_t PARTY_TELEPORT_SCENES = 2;
constexpr uint8_t PORTRAIT_COUNT = 6;   // "CHARA0.PIC" .. "CHARA5.PIC"

namespace party_offset {
constexpr std::size_t GENDER = 0, NAME = 1, PORTRAIT = 22, PORTRAIT_SLOT = 23, FACE_X = 24, FACE_TIMER = 26,
                      EQUIPMENT = 30, HIT_POINTS = 40, MAX_HIT_POINTS = 42, MAGIC_ENERGY = 44,
                      MAX_MAGIC_ENERGY = 46, DEFENCE = 48, ATTACK = 50, LEVEL = 52, FOOD = 53, WATER = 54,
                      POISON = 55, DISEASE = 57, COOLDOWN = 59, EXPERIENCE = 60, SPELLS = 64,
                      SELECTED_SPELL = 81, TELEPORT_LEVEL = 82, TELEPORT_CELL = 83, TELEPORT_SCENES = 85;
}  // namespace party_offset
static_assert(party_offset::TELEPORT_SCENES + PARTY_TELEPORT_SCENES == PARTY_MEMBER_SIZE);
static_assert(party_offset::SPELLS + PARTY_SPELL_ENTRIES == 80);   // byte 80 is not used

// The EMS slots that the game's slot plan leaves free for the three portraits.
constexpr std::array<uint8_t, 7> FREE_PORTRAIT_SLOTS = {8, 13, 14, 15, 16, 17, 18};
// The slots a party file without three distinct free slots is given instead.
constexpr std::array<uint8_t, PARTY_SIZE> DEFAULT_PORTRAIT_SLOTS = {8, 13, 14};
