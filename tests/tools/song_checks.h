// Replays a song's note events with the sequencer's voice rule, for the song tests: a
// melodic note needs a free voice (six once the rhythm mode is on, else nine), and a
// dropped note would be silent; every note must be released by the end.
#pragma once

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "cmf_reader.h"
#include "song_builder.h"

struct VoiceReplay {
    std::string problem;         // empty when the song keeps to the rule
    size_t mostSounding = 0;     // the most melodic notes held at once
    std::set<int> programs;      // melodic programs used
    std::set<int> drumChannels;  // rhythm channels struck
};

inline VoiceReplay replayVoices(const ReadSong& s) {
    constexpr size_t MELODIC_VOICES_WITH_DRUMS = 6, MELODIC_VOICES = 9;
    VoiceReplay r;
    bool rhythm = false;
    std::multiset<std::pair<int, int>> sounding;  // channel, note
    auto fail = [&](const std::string& what, uint32_t tick) {
        if (r.problem.empty()) r.problem = what + " at tick " + std::to_string(tick);
    };
    for (const SongEvent& e : s.events) {
        const int kind = e.status & 0xF0, channel = e.status & 0x0F;
        if (kind == MIDI_CONTROLLER && e.data1 == CMF_CONTROLLER_RHYTHM) rhythm = e.data2 != 0;
        if (kind == MIDI_PROGRAM && channel < CHANNEL_BASS_DRUM) r.programs.insert(e.data1);
        if (kind == MIDI_PROGRAM && e.data1 >= s.instrumentCount)
            fail("a program beyond the instruments", e.tick);
        const bool on = kind == MIDI_NOTE_ON && e.data2 > 0;
        const bool off = kind == MIDI_NOTE_OFF || (kind == MIDI_NOTE_ON && e.data2 == 0);
        if (channel >= CHANNEL_BASS_DRUM && (on || off)) {
            if (!rhythm) fail("a drum note outside the rhythm mode", e.tick);
            if (on) r.drumChannels.insert(channel);
            continue;
        }
        if (on) {
            sounding.insert({channel, e.data1});
            r.mostSounding = std::max(r.mostSounding, sounding.size());
            if (sounding.size() > (rhythm ? MELODIC_VOICES_WITH_DRUMS : MELODIC_VOICES))
                fail("more notes than free voices", e.tick);
        }
        if (off) {
            auto it = sounding.find({channel, e.data1});
            if (it == sounding.end()) {
                fail("a release of a silent note", e.tick);
                continue;
            }
            sounding.erase(it);
        }
    }
    if (!sounding.empty()) fail("notes still held at the end", s.endTick);
    return r;
}
