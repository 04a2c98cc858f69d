// "RPGSOU.INF": the sound settings, three little-endian 16-bit words and nothing else.
// `intro` writes them, `game` reads them, tools/ writes the data set's default file.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr const char SOUND_SETTINGS_FILE[] = "RPGSOU.INF";
constexpr std::size_t SOUND_SETTINGS_BYTES = 6;
namespace sound_settings_offset {
constexpr std::size_t SOUND_ENABLED = 0, IRQ = 2, PORT_CODE = 4;
}
static_assert(sound_settings_offset::PORT_CODE + 2 == SOUND_SETTINGS_BYTES);

// What a missing file stands for: effects on, the card at 220h on line 7.
constexpr int16_t DEFAULT_SOUND_ENABLED = 1;
constexpr int16_t DEFAULT_IRQ = 7;
constexpr int16_t DEFAULT_PORT_CODE = 220;   // the port's hexadecimal digits read as a decimal number
