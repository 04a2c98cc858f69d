// The songs of the ending: the homecoming (D major, horns over a marching beat that
// give way to a flute and a harp remembering the way down), a short victory fanfare and
// a short lament, the two the song table names beside it.
#include <iterator>

#include "fm_instruments.h"
#include "game_score.h"
#include "game_songs.h"

namespace {

constexpr uint32_t BAR = 16;

// Shared by the three: D major and its relatives.
constexpr Chord D = {"A3+D4+F#4", {"D2", "A1", "D3"}, {"D4", "F#4", "A4", "D5"}};
constexpr Chord G = {"B3+D4+G4", {"G1", "D2", "G2"}, {"G4", "B4", "D5", "G5"}};
constexpr Chord A = {"A3+C#4+E4", {"A1", "E2", "A2"}, {"A4", "C#5", "E5", "A5"}};
constexpr Chord BM = {"B3+D4+F#4", {"B1", "F#2", "B2"}, {"B4", "D5", "F#5", "B5"}};
constexpr Chord EM = {"B3+E4+G4", {"E2", "B1", "E3"}, {"E4", "G4", "B4", "E5"}};

// Homecoming: 95 beats a minute (2.5 s a bar), 29 bars.
namespace homecoming {
constexpr uint8_t HORN = 0, PAD = 1, BASS = 2, FLUTE = 3, HARP = 4, HORN_LOW = 5;

const Chord* const FORM[] = {&D,  &A,                                    // the fanfare
                             &D,  &G, &D, &A, &BM, &G, &A, &D,           // the theme, in triumph
                             &G,  &D,                                    // its cadence
                             &BM,                                        // the harp alone
                             &BM, &G, &D, &A, &BM, &EM, &G, &A,          // remembering, on the flute
                             &G,  &D, &EM, &A,                           // the theme slowed down
                             &D,  &G, &D, &D};                           // and a quiet close
constexpr uint32_t THEME_FROM = 2, CADENCE_FROM = 10, WISTFUL_FROM = 12, CLOSE_FROM = 25;

const char* const HORN_LINE[] = {
    "D4/3 D4/1 D4/4 A4/8",  "B4/3 A4/1 G4/4 A4/8",                          // fanfare
    "F#4/6 A4/2 D5/8",      "B4/4 D5/4 G5/6 F#5/2", "F#5/4 E5/4 D5/4 A4/4", "E5/12 r/4",
    "D5/6 E5/2 F#5/4 D5/4", "G5/6 F#5/2 E5/4 D5/4", "C#5/4 D5/4 E5/4 A4/4", "D5/12 r/4",
    "B4/4 D5/4 G5/8",       "F#5/4 A5/4 D6/8",
};
const char* const HORN_LOW_LINE[] = {
    "r/16",   "r/16",                                  // fanfare: the first horn alone
    "D4/16",  "D4/16", "A3/16", "C#4/16", "D4/16", "B3/16", "A3/8 C#4/8", "A3/16",
    "D4/16",  "D4/16",
};
const char* const FLUTE_LINE[] = {
    "r/16",
    "F#5/8 E5/4 D5/4", "D5/6 B4/2 G4/8",      "A4/8 F#4/4 A4/4",     "E4/12 r/4",
    "F#4/4 B4/4 D5/6 C#5/2", "B4/8 G4/8",     "A4/4 B4/4 D5/4 E5/4", "C#5/12 r/4",
    "D5/6 E5/2 F#5/8", "A5/8 F#5/4 D5/4",     "G5/6 F#5/2 E5/4 B4/4", "C#5/8 E5/8",
    "F#4/6 A4/2 D5/8", "B4/8 G4/8",           "A4/8 F#4/8",           "D4/12 r/4",
};
}  // namespace homecoming

// Victory: 112 beats a minute (2.1 s a bar), 8 bars.
namespace victory {
constexpr uint8_t HORN = 0, PAD = 1, BASS = 2, BELL = 3;
const Chord* const FORM[] = {&D, &G, &D, &A, &G, &A, &D, &D};
const char* const HORN_LINE[] = {
    "D5/3 D5/1 D5/4 F#5/4 A5/4", "G5/6 F#5/2 E5/4 D5/4", "F#5/4 A5/4 D6/8",   "E5/12 r/4",
    "D5/4 B4/4 G5/6 F#5/2",      "E5/4 C#5/4 A4/4 E5/4", "D5/3 D5/1 D5/4 A4/8", "D5/12 r/4",
};
}  // namespace victory

// Lament: 65 beats a minute (3.7 s a bar), 6 bars.
namespace lament {
constexpr uint8_t FLUTE = 0, PAD = 1, HARP = 2;
const Chord* const FORM[] = {&BM, &G, &D, &A, &EM, &BM};
const char* const FLUTE_LINE[] = {
    "F#5/8 E5/4 D5/4", "D5/6 B4/2 G4/8", "A4/8 F#4/8", "E4/12 r/4", "G4/6 F#4/2 E4/8", "F#4/16",
};
}  // namespace lament

}  // namespace

