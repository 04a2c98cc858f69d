// Parses the score notation into note events and orders them for the song writer.
#include "song_builder.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

// Turns text scores into a list of timed MIDI-style events. Callers may lay down whole voices one
// after another, though they sound together, because events gather in song_ in the order they are
// added. Melody lines and drum rows convert steps to ticks and go through note, which stores a
// strike and its release as a pair. finish then puts a copy in playing order and sets its end.
// Malformed notation throws instead of being skipped.
constexpr int NOTE_OFFSETS[7] = {9, 11, 0, 2, 4, 5, 7};   // A B C D E F G from C
constexpr uint8_t SOFT_HIT_PERCENT = 60;

// Within one tick: releases first, so a voice is free for the note that follows;
// then settings; strikes last.
int eventOrder(const SongEvent& e) {
    // The low four bits hold the channel, so they are masked off: 0x90 and 0x9B both rank as
    // strikes.
    switch (e.status & 0xF0) {
    case MIDI_NOTE_OFF: return 0;
    case MIDI_NOTE_ON: return 2;
    default: return 1;
    }
}

}  // namespace

// Adds the letter's offset, the accidental and twelve per octave, with octave 0 starting at 12:
// "Bb3" gives 11 - 1 + 12 * 4 = 58.
int noteNumber(std::string_view name) {
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') throw std::invalid_argument("bad note " + std::string(name));
    int n = NOTE_OFFSETS[name[0] - 'A'];
    size_t i = 1;
    if (name[i] == '#' || name[i] == 'b') n += name[i++] == '#' ? 1 : -1;
    // Exactly one octave digit must be left. The length test comes first, so "C#", where i is
    // already 2, throws before name[i] is read past the end.
    if (i + 1 != name.size() || name[i] < '0' || name[i] > '8') throw std::invalid_argument("bad note " + std::string(name));
    n += 12 * (name[i] - '0' + 1);
    if (n < 0 || n > 127) throw std::invalid_argument("note out of range " + std::string(name));
    return n;
}

SongBuilder::SongBuilder(uint16_t ticksPerSecond, uint32_t ticksPerStep, uint16_t stepsPerBeat)
    : ticksPerStep_(ticksPerStep) {
    song_.ticksPerSecond = ticksPerSecond;
    song_.ticksPerBeat = uint16_t(ticksPerStep * stepsPerBeat);
}

uint8_t SongBuilder::addInstrument(const InstrumentRecord& instrument) {
    song_.instruments.push_back(instrument);
    return uint8_t(song_.instruments.size() - 1);
}

void SongBuilder::program(uint8_t channel, uint8_t programNumber) {
    song_.events.push_back({.tick = 0, .status = uint8_t(MIDI_PROGRAM | channel), .data1 = programNumber});
}

void SongBuilder::rhythmMode() {
    song_.events.push_back({.tick = 0, .status = MIDI_CONTROLLER, .data1 = CMF_CONTROLLER_RHYTHM, .data2 = 1});
}

void SongBuilder::note(uint8_t channel, uint32_t startTick, uint32_t lengthTicks, int number, uint8_t velocity) {
    song_.events.push_back({.tick = startTick, .status = uint8_t(MIDI_NOTE_ON | channel), .data1 = uint8_t(number),
                            .data2 = velocity});
    song_.events.push_back({.tick = startTick + lengthTicks, .status = uint8_t(MIDI_NOTE_OFF | channel),
                            .data1 = uint8_t(number), .data2 = 0});
}

uint32_t SongBuilder::line(uint8_t channel, uint32_t atStep, std::string_view notes, uint8_t velocity,
                           int transpose) {
    uint32_t step = atStep;
    while (!notes.empty()) {
        const size_t space = notes.find(' ');
        std::string_view token = notes.substr(0, space);
        // After the last token notes becomes empty, which ends the loop. Doubled spaces only yield
        // empty tokens, which are passed over.
        notes = space == std::string_view::npos ? std::string_view() : notes.substr(space + 1);
        if (token.empty()) continue;
        const size_t slash = token.find('/');
        if (slash == std::string_view::npos) throw std::invalid_argument("note without length: " + std::string(token));
        const uint32_t length = uint32_t(std::stoul(std::string(token.substr(slash + 1))));
        std::string_view pitches = token.substr(0, slash);
        // A rest adds no events but still moves step on.
        if (pitches != "r") {
            // The pitches of a chord share one start and length, and step advances once after
            // them: "D5+F5/4" adds four events but takes four steps, not eight.
            while (!pitches.empty()) {
                const size_t plus = pitches.find('+');
                note(channel, step * ticksPerStep_, length * ticksPerStep_,
                     noteNumber(pitches.substr(0, plus)) + transpose, velocity);
                pitches = plus == std::string_view::npos ? std::string_view() : pitches.substr(plus + 1);
            }
        }
        step += length;
    }
    return step - atStep;
}

uint32_t SongBuilder::drums(uint8_t channel, uint32_t atStep, std::string_view steps, uint8_t noteNum,
                            uint8_t velocity) {
    for (size_t k = 0; k < steps.size(); ++k) {
        if (steps[k] == '.') continue;
        // A soft hit at velocity 100 becomes 100 * 60 / 100 = 60. The product is computed as int,
        // so it does not wrap at 255.
        const uint8_t v = steps[k] == 'o' ? uint8_t(velocity * SOFT_HIT_PERCENT / 100) : velocity;
        if (steps[k] != 'x' && steps[k] != 'o') throw std::invalid_argument("bad drum step");
        // A drum is struck and released within its step; it rings out by itself.
        note(channel, uint32_t(atStep + k) * ticksPerStep_, ticksPerStep_ / 2, noteNum, v);
    }
    return uint32_t(steps.size());
}

CmfSong SongBuilder::finish(uint32_t endStep) {
    CmfSong song = song_;
    // The sort is stable, so settings at the same tick keep the order in which they were added.
    std::stable_sort(song.events.begin(), song.events.end(), [](const SongEvent& a, const SongEvent& b) {
        return a.tick != b.tick ? a.tick < b.tick : eventOrder(a) < eventOrder(b);
    });
    song.endTick = endStep * ticksPerStep_;
    // After sorting, the last event has the highest tick. A release exactly at endTick is allowed,
    // so a note may last right up to the loop point.
    if (!song.events.empty() && song.events.back().tick > song.endTick)
        throw std::invalid_argument("notes run past the end of the song");
    return song;
}
