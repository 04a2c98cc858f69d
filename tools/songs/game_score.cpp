// The game songs' bar-by-bar score: each part is checked to fill its bars, so a slip of
// one step in a melody is caught when the song is built rather than heard as a lurch.
#include "game_score.h"

#include <stdexcept>

#include "fm_instruments.h"

namespace {
// Turns calls that count in bars into step positions for the song builder. Notes written as text
// reach it through part, which rejects a line that does not end on a bar line; figure first swaps
// chord symbols for pitches, and pad writes a chord as one bar-long note. Drum rows bypass part
// and have their own length check. With a fixed number of ticks to a step, the tick rate given to
// the constructor sets the tempo.
constexpr uint32_t TICKS_PER_STEP = 12;
constexpr uint16_t STEPS_PER_BEAT = 4;

std::string substitute(std::string_view pattern, const Chord& chord) {
    std::string out;
    while (!pattern.empty()) {
        const size_t space = pattern.find(' ');
        std::string_view token = pattern.substr(0, space);
        pattern = space == std::string_view::npos ? std::string_view() : pattern.substr(space + 1);
        if (token.empty()) continue;
        const size_t slash = token.find('/');
        // The length keeps its slash and is appended as it stands. A token without a slash makes
        // substr throw std::out_of_range.
        const std::string_view pitch = token.substr(0, slash), length = token.substr(slash);
        const char* name = nullptr;
        if (pitch == "R" || pitch == "F" || pitch == "O")
            name = chord.bass[pitch == "R" ? 0 : pitch == "F" ? 1 : 2];
        if (pitch.size() == 1 && pitch[0] >= '1' && pitch[0] <= '4') name = chord.arp[pitch[0] - '1'];
        if (pitch == "P") name = chord.pad;
        // A one-letter pitch other than the rest r must have found its tone by now: "4/12" over a
        // chord with an empty arp throws. Full pitches such as F4 are longer and pass unchanged,
        // while a bare F means the chord's fifth.
        if (pitch.size() == 1 && pitch != "r" && !name)
            throw std::logic_error("the chord has no tone for a figure");
        out += name ? std::string(name) : std::string(pitch);
        out += length;
        out += ' ';
    }
    return out;
}
}  // namespace

GameScore::GameScore(uint16_t ticksPerSecond, uint32_t stepsPerBar)
    : builder_(ticksPerSecond, TICKS_PER_STEP, STEPS_PER_BEAT), stepsPerBar_(stepsPerBar) {}

void GameScore::voice(uint8_t channel, const InstrumentRecord& instrument) {
    builder_.program(channel, builder_.addInstrument(instrument));
}

void GameScore::withDrums() {
    builder_.rhythmMode();
    voice(CHANNEL_BASS_DRUM, instrument::BASS_DRUM);
    voice(CHANNEL_SNARE, instrument::SNARE);
    voice(CHANNEL_TOM, instrument::TOM);
    voice(CHANNEL_CYMBAL, instrument::CYMBAL);
    voice(CHANNEL_HI_HAT, instrument::HI_HAT);
}

uint32_t GameScore::part(uint8_t channel, uint32_t atBar, std::string_view notes, uint8_t velocity,
                         int transpose) {
    const uint32_t steps = builder_.line(channel, atBar * stepsPerBar_, notes, velocity, transpose);
    // Zero needs its own test because 0 % stepsPerBar_ is 0 and would pass. With 12 steps to a
    // bar, 24 steps return 2 and 14 throw. The notes have already gone to the builder by then, so
    // a score that threw is not fit to continue.
    if (steps == 0 || steps % stepsPerBar_ != 0)
        throw std::logic_error("a part does not fill whole bars: " + std::string(notes));
    return steps / stepsPerBar_;
}

void GameScore::figure(uint8_t channel, uint32_t atBar, std::string_view pattern, const Chord& chord,
                       uint8_t velocity, int transpose) {
    if (part(channel, atBar, substitute(pattern, chord), velocity, transpose) != 1)
        throw std::logic_error("a figure is not one bar: " + std::string(pattern));
}

void GameScore::pad(uint8_t channel, uint32_t atBar, const Chord& chord, uint8_t velocity) {
    part(channel, atBar, std::string(chord.pad) + "/" + std::to_string(stepsPerBar_), velocity);
}

void GameScore::drums(uint8_t channel, uint32_t atBar, uint32_t bars, std::string_view row, uint8_t pitch,
                      uint8_t velocity) {
    if (row.size() != stepsPerBar_) throw std::logic_error("a drum row is not one bar: " + std::string(row));
    for (uint32_t k = 0; k < bars; ++k)
        builder_.drums(channel, (atBar + k) * stepsPerBar_, row, pitch, velocity);
}
