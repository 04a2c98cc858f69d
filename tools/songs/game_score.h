// What the game's level songs share: a score of whole bars over the song builder, chords
// written once and played as held pads, bass figures and arpeggios, and one-bar drum
// rows repeated over a stretch of bars.
#pragma once

#include <string>
#include <string_view>

#include "song_builder.h"

// A chord as the parts use it: the voicing for the pad ("P" in a figure), the bass's
// root, fifth and octave, and four rising tones for arpeggios (left out where no part
// arpeggiates it).
struct Chord {
    const char* pad;
    const char* bass[3];  // "R", "F", "O" in a figure
    const char* arp[4];   // "1" .. "4" in a figure
};

// The pitches of the rhythm channels: snare and hi-hat share voice 7's, tom and cymbal
// voice 8's, so a song keeps one note for each pair.
constexpr uint8_t KICK_PITCH = 40, SNARE_PITCH = 62, TOM_PITCH = 45, CYMBAL_PITCH = 60;

class GameScore {
public:
    GameScore(uint16_t ticksPerSecond, uint32_t stepsPerBar);

    void voice(uint8_t channel, const InstrumentRecord& instrument);
    void withDrums();  // the rhythm mode and the five drum instruments

    // A line of whole bars from bar `atBar`; throws unless it fills whole bars. Returns
    // the bars it took.
    uint32_t part(uint8_t channel, uint32_t atBar, std::string_view notes, uint8_t velocity,
                  int transpose = 0);
    // A figure over one chord: "R/4 F/2 O/2", "1/2 3/2 2/2 4/2" or "r/4 P/4 P/4", its
    // tokens replaced by the chord's tones; it must fill one bar.
    void figure(uint8_t channel, uint32_t atBar, std::string_view pattern, const Chord& chord,
                uint8_t velocity, int transpose = 0);
    void pad(uint8_t channel, uint32_t atBar, const Chord& chord, uint8_t velocity);  // held the whole bar
    // One bar of drum steps, repeated over `bars` bars.
    void drums(uint8_t channel, uint32_t atBar, uint32_t bars, std::string_view row, uint8_t pitch,
               uint8_t velocity);

    uint32_t stepsPerBar() const { return stepsPerBar_; }
    CmfSong finish(uint32_t bars) { return builder_.finish(bars * stepsPerBar_); }

private:
    SongBuilder builder_;
    uint32_t stepsPerBar_;
};
