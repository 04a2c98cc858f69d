// Our FM instrument records for the songs: melodic voices (bass, soft lead, string
// pad, bell) and the five drums of the chip's rhythm mode.
#pragma once

#include "cmf_file.h"

namespace instrument {
// Melodic: both operators sustain while the key is held unless said otherwise.
constexpr InstrumentRecord BASS = {
    .modulator = {.character = 0x21, .scaleLevel = 0x1C, .attackDecay = 0xF4, .sustainRelease = 0x56, .waveform = 0},
    .carrier = {.character = 0x21, .scaleLevel = 0x00, .attackDecay = 0xF3, .sustainRelease = 0x38, .waveform = 0},
    .feedbackConnection = 0x0A,   // feedback 5, modulated: a round, slightly buzzy bass
};
constexpr InstrumentRecord SOFT_LEAD = {
    .modulator = {.character = 0x21, .scaleLevel = 0x26, .attackDecay = 0x75, .sustainRelease = 0x17, .waveform = 0},
    .carrier = {.character = 0x61, .scaleLevel = 0x00, .attackDecay = 0x96, .sustainRelease = 0x16, .waveform = 0},
    .feedbackConnection = 0x06,   // near-sine carrier with vibrato: a flute-like voice
};
constexpr InstrumentRecord STRING_PAD = {
    .modulator = {.character = 0x61, .scaleLevel = 0x1E, .attackDecay = 0x53, .sustainRelease = 0x14, .waveform = 0},
    .carrier = {.character = 0x61, .scaleLevel = 0x00, .attackDecay = 0x53, .sustainRelease = 0x15, .waveform = 0},
    .feedbackConnection = 0x08,   // slow attack and release, feedback for a bowed edge
};
constexpr InstrumentRecord BELL = {
    .modulator = {.character = 0x05, .scaleLevel = 0x25, .attackDecay = 0xF5, .sustainRelease = 0x44, .waveform = 0},
    .carrier = {.character = 0x01, .scaleLevel = 0x00, .attackDecay = 0xF2, .sustainRelease = 0x23, .waveform = 0},
    .feedbackConnection = 0x02,   // no sustain: rings and fades by itself
};
// Rhythm mode: the bass drum uses both operators of voice 6; the other four drums each
// sound one operator with the modulator's settings.
constexpr InstrumentRecord BASS_DRUM = {
    .modulator = {.character = 0x00, .scaleLevel = 0x0B, .attackDecay = 0xF8, .sustainRelease = 0xF8, .waveform = 0},
    .carrier = {.character = 0x00, .scaleLevel = 0x00, .attackDecay = 0xF6, .sustainRelease = 0xF7, .waveform = 0},
    .feedbackConnection = 0x08,
};
constexpr InstrumentRecord SNARE = {
    .modulator = {.character = 0x00, .scaleLevel = 0x00, .attackDecay = 0xF8, .sustainRelease = 0xF7, .waveform = 0},
    .carrier = {},
};
constexpr InstrumentRecord TOM = {
    .modulator = {.character = 0x02, .scaleLevel = 0x00, .attackDecay = 0xF7, .sustainRelease = 0xF6, .waveform = 0},
    .carrier = {},
};
constexpr InstrumentRecord CYMBAL = {
    .modulator = {.character = 0x01, .scaleLevel = 0x00, .attackDecay = 0xF3, .sustainRelease = 0xF4, .waveform = 0},
    .carrier = {},
};
constexpr InstrumentRecord HI_HAT = {
    .modulator = {.character = 0x01, .scaleLevel = 0x00, .attackDecay = 0xF9, .sustainRelease = 0xF9, .waveform = 0},
    .carrier = {},
};
}  // namespace instrument
