// The songs of the upper levels: the starting halls (A minor, a walking bass under a
// plain flute tune and a harp), the crypt (D Phrygian organ chords, a slow choir and a
// tolling bell, no drums) and the caves (E Dorian over a held drone, harp and drips).
#include <iterator>

#include "fm_instruments.h"
#include "game_score.h"
#include "game_songs.h"

namespace {

constexpr uint32_t BAR = 16;  // sixteenth-note steps in a bar of four beats

// Starting halls: 85 beats a minute (a bar lasts 2.8 s), 20 bars.
namespace halls {
constexpr uint8_t LEAD = 0, PAD = 1, BASS = 2, HARP = 3;
constexpr Chord AM = {"A3+C4+E4", {"A1", "E2", "A2"}, {"A4", "C5", "E5", "A5"}};
constexpr Chord F = {"A3+C4+F4", {"F1", "C2", "F2"}, {"F4", "A4", "C5", "F5"}};
constexpr Chord G = {"B3+D4+G4", {"G1", "D2", "G2"}, {"G4", "B4", "D5", "G5"}};
constexpr Chord EM = {"B3+E4+G4", {"E1", "B1", "E2"}, {"E4", "G4", "B4", "E5"}};
constexpr Chord DM = {"A3+D4+F4", {"D2", "A1", "D3"}, {"D4", "F4", "A4", "D5"}};
constexpr Chord E = {"B3+E4+G#4", {"E1", "B1", "E2"}, {"E4", "G#4", "B4", "E5"}};

const Chord* const FORM[] = {&AM, &AM,                              // opening
                             &AM, &F,  &G, &EM, &AM, &F,  &E, &E,   // tune
                             &DM, &AM, &F, &E,  &DM, &AM, &E, &AM,  // answer, with the harp
                             &F,  &E};                              // back to the opening
const char* const TUNE[] = {
    "E5/6 D5/2 C5/4 B4/4", "A4/8 C5/4 A4/4",      "B4/6 C5/2 D5/4 G4/4",  "E4/12 r/4",
    "E5/6 D5/2 C5/4 E5/4", "F5/6 E5/2 D5/4 C5/4", "B4/8 G#4/4 B4/4",      "G#4/4 A4/4 B4/8",
    "F5/4 E5/4 D5/4 A4/4", "C5/6 B4/2 A4/8",      "A4/4 C5/4 F5/4 E5/4",  "E5/12 r/4",
    "D5/4 F5/4 A5/6 G5/2", "E5/8 C5/4 A4/4",      "B4/4 D5/4 G#4/4 B4/4", "A4/16",
};
constexpr uint32_t TUNE_FROM = 2;
}  // namespace halls

// Crypt: 60 beats a minute (4 s a bar), 14 bars.
namespace crypt {
constexpr uint8_t CHOIR = 0, ORGAN = 1, PEDAL = 2, BELL = 3;
constexpr Chord DM = {"D4+F4+A4", {"D2", "A2", "D3"}, {}};
constexpr Chord EB = {"Eb4+G4+Bb4", {"Eb2", "Bb2", "Eb3"}, {}};
constexpr Chord CM = {"C4+Eb4+G4", {"C2", "G2", "C3"}, {}};
constexpr Chord BB = {"Bb3+D4+F4", {"Bb1", "F2", "Bb2"}, {}};
constexpr Chord GM = {"Bb3+D4+G4", {"G1", "D2", "G2"}, {}};
constexpr Chord A = {"A3+C#4+E4", {"A1", "E2", "A2"}, {}};

const Chord* const FORM[] = {&DM, &EB, &DM, &EB, &DM, &CM, &BB, &EB, &GM, &DM, &EB, &A, &DM, &DM};
const char* const CHANT[] = {
    "r/16",      "r/8 G4/8",  "F4/8 Eb4/4 D4/4", "Bb4/8 G4/8", "A4/12 r/4",       "G4/6 F4/2 Eb4/8",
    "D4/8 F4/8", "G4/12 r/4", "Bb4/6 A4/2 G4/8", "A4/8 F4/8",  "G4/6 F4/2 Eb4/8", "E4/8 C#4/8",
    "D4/16",     "r/16",
};
}  // namespace crypt

// Caves: 72 beats a minute (3.3 s a bar), 16 bars.
namespace caves {
constexpr uint8_t HARP = 0, PAD = 1, DRONE = 2, DRIP = 3;
constexpr Chord EM = {"G3+B3+E4", {}, {}};
constexpr Chord D = {"F#3+A3+D4", {}, {}};
constexpr Chord A = {"E3+A3+C#4", {}, {}};
constexpr Chord BM = {"F#3+B3+D4", {}, {}};

const Chord* const FORM[] = {&EM, &EM, &D, &EM, &EM, &A, &EM, &D, &BM, &A, &EM, &D, &EM, &A, &EM, &EM};
const char* const TUNE[] = {
    "B4/4 r/2 E5/2 F#5/4 G5/4",
    "A5/6 F#5/2 E5/8",
    "r/8 G5/2 F#5/2 E5/4",
    "D5/8 A4/8",
    "F#5/4 D5/4 B4/8",
    "C#5/4 E5/4 A5/8",
    "G5/6 F#5/2 E5/8",
    "F#5/8 r/8",
    "B5/4 A5/2 G5/2 F#5/4 E5/4",
    "C#5/8 E5/8",
    "E5/16",
    "r/16",
};
constexpr uint32_t TUNE_FROM = 4;
// Water falling somewhere in the dark, never twice the same way in a row.
const char* const DRIPS[] = {
    "r/3 B6/1 r/9 E6/1 r/2", "r/7 G6/1 r/5 B6/1 r/2", "r/1 E7/1 r/10 F#6/1 r/3", "r/11 D7/1 r/4", "r/16",
    "r/5 A6/1 r/10"};
}  // namespace caves

}  // namespace

