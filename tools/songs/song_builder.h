// A small score notation turned into song events: melody lines written as note names
// with lengths in steps ("D5/4 F5/2 r/2"; "+" joins a chord), drum rows as step
// strings ("x...x..."), on a grid of steps of fixed ticks.
#pragma once

#include <cstdint>
#include <string_view>

#include "cmf_file.h"

// The sequencer's rhythm channels: bass drum, snare, tom-tom, cymbal, hi-hat.
constexpr uint8_t CHANNEL_BASS_DRUM = 11, CHANNEL_SNARE = 12, CHANNEL_TOM = 13, CHANNEL_CYMBAL = 14,
                  CHANNEL_HI_HAT = 15;

int noteNumber(std::string_view name);   // "C4" = 60, "A4" = 69, "Bb3", "C#5"; throws on anything else

class SongBuilder {
public:
    SongBuilder(uint16_t ticksPerSecond, uint32_t ticksPerStep, uint16_t stepsPerBeat);

    uint8_t addInstrument(const InstrumentRecord& instrument);   // its program number
    void program(uint8_t channel, uint8_t programNumber);     // at the start
    void rhythmMode();                                         // at the start, before any drum

    // Plays the line on `channel` from step `atStep`; each note is held for its whole
    // length and released right where the next begins. Returns the steps it took.
    uint32_t line(uint8_t channel, uint32_t atStep, std::string_view notes, uint8_t velocity,
                  int transpose = 0);
    // One hit per "x" (velocity as given) or "o" (softer), one character per step.
    uint32_t drums(uint8_t channel, uint32_t atStep, std::string_view steps, uint8_t note, uint8_t velocity);

    // Orders the events (releases before strikes at the same tick) and ends the song
    // at `endStep`, where its loop starts again.
    CmfSong finish(uint32_t endStep);

private:
    void note(uint8_t channel, uint32_t startTick, uint32_t lengthTicks, int number, uint8_t velocity);
    CmfSong song_;
    uint32_t ticksPerStep_;
};
