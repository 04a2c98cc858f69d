// Writers of the two sound files beside the songs: ".REV" samples and "RPGSOU.INF";
// their layouts are layouts/sound_effect_layout.h and layouts/sound_settings_layout.h.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "byte_writer.h"
#include "sound_effect_layout.h"
#include "sound_settings_layout.h"

// Our header holds a tag and the intended rate for people who look at the file; the
// game plays each slot at its own fixed rate. Throws when the samples would not fit
// the slot or are fewer than one playable byte.
Bytes encodeSoundEffect(const std::vector<uint8_t>& samples, uint16_t rateHz);
bool writeSoundEffect(const std::string& path, const std::vector<uint8_t>& samples, uint16_t rateHz);

struct SoundSettingsRecord {
    int16_t soundEnabled = DEFAULT_SOUND_ENABLED;   // 1 = digital effects on
    int16_t irq = DEFAULT_IRQ;
    int16_t portCode = DEFAULT_PORT_CODE;
};
Bytes encodeSoundSettingsRecord(const SoundSettingsRecord& settings);
bool writeSoundSettingsFile(const std::string& path, const SoundSettingsRecord& settings);
