// The two sound files beside the songs: ".REV" samples (26 header bytes nobody reads,
// then 8-bit unsigned mono samples; the game keeps the first 16000 bytes and plays all
// but the last 2) and "RPGSOU.INF" (three 16-bit words: effects on, irq, port code).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "byte_writer.h"

constexpr size_t SOUND_EFFECT_HEADER_SIZE = 26;
constexpr size_t SOUND_EFFECT_MAX_FILE = 16000;   // what one EMS slot keeps of a file
constexpr size_t SOUND_EFFECT_UNPLAYED = 2;       // the slot's last bytes are not played
constexpr size_t SOUND_SETTINGS_SIZE = 6;

// Our header holds a tag and the intended rate for people who look at the file; the
// game plays each slot at its own fixed rate. Throws when the samples would not fit
// the slot or are fewer than one playable byte.
Bytes encodeSoundEffect(const std::vector<uint8_t>& samples, uint16_t rateHz);
bool writeSoundEffect(const std::string& path, const std::vector<uint8_t>& samples, uint16_t rateHz);

struct SoundSettingsRecord {
    int16_t soundEnabled = 1;   // 1 = digital effects on
    int16_t irq = 7;
    int16_t portCode = 220;     // the port's hexadecimal digits read as a decimal number
};
Bytes encodeSoundSettingsRecord(const SoundSettingsRecord& settings);
bool writeSoundSettingsFile(const std::string& path, const SoundSettingsRecord& settings);
