// Reads a written song back the way the sequencer walks it: header words, instrument
// records, and the stream of delta times and events with running status, up to the
// end event.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "cmf_file.h"

struct ReadSong {
    uint16_t instrumentOffset = 0, musicOffset = 0, ticksPerSecond = 0, instrumentCount = 0;
    std::vector<SongEvent> events;   // absolute ticks
    uint32_t endTick = 0;
    size_t endEventAt = 0;           // offset of FFh of the end event
};

inline ReadSong readSong(const Bytes& file) {
    ReadSong s;
    s.instrumentOffset = getU16At(file, cmf_layout::INSTRUMENT_OFFSET_AT);
    s.musicOffset = getU16At(file, cmf_layout::MUSIC_OFFSET_AT);
    s.ticksPerSecond = getU16At(file, cmf_layout::TICKS_PER_SECOND_AT);
    s.instrumentCount = getU16At(file, cmf_layout::INSTRUMENT_COUNT_AT);
    size_t at = s.musicOffset;
    uint32_t tick = 0;
    uint8_t running = 0;
    auto next = [&]() -> uint8_t {
        if (at >= file.size()) throw std::runtime_error("stream runs past the file");
        return file[at++];
    };
    for (;;) {
        uint32_t delta = 0;
        uint8_t b;
        do {
            b = next();
            delta = (delta << 7) | (b & 0x7F);
        } while (b & 0x80);
        tick += delta;
        if (file.at(at) & 0x80) running = next();
        if (running < 0x80) throw std::runtime_error("event without a status");
        if (running >= 0xF0) {
            const uint8_t d1 = next();
            next();
            if (d1 == 0x2F) {
                s.endTick = tick;
                s.endEventAt = at - 3;
                return s;
            }
            continue;
        }
        SongEvent e{.tick = tick, .status = running, .data1 = next()};
        if (midiDataBytes(running) == 2) e.data2 = next();
        s.events.push_back(e);
    }
}
