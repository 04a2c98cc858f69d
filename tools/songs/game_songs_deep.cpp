// The songs of the lowest levels: an eerie waltz (B minor in three, a plucked
// oom-pah-pah, a tune that slides by semitones and a music-box bell) and the deepest
// level (B-flat minor, organ, horn and choir over a slow pedal, timpani and cymbal).
#include <iterator>

#include "fm_instruments.h"
#include "game_score.h"
#include "game_songs.h"

namespace {

// Waltz: three beats of four steps, 105 beats a minute (1.7 s a bar), 32 bars.
namespace waltz {
// Composes two songs from tables with one entry per bar: a chord form, a melody of the same length
// and, for the deepest level, a choir line for the second half. Each song function assigns
// instruments to its channels, then walks the form and hands every bar to the score, which throws
// if an entry does not fill whole bars. Each song keeps its tables in a namespace of its own, so
// both can use names such as BAR and FORM.
constexpr uint32_t BAR = 12;
constexpr uint8_t LEAD = 0, STABS = 1, BASS = 2, BELL = 3;
constexpr Chord BM = {"B3+D4+F#4", {"B1", "F#2", "B2"}, {"B4", "D5", "F#5", "B5"}};
constexpr Chord EM = {"B3+E4+G4", {"E2", "B1", "E2"}, {"E5", "G5", "B5", "E6"}};
constexpr Chord FS = {"A#3+C#4+F#4", {"F#1", "C#2", "F#2"}, {"F#4", "A#4", "C#5", "F#5"}};
constexpr Chord G = {"B3+D4+G4", {"G1", "D2", "G2"}, {"G4", "B4", "D5", "G5"}};
constexpr Chord C = {"C4+E4+G4", {"C2", "G1", "C2"}, {"C5", "E5", "G5", "C6"}};
constexpr Chord AS_DIM = {"A#3+C#4+E4+G4", {"A#1", "E2", "A#2"}, {"A#4", "C#5", "E5", "G5"}};

// The form ends on FS while the tune's last bar climbs A#4, C#5 from its second beat, so the loop
// leads back into the F#5 over BM at the start.
const Chord* const FORM[] = {
    &BM, &BM, &EM, &EM, &FS, &FS, &BM, &BM, &G,  &G,  &C, &C,      &AS_DIM, &FS, &BM, &BM,  // first strain
    &EM, &EM, &BM, &BM, &G,  &C,  &FS, &FS, &BM, &EM, &C, &AS_DIM, &FS,     &FS, &BM, &FS,  // second strain
};
const char* const TUNE[] = {
    "F#5/8 E5/2 D5/2",
    "C#5/4 D5/4 B4/4",
    "G5/8 F#5/2 E5/2",
    "B4/12",
    "A#4/4 C#5/4 F#5/4",
    "E5/8 C#5/4",
    "D5/4 C#5/4 B4/4",
    "F#4/12",
    "G5/8 F#5/2 E5/2",
    "D5/4 B4/4 G4/4",
    "E5/8 G5/4",
    "C6/8 B5/2 C6/2",
    "C#6/4 A#5/4 G5/4",
    "F#5/8 E5/4",
    "D5/4 C#5/4 D5/4",
    "B4/12",
    "B5/8 A#5/2 B5/2",
    "G5/4 E5/4 B4/4",
    "F#5/8 E#5/2 F#5/2",
    "D5/12",
    "B4/4 D5/4 G5/4",
    "G5/4 E5/4 C5/4",
    "C#5/8 A#4/4",
    "F#4/12",
    "B4/4 C#5/4 D5/4",
    "E5/4 F#5/4 G5/4",
    "G5/8 E5/4",
    "C#5/8 A#4/4",
    "C#5/4 E5/4 F#5/4",
    "A#5/12",
    "B5/12",
    "r/4 A#4/4 C#5/4",
};
}  // namespace waltz

// Deepest: 66 beats a minute (3.6 s a bar), 16 bars.
namespace deepest {
constexpr uint32_t BAR = 16;
constexpr uint8_t HORN = 0, ORGAN = 1, PEDAL = 2, CHOIR = 3;
// The empty arp leaves four null tones, so a figure using 1 to 4 over these chords throws.
constexpr Chord BBM = {"Bb3+Db4+F4", {"Bb1", "F1", "Bb2"}, {}};
constexpr Chord GB = {"Bb3+Db4+Gb4", {"Gb1", "Db2", "Gb2"}, {}};
constexpr Chord EBM = {"Bb3+Eb4+Gb4", {"Eb1", "Bb1", "Eb2"}, {}};
constexpr Chord F = {"A3+C4+F4", {"F1", "C2", "F2"}, {}};
constexpr Chord CB = {"B3+D#4+F#4", {"B1", "F#1", "B2"}, {}};  // the flat second, written as B major

const Chord* const FORM[] = {&BBM, &BBM, &GB,  &GB, &EBM, &EBM, &F, &F,
                             &BBM, &GB,  &EBM, &CB, &BBM, &EBM, &F, &BBM};
const char* const HORN_LINE[] = {
    "Bb4/8 F4/8",      "Db5/6 C5/2 Bb4/8",  "Bb4/6 Ab4/2 Gb4/8", "Db5/12 r/4",
    "Eb5/8 Gb5/8",     "F5/6 Eb5/2 Db5/8",  "C5/8 A4/8",         "F5/12 r/4",
    "F5/6 Gb5/2 F5/8", "Db5/6 Eb5/2 Bb4/8", "Gb5/6 F5/2 Eb5/8",  "D#5/8 F#5/8",
    "F5/16",           "Gb5/6 F5/2 Eb5/8",  "C5/8 A4/8",         "Bb4/12 r/4",
};
// One entry for each bar from bar 8 to the end: entry 3, B4, sounds in bar 11 over CB. A longer
// FORM needs more entries here too; the static_assert compares FORM with HORN_LINE only.
const char* const CHOIR_LINE[] = {"Db5/16", "Bb4/16", "Bb4/16", "B4/16",
                                  "Db5/16", "Bb4/16", "C5/16",  "Db5/16"};
}  // namespace deepest

}  // namespace

