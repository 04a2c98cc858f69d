// ".REV" sound effects: 26 header bytes nobody reads, then 8-bit unsigned mono samples.
// The game keeps what one EMS slot holds of a file and plays all of it but the last 2
// bytes. tools/ writes them, `game` loads them into its sample slots.
#pragma once

#include <cstddef>

#include "ems_page_layout.h"

constexpr std::size_t SOUND_EFFECT_HEADER_SIZE = 26;
constexpr std::size_t SOUND_EFFECT_MAX_FILE = EMS_SLOT_BYTES;   // what one EMS slot keeps of a file
constexpr std::size_t SOUND_EFFECT_UNPLAYED = 2;                // the slot's last bytes are not played
