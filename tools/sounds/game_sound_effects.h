// The game's digital sound effects as recipes for the synthesiser: the ten resident
// samples "RPG1.REV".."RPG9.REV" and "R0.REV", and the event sounds loaded on demand
// into the event slot, each written at the rate its slot plays it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "synth.h"

struct SoundEffectRecipe {
    const char* fileName;
    uint16_t rateHz;   // the playback rate of the slot it is loaded into
    const char* what;  // what the player hears, for people reading the table
    synth::Signal (*make)(int rateHz);
    double peak;  // share of full scale, so quiet chimes stay below shouts
};

constexpr size_t SOUND_EFFECT_COUNT = 14;
extern const SoundEffectRecipe SOUND_EFFECTS[SOUND_EFFECT_COUNT];

std::vector<uint8_t> soundEffectSamples(const SoundEffectRecipe& recipe);
bool writeSoundEffects(const std::string& dataDir);