CmfSong songWaltz() {
    using namespace waltz;
    // 84 ticks a second at 12 ticks a step give 7 steps, or 1.75 beats, a second: 105 beats a
    // minute.
    GameScore s(84, BAR);
    s.voice(LEAD, instrument::SOFT_LEAD);
    s.voice(STABS, instrument::HARP);
    s.voice(BASS, instrument::BASS);
    s.voice(BELL, instrument::BELL);
    const uint32_t bars = uint32_t(std::size(FORM));
    static_assert(std::size(FORM) == std::size(TUNE));
    for (uint32_t bar = 0; bar < bars; ++bar) {
        const Chord& c = *FORM[bar];
        s.figure(BASS, bar, bar % 2 ? "R/4 r/4 F/4" : "R/4 r/8", c, 96);
        // Each chord lasts 3 of its beat's 4 steps; the one-step rest releases it, so the next is
        // struck anew.
        s.figure(STABS, bar, "r/4 P/3 r/1 P/3 r/1", c, 60);
        s.part(LEAD, bar, TUNE[bar], 90);
        // Bars 16, 20, 24 and 28 only: the chord's top arpeggio tone held for the bar, transposed
        // by 12.
        if (bar >= 16 && bar % 4 == 0) s.figure(BELL, bar, "4/12", c, 66, 12);
    }
    return s.finish(bars);
}

CmfSong songDeepest() {
    using namespace deepest;
    GameScore s(53, BAR);
    s.voice(HORN, instrument::LOW_HORN);
    s.voice(ORGAN, instrument::ORGAN);
    s.voice(PEDAL, instrument::BASS);
    s.voice(CHOIR, instrument::CHOIR);
    s.withDrums();
    const uint32_t bars = uint32_t(std::size(FORM));
    static_assert(std::size(FORM) == std::size(HORN_LINE));
    for (uint32_t bar = 0; bar < bars; ++bar) {
        const Chord& c = *FORM[bar];
        // Three pad tones plus one note each for pedal, horn and choir make six voices, which is
        // what the chip has left once the drums take voices 6 to 8. A fourth pad tone would exceed
        // that in the second half.
        s.pad(ORGAN, bar, c, 64);
        s.figure(PEDAL, bar, "R/8 F/4 R/4", c, 100);
        s.part(HORN, bar, HORN_LINE[bar], 100);
        if (bar >= 8) s.part(CHOIR, bar, CHOIR_LINE[bar - 8], 84);
    }
    // Hits on steps 0, 8, 12 and 14: beats one, three and four, and halfway through the last. The
    // drums can start again from bar 0 after the loop above because each call carries its own
    // start bar.
    s.drums(CHANNEL_TOM, 0, bars, "x.......x...x.x.", TOM_PITCH, 96);
    s.drums(CHANNEL_BASS_DRUM, 0, bars, "x...............", KICK_PITCH, 104);
    for (uint32_t phrase = 0; phrase < bars; phrase += 4)
        s.drums(CHANNEL_CYMBAL, phrase, 1, "x...............", CYMBAL_PITCH, 76);
    return s.finish(bars);
}
