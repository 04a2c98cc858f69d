// Our FM instrument records for the songs: melodic voices (bass, soft lead, string
// pad, bell; for the dungeon also organ, harp, choir, low horn and drip) and the five
// drums of the chip's rhythm mode.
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
constexpr InstrumentRecord ORGAN = {
    .modulator = {.character = 0x22, .scaleLevel = 0x14, .attackDecay = 0xF1, .sustainRelease = 0x06, .waveform = 0},
    .carrier = {.character = 0x21, .scaleLevel = 0x00, .attackDecay = 0xF1, .sustainRelease = 0x06, .waveform = 0},
    .feedbackConnection = 0x05,   // additive: octave and unison, a plain chapel organ
};
constexpr InstrumentRecord HARP = {
    .modulator = {.character = 0x01, .scaleLevel = 0x1E, .attackDecay = 0xF4, .sustainRelease = 0xF6, .waveform = 0},
    .carrier = {.character = 0x01, .scaleLevel = 0x00, .attackDecay = 0xF3, .sustainRelease = 0xF5, .waveform = 0},
    .feedbackConnection = 0x06,   // no sustain: a plucked string fading over a second or two
};
constexpr InstrumentRecord CHOIR = {
    .modulator = {.character = 0x61, .scaleLevel = 0x24, .attackDecay = 0x42, .sustainRelease = 0x15, .waveform = 0},
    .carrier = {.character = 0x61, .scaleLevel = 0x00, .attackDecay = 0x42, .sustainRelease = 0x15, .waveform = 1},
    .feedbackConnection = 0x02,   // slow swell, half-sine carrier: a hollow, distant "ah"
};
constexpr InstrumentRecord LOW_HORN = {
    .modulator = {.character = 0x21, .scaleLevel = 0x16, .attackDecay = 0x74, .sustainRelease = 0x25, .waveform = 0},
    .carrier = {.character = 0x21, .scaleLevel = 0x00, .attackDecay = 0x83, .sustainRelease = 0x17, .waveform = 0},
    .feedbackConnection = 0x0C,   // the modulator swells after the attack: a brassy blare
};
constexpr InstrumentRecord DRIP = {
    .modulator = {.character = 0x04, .scaleLevel = 0x20, .attackDecay = 0xF8, .sustainRelease = 0xF8, .waveform = 0},
    .carrier = {.character = 0x02, .scaleLevel = 0x00, .attackDecay = 0xF7, .sustainRelease = 0xF7, .waveform = 0},
    .feedbackConnection = 0x04,   // a short, high plink: water falling in a cave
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
