// Writes ".REV" sample files and the sound settings file.
#include "sound_files.h"

#include <stdexcept>

namespace {
// Builds two kinds of file in memory: a sample file, with a header of tag, zeros and rate ahead of
// the raw samples, and a settings record patched into zeroed bytes.
constexpr char SAMPLE_TAG[] = "QOR SAMPLE 8BIT MONO";   // fills the unread header
}

Bytes encodeSoundEffect(const std::vector<uint8_t>& samples, uint16_t rateHz) {
    // A count equal to the unplayed bytes leaves nothing to hear, hence the <= in the first test.
    if (samples.size() <= SOUND_EFFECT_UNPLAYED || SOUND_EFFECT_HEADER_SIZE + samples.size() > SOUND_EFFECT_MAX_FILE)
        throw std::invalid_argument("a sample must have playable bytes and fit its 16000-byte slot");
    Bytes out;
    ByteWriter w(out);
    static_assert(sizeof SAMPLE_TAG - 1 + 2 <= SOUND_EFFECT_HEADER_SIZE);
    w.bytes(reinterpret_cast<const uint8_t*>(SAMPLE_TAG), sizeof SAMPLE_TAG - 1);
    // sizeof counts the terminator, so 20 tag bytes are written; the zeros stop two bytes short of
    // the header's end, where the rate goes.
    w.fill(0, SOUND_EFFECT_HEADER_SIZE - (sizeof SAMPLE_TAG - 1) - 2);
    w.u16(rateHz);
    w.bytes(samples);
    return out;
}

bool writeSoundEffect(const std::string& path, const std::vector<uint8_t>& samples, uint16_t rateHz) {
    return writeFileBytes(path, encodeSoundEffect(samples, rateHz));
}

Bytes encodeSoundSettingsRecord(const SoundSettingsRecord& settings) {
    // Full size from the start, since the fields are patched in by offset, not appended.
    Bytes out(SOUND_SETTINGS_BYTES, 0);
    putI16At(out, sound_settings_offset::SOUND_ENABLED, settings.soundEnabled);
    putI16At(out, sound_settings_offset::IRQ, settings.irq);
    putI16At(out, sound_settings_offset::PORT_CODE, settings.portCode);
    return out;
}

bool writeSoundSettingsFile(const std::string& path, const SoundSettingsRecord& settings) {
    return writeFileBytes(path, encodeSoundSettingsRecord(settings));
}
