// The sound settings that `intro` asks for and `game` reads: the record `SoundSettings`
// and its file "RPGSOU.INF" (layouts/sound_settings_layout.h). The file is replaced
// whole or not at all, so a failed save never leaves half a record behind.
#pragma once

#include <cstdint>

#include "sound_settings_layout.h"

struct SoundSettings {
    int16_t soundEnabled;   // 1 = digital sound effects in `game`; any other value = off
    int16_t irq;            // the card's interrupt line: 2, 3, 5 or 7
    int16_t portCode;       // base port as decimal digits of its hex value: 220 = 220h
};

// Written first and renamed over the settings file once it holds the whole record.
constexpr const char SOUND_SETTINGS_TEMP_FILE[] = "RPGSOU.TMP";

extern SoundSettings soundSettings;
// 1 when the last writeSoundSettings could not store the record (the old file stays).
extern uint8_t soundSettingsSaveFailed;

// Defaults, then whatever the file holds over them, word by word; no value is checked.
void readSoundSettings();
void writeSoundSettings();
// Tells the player on the text console that the settings were not saved, if so.
void reportSoundSettingsFailure();
