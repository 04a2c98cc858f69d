// The writer of FM song files (".CMF"): the song as instruments and timed events, encoded
// into the layout of layouts/cmf_layout.h.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "byte_writer.h"
#include "cmf_layout.h"


// One operator's five registers, in the chip's own bit layout.
struct OperatorRecord {
    uint8_t character = 0;        // 20h: tremolo 80h, vibrato 40h, sustain 20h, key-scale rate 10h, multiplier
    uint8_t scaleLevel = 0;       // 40h: key-scale level (bits 6-7), total level (0 loudest .. 3Fh)
    uint8_t attackDecay = 0;      // 60h: attack rate (high nibble), decay rate
    uint8_t sustainRelease = 0;   // 80h: sustain level (high nibble, 0 loudest), release rate
    uint8_t waveform = 0;         // E0h: 0 sine .. 3
};

// A voice's instrument; the carrier's total level also picks the row of the
// sequencer's velocity table (0-15 gives the widest range).
struct InstrumentRecord {
    OperatorRecord modulator, carrier;
    uint8_t feedbackConnection = 0;   // C0h: feedback (bits 1-3), connection (bit 0: 1 = additive)
};

struct SongEvent {
    uint32_t tick = 0;        // absolute, from the song's start
    uint8_t status = 0;       // 80h.. EFh with the channel in the low nibble
    uint8_t data1 = 0, data2 = 0;
};

struct CmfSong {
    uint16_t ticksPerSecond = 0;
    uint16_t ticksPerBeat = 0;
    std::vector<InstrumentRecord> instruments;
    std::vector<SongEvent> events;   // non-decreasing ticks; the end event is added by the writer
    uint32_t endTick = 0;            // where the end event stands, at or after the last event
};

constexpr uint8_t MIDI_NOTE_OFF = 0x80;
constexpr uint8_t MIDI_NOTE_ON = 0x90;
constexpr uint8_t MIDI_CONTROLLER = 0xB0;
constexpr uint8_t MIDI_PROGRAM = 0xC0;

size_t midiDataBytes(uint8_t status);   // 1 for program change and channel pressure, else 2
void putDeltaTime(Bytes& out, uint32_t ticks);   // 7 bits a byte, most significant first

// Uses running status where the status repeats. Throws on events out of order, a
// status below 80h or above EFh, or data bytes with bit 7 set.
Bytes encodeCmf(const CmfSong& song);
bool writeCmfFile(const std::string& path, const CmfSong& song);
