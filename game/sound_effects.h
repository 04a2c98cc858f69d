// The game's ten digital sound effects over the sample driver: the settings of
// "RPGSOU.INF", the card's set-up, ".REV" files loaded into the ten sample slots of EMS
// (24..33), and a slot played at its own fixed rate when a game action asks for it.
#pragma once

#include <cstdint>

#include "address_space.h"
#include "ems_slots.h"
#include "game_far_arrays.h"

extern uint16_t sampleLengths[SAMPLE_SLOT_COUNT];      // bytes to play per slot, 0 = nothing
extern const uint16_t sampleRates[SAMPLE_SLOT_COUNT];  // Hz per slot
extern int16_t soundCardType;                          // detectSoundCard's result, 0 = none
extern int16_t digitalInitResult;                      // initDigitalSound's, 0xFF = never run

constexpr int16_t DIGITAL_NOT_INITIALISED = 0xFF;

void initSoundEffects();
void setupDigitalSound(int16_t portCode, int16_t irq);
// True when the file was read; a missing or short one leaves the slot silent.
bool loadSoundEffect(uint8_t slot, uint8_t physical, const char* fileName);
void loadSoundEffectDirect(uint8_t sampleIndex, const char* fileName);
void playSoundEffect(uint8_t slot);
// The event slot's sample "R" n ".REV": loaded when another is there, then played.
void playEventSound(uint8_t n);
// Start-up: "RPG1.REV".."RPG8.REV" into 24..31, "RPG9.REV" into 33, "R0.REV" into 32.
void loadResidentSamples();
// The exit path's part: the card is shut down only when it was set up and answered.
void shutdownSoundEffects();