CmfSong songHomecoming() {
    using namespace homecoming;
    GameScore s(76, BAR);
    s.voice(HORN, instrument::LOW_HORN);
    s.voice(PAD, instrument::STRING_PAD);
    s.voice(BASS, instrument::BASS);
    s.voice(FLUTE, instrument::SOFT_LEAD);
    s.voice(HARP, instrument::HARP);
    s.voice(HORN_LOW, instrument::LOW_HORN);
    s.withDrums();
    const uint32_t bars = uint32_t(std::size(FORM));
    static_assert(std::size(HORN_LINE) == WISTFUL_FROM && std::size(HORN_LOW_LINE) == WISTFUL_FROM);
    static_assert(std::size(FLUTE_LINE) == std::size(FORM) - WISTFUL_FROM);
    for (uint32_t bar = 0; bar < bars; ++bar) {
        const Chord& c = *FORM[bar];
        const bool triumph = bar < WISTFUL_FROM;
        s.pad(PAD, bar, c, triumph ? 62 : 50);
        if (triumph) {
            s.figure(BASS, bar, "R/4 F/2 F/2 O/4 F/4", c, 104);
            s.part(HORN, bar, HORN_LINE[bar], 104);
            s.part(HORN_LOW, bar, HORN_LOW_LINE[bar], 78);
        } else {
            s.figure(BASS, bar, bar + 1 == bars ? "R/16" : "R/8 F/8", c, 84);
            s.figure(HARP, bar, bar >= CLOSE_FROM ? "1/4 2/4 3/4 4/4" : "1/2 2/2 3/2 4/2 3/2 2/2 1/4", c, 70);
            s.part(FLUTE, bar, FLUTE_LINE[bar - WISTFUL_FROM], 92);
        }
    }
    // The snare rolls the fanfare in; kick and snare march under the theme.
    s.drums(CHANNEL_SNARE, 0, 1, "xoooxoooxooooooo", SNARE_PITCH, 90);
    s.drums(CHANNEL_SNARE, 1, 1, "xoooxoooxoxoxxxx", SNARE_PITCH, 90);
    s.drums(CHANNEL_BASS_DRUM, THEME_FROM, WISTFUL_FROM - THEME_FROM, "x.......x.......", KICK_PITCH, 104);
    s.drums(CHANNEL_SNARE, THEME_FROM, WISTFUL_FROM - THEME_FROM, "....x..o....x.o.", SNARE_PITCH, 84);
    s.drums(CHANNEL_CYMBAL, THEME_FROM, 1, "x...............", CYMBAL_PITCH, 92);
    s.drums(CHANNEL_CYMBAL, CADENCE_FROM, 2, "x...............", CYMBAL_PITCH, 84);
    s.drums(CHANNEL_TOM, CADENCE_FROM + 1, 1, "x.......x.x.x...", TOM_PITCH, 96);
    return s.finish(bars);
}

CmfSong songVictory() {
    using namespace victory;
    GameScore s(90, BAR);
    s.voice(HORN, instrument::LOW_HORN);
    s.voice(PAD, instrument::STRING_PAD);
    s.voice(BASS, instrument::BASS);
    s.voice(BELL, instrument::BELL);
    s.withDrums();
    const uint32_t bars = uint32_t(std::size(FORM));
    static_assert(std::size(HORN_LINE) == std::size(FORM));
    for (uint32_t bar = 0; bar < bars; ++bar) {
        const Chord& c = *FORM[bar];
        s.pad(PAD, bar, c, 60);
        s.figure(BASS, bar, "R/4 F/4 O/4 F/4", c, 100);
        s.part(HORN, bar, HORN_LINE[bar], 104);
        if (bar % 2 == 0) s.figure(BELL, bar, "4/8 3/8", c, 70, 12);
    }
    s.drums(CHANNEL_BASS_DRUM, 0, bars, "x.......x.......", KICK_PITCH, 104);
    s.drums(CHANNEL_SNARE, 0, bars, "....x.......x.oo", SNARE_PITCH, 84);
    s.drums(CHANNEL_CYMBAL, 0, 1, "x...............", CYMBAL_PITCH, 90);
    s.drums(CHANNEL_CYMBAL, bars - 2, 1, "x...............", CYMBAL_PITCH, 90);
    return s.finish(bars);
}

CmfSong songLament() {
    using namespace lament;
    GameScore s(52, BAR);
    s.voice(FLUTE, instrument::SOFT_LEAD);
    s.voice(PAD, instrument::CHOIR);
    s.voice(HARP, instrument::HARP);
    const uint32_t bars = uint32_t(std::size(FORM));
    static_assert(std::size(FLUTE_LINE) == std::size(FORM));
    for (uint32_t bar = 0; bar < bars; ++bar) {
        const Chord& c = *FORM[bar];
        s.pad(PAD, bar, c, 56);
        s.figure(HARP, bar, "1/4 2/4 3/4 2/4", c, 66, -12);
        s.part(FLUTE, bar, FLUTE_LINE[bar], 90);
    }
    return s.finish(bars);
}