CmfSong songHalls() {
    using namespace halls;
    GameScore s(68, BAR);
    s.voice(LEAD, instrument::SOFT_LEAD);
    s.voice(PAD, instrument::STRING_PAD);
    s.voice(BASS, instrument::BASS);
    s.voice(HARP, instrument::HARP);
    s.withDrums();
    const uint32_t bars = uint32_t(std::size(FORM));
    for (uint32_t bar = 0; bar < bars; ++bar) {
        const Chord& c = *FORM[bar];
        s.pad(PAD, bar, c, 58);
        s.figure(BASS, bar, "R/4 F/2 R/2 O/4 F/4", c, 100);
        const bool answer = bar >= TUNE_FROM + 8 && bar < TUNE_FROM + 16;
        if (bar < TUNE_FROM || answer || bar >= TUNE_FROM + 16)
            s.figure(HARP, bar, "1/2 2/2 3/2 4/2 3/2 2/2 1/4", c, answer ? 76 : 64);
        if (bar >= TUNE_FROM && bar < TUNE_FROM + 16) s.part(LEAD, bar, TUNE[bar - TUNE_FROM], 96);
    }
    s.drums(CHANNEL_BASS_DRUM, TUNE_FROM, 16, "x.......x.......", KICK_PITCH, 100);
    s.drums(CHANNEL_HI_HAT, TUNE_FROM, 16, "..o...o...o...o.", SNARE_PITCH, 70);
    s.drums(CHANNEL_CYMBAL, TUNE_FROM + 8, 1, "x...............", CYMBAL_PITCH, 80);
    return s.finish(bars);
}

CmfSong songCrypt() {
    using namespace crypt;
    GameScore s(48, BAR);
    s.voice(CHOIR, instrument::CHOIR);
    s.voice(ORGAN, instrument::ORGAN);
    s.voice(PEDAL, instrument::ORGAN);
    s.voice(BELL, instrument::BELL);
    const uint32_t bars = uint32_t(std::size(FORM));
    for (uint32_t bar = 0; bar < bars; ++bar) {
        const Chord& c = *FORM[bar];
        s.pad(ORGAN, bar, c, 62);
        s.figure(PEDAL, bar, "R/8 O/8", c, 80);
        if (bar % 2 == 0) s.figure(BELL, bar, "R/16", c, 84, 24);
        s.part(CHOIR, bar, CHANT[bar], 92);
    }
    return s.finish(bars);
}

CmfSong songCaves() {
    using namespace caves;
    GameScore s(58, BAR);
    s.voice(HARP, instrument::HARP);
    s.voice(PAD, instrument::CHOIR);
    s.voice(DRONE, instrument::STRING_PAD);
    s.voice(DRIP, instrument::DRIP);
    const uint32_t bars = uint32_t(std::size(FORM));
    for (uint32_t bar = 0; bar < bars; ++bar) {
        s.part(DRONE, bar, "E2+B2/16", 92);
        if (bar >= 2) s.pad(PAD, bar, *FORM[bar], 64);
        if (bar >= TUNE_FROM) s.part(HARP, bar, TUNE[bar - TUNE_FROM], 88);
        s.part(DRIP, bar, DRIPS[(bar * 5 + bar / 3) % std::size(DRIPS)], 100);
    }
    return s.finish(bars);
}
