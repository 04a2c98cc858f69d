// "RPGSOU.INF": read word by word over the defaults, written through a temporary file
// that is renamed over the old one, so a full disk or a write error keeps the old
// settings intact instead of leaving a short record that `game` would misread.
#include "sound_settings.h"

#include "dos.h"
#include "whole_file.h"

SoundSettings soundSettings = {DEFAULT_SOUND_ENABLED, DEFAULT_IRQ, DEFAULT_PORT_CODE};
uint8_t soundSettingsSaveFailed = 0;

namespace {

// One 2-byte read over the word as it lies in memory: a short file replaces only the
// bytes it holds, as a raw read into the record did.
void readWordOver(DosFile* file, int16_t& word) {
    uint8_t bytes[2] = {uint8_t(uint16_t(word) & 0xFF), uint8_t(uint16_t(word) >> 8)};
    dosRead(file, bytes, 2);
    word = int16_t(uint16_t(bytes[0] | (bytes[1] << 8)));
}

void putWord(uint8_t* at, int16_t word) {
    at[0] = uint8_t(uint16_t(word) & 0xFF);
    at[1] = uint8_t(uint16_t(word) >> 8);
}

}  // namespace

void readSoundSettings() {
    soundSettings = {DEFAULT_SOUND_ENABLED, DEFAULT_IRQ, DEFAULT_PORT_CODE};
    if (!dosFileExists(SOUND_SETTINGS_FILE)) return;
    DosFile* file = dosOpen(SOUND_SETTINGS_FILE, DosOpenMode::Read);
    if (!file) return;
    readWordOver(file, soundSettings.soundEnabled);
    readWordOver(file, soundSettings.irq);
    readWordOver(file, soundSettings.portCode);
    dosClose(file);
}

void writeSoundSettings() {
    uint8_t record[SOUND_SETTINGS_BYTES];
    putWord(record + sound_settings_offset::SOUND_ENABLED, soundSettings.soundEnabled);
    putWord(record + sound_settings_offset::IRQ, soundSettings.irq);
    putWord(record + sound_settings_offset::PORT_CODE, soundSettings.portCode);

    soundSettingsSaveFailed =
        writeWholeFile(SOUND_SETTINGS_FILE, SOUND_SETTINGS_TEMP_FILE, record, SOUND_SETTINGS_BYTES) ? 0 : 1;
}

void reportSoundSettingsFailure() {
    if (!soundSettingsSaveFailed) return;
    dosPutText("DIE SOUND-EINSTELLUNGEN KONNTEN NICHT IN RPGSOU.INF GESPEICHERT WERDEN.\n");
}
