// The songs of the middle depths: a march of dread (C minor, horns over a marching
// snare), a mysterious modal piece (G with the flat second and major third, harp and
// hand drums) and a tense pursuit (F minor, a running bass and a driving beat).
#include <iterator>

#include "fm_instruments.h"
#include "game_score.h"
#include "game_songs.h"

namespace {

// A bar is sixteen steps, and the numbers after the slashes count steps, so each melody and figure
// string here adds up to 16: "C5/4 F5/4 Ab5/6 G5/2" is 4+4+6+2. Keep that sum when changing a
// rhythm.
constexpr uint32_t BAR = 16;

// March: 100 beats a minute (2.4 s a bar), 28 bars.
namespace march {
constexpr uint8_t HORN = 0, PAD = 1, BASS = 2, HORN_LOW = 3;
// CM and FM are minor triads, while G is major for its B natural. The last list is empty in all
// the march chords because songMarch plays no figure written with digits; fill it before adding a
// harp or bell figure.
constexpr Chord CM = {"C4+Eb4+G4", {"C2", "G1", "C3"}, {}};
constexpr Chord AB = {"C4+Eb4+Ab4", {"Ab1", "Eb2", "Ab2"}, {}};
constexpr Chord FM = {"C4+F4+Ab4", {"F1", "C2", "F2"}, {}};
constexpr Chord G = {"B3+D4+G4", {"G1", "D2", "G2"}, {}};
constexpr Chord EB = {"Bb3+Eb4+G4", {"Eb2", "Bb1", "Eb3"}, {}};
constexpr Chord DB = {"Db4+F4+Ab4", {"Db2", "Ab1", "Db3"}, {}};

// One entry per bar, and its size sets the length of the song. The bar limits 4, 12 and 20 in
// songMarch repeat the row starts, so a bar inserted here moves those limits and the melody tables
// too.
const Chord* const FORM[] = {&CM, &CM, &AB, &G,                        // drums and bass alone
                             &CM, &AB, &FM, &G,  &CM, &AB, &DB, &G,    // the march tune
                             &FM, &CM, &FM, &CM, &AB, &EB, &DB, &G,    // its second strain
                             &CM, &AB, &FM, &G,  &CM, &AB, &G,  &CM};  // the tune, closing
// Played whole in bars 4 to 11; its first four bars return in bars 20 to 23, where FORM has the
// same four chords again.
const char* const TUNE[] = {
    "G4/6 G4/2 Ab4/4 G4/4", "Eb4/8 C4/8",      "F4/6 G4/2 Ab4/4 C5/4", "D5/6 C5/2 B4/8",
    "G4/6 G4/2 C5/4 Eb5/4", "Eb5/6 D5/2 C5/8", "Db5/8 C5/4 Ab4/4",     "B4/12 r/4",
};
const char* const STRAIN[] = {
    "C5/4 F5/4 Ab5/6 G5/2",  "G5/8 Eb5/8",      "F5/4 Ab5/4 C6/6 Bb5/2", "G5/12 r/4",
    "Ab5/6 G5/2 F5/4 Eb5/4", "G5/6 F5/2 Eb5/8", "F5/6 Eb5/2 Db5/4 C5/4", "B4/4 D5/4 G5/8",
};
// The second horn, bar for bar under STRAIN, so both tables need the same eight entries.
const char* const STRAIN_LOW[] = {"Ab4/16", "G4/16",  "Ab4/16", "Eb4/16",
                                  "C5/16",  "Bb4/16", "Ab4/16", "G4/8 B4/8"};
const char* const CLOSING[] = {"G4/6 G4/2 C5/4 Eb5/4", "Eb5/6 D5/2 C5/8", "D5/6 Eb5/2 B4/8", "C5/12 r/4"};
}  // namespace march

// Modal: 90 beats a minute (2.7 s a bar), 24 bars.
namespace modal {
constexpr uint8_t LEAD = 0, PAD = 1, BASS = 2, BELL = 3, HARP = 4;
// The pads in this song hold two notes, and none of the first four chords has its third there; the
// harp list supplies it, as with the B that makes G major. With lead, bass, bell and harp this
// makes six notes at once, as many melodic voices as an OPL2 chip has in rhythm mode.
constexpr Chord G = {"G3+D4", {"G1", "D2", "G2"}, {"G4", "B4", "D5", "G5"}};
constexpr Chord AB = {"Ab3+Eb4", {"Ab1", "Eb2", "Ab2"}, {"Ab4", "C5", "Eb5", "Ab5"}};
constexpr Chord FM = {"F3+C4", {"F1", "C2", "F2"}, {"F4", "Ab4", "C5", "F5"}};
constexpr Chord CM = {"G3+C4", {"C2", "G2", "C3"}, {"C5", "Eb5", "G5", "C6"}};
constexpr Chord EB_AUG = {"G3+Eb4", {"Eb2", "B1", "Eb3"}, {"Eb4", "G4", "B4", "Eb5"}};

const Chord* const FORM[] = {&G,  &G,  &AB, &G,                              // harp alone
                             &G,  &AB, &G,  &FM, &G,  &AB,     &EB_AUG, &G,  // the tune
                             &CM, &FM, &G,  &AB, &CM, &EB_AUG, &AB,     &G,  // its answer, with bells
                             &G,  &AB, &G,  &G};                             // fading back
const char* const TUNE[] = {
    "G4/4 Ab4/4 B4/8",      "C5/6 B4/2 Ab4/8",      "G4/4 B4/4 D5/6 C5/2", "Ab4/12 r/4",
    "D5/4 Eb5/4 D5/4 C5/4", "B4/6 C5/2 Ab4/8",      "B4/8 G4/8",           "G4/12 r/4",
    "Eb5/6 D5/2 C5/8",      "F5/6 Eb5/2 D5/4 C5/4", "B4/8 D5/8",           "C5/4 Eb5/4 Ab5/8",
    "G5/6 F5/2 Eb5/8",      "D5/6 Eb5/2 B4/8",      "C5/4 B4/4 Ab4/8",     "G4/16",
};
// Bar of FORM where TUNE[0] falls. The sixteen bars of TUNE end before bar 20, and the last four
// bars have no melody.
constexpr uint32_t TUNE_FROM = 4;
}  // namespace modal

// Pursuit: 130 beats a minute (1.8 s a bar), 32 bars.
namespace pursuit {
constexpr uint8_t LEAD = 0, PAD = 1, BASS = 2, HARP = 3;
constexpr Chord FM = {"F3+Ab3+C4", {"F1", "C2", "F2"}, {}};
constexpr Chord DB = {"F3+Ab3+Db4", {"Db2", "Ab1", "Db3"}, {}};
constexpr Chord EB = {"G3+Bb3+Eb4", {"Eb2", "Bb1", "Eb3"}, {}};
constexpr Chord C = {"E3+G3+C4", {"C2", "G1", "C3"}, {}};
constexpr Chord GB = {"Gb3+Bb3+Db4", {"Gb1", "Db2", "Gb2"}, {}};
constexpr Chord BBM = {"F3+Bb3+Db4", {"Bb1", "F2", "Bb2"}, {"Bb4", "Db5", "F5", "Bb5"}};
// The same harmony as FM, with the harp tones filled in. Bars 12 to 19, the ones with the harp
// figure, must use chords with a filled last list: BBM or a _HIGH one.
constexpr Chord FM_HIGH = {"F3+Ab3+C4", {"F1", "C2", "F2"}, {"F4", "Ab4", "C5", "F5"}};
constexpr Chord DB_HIGH = {"F3+Ab3+Db4", {"Db2", "Ab1", "Db3"}, {"Db5", "F5", "Ab5", "Db6"}};
constexpr Chord EB_HIGH = {"G3+Bb3+Eb4", {"Eb2", "Bb1", "Eb3"}, {"Eb5", "G5", "Bb5", "Eb6"}};
constexpr Chord C_HIGH = {"E3+G3+C4", {"C2", "G1", "C3"}, {"C5", "E5", "G5", "C6"}};

const Chord* const FORM[] = {
    &FM,  &FM,      &DB,  &C,                                              // the chase begins
    &FM,  &DB,      &EB,  &C,       &FM,      &DB,      &GB,     &C,       // the motif
    &BBM, &FM_HIGH, &BBM, &FM_HIGH, &DB_HIGH, &EB_HIGH, &C_HIGH, &C_HIGH,  // over the harp
    &FM,  &DB,      &EB,  &C,       &FM,      &DB,      &GB,     &C,       // the motif again
    &FM,  &DB,      &C,   &C};                                             // a breath, a roll
const char* const MOTIF[] = {
    "C5/2 C5/2 Ab4/2 C5/2 F5/4 E5/4",    "F5/2 Eb5/2 Db5/2 C5/2 Ab4/8",
    "Bb4/2 Bb4/2 G4/2 Bb4/2 Eb5/4 D5/4", "E5/8 C5/8",
    "C5/2 C5/2 Ab4/2 C5/2 F5/4 G5/4",    "Ab5/4 G5/2 F5/2 Db5/8",
    "Gb5/4 F5/2 Eb5/2 Db5/4 Bb4/4",      "C5/4 E5/4 G5/8",
};
const char* const LONG_LINE[] = {"F5/8 Db5/8",      "C5/8 Ab4/8",      "Bb4/4 Db5/4 F5/8", "Ab5/16",
                                 "Ab5/6 G5/2 F5/8", "G5/6 F5/2 Eb5/8", "E5/8 G5/8",        "C6/12 r/4"};
// The steps are 2+1+1+2+2 and again 2+1+1+2+2, so the pattern falls into two halves of eight.
constexpr const char* RUNNING_BASS = "R/2 R/1 R/1 O/2 R/2 F/2 R/1 R/1 O/2 F/2";
}  // namespace pursuit

}  // namespace

CmfSong songMarch() {
    using namespace march;
    // The first argument sets the tempo and is 0.8 times the beats a minute: 80 for 100 here, 72
    // for 90 and 104 for 130 in the songs below.
    GameScore s(80, BAR);
    s.voice(HORN, instrument::LOW_HORN);
    s.voice(PAD, instrument::STRING_PAD);
    s.voice(BASS, instrument::BASS);
    s.voice(HORN_LOW, instrument::LOW_HORN);
    s.withDrums();
    const uint32_t bars = uint32_t(std::size(FORM));
    for (uint32_t bar = 0; bar < bars; ++bar) {
        const Chord& c = *FORM[bar];
        // The pad joins in bar 2, so just the first two bars are bass and drums alone.
        if (bar >= 2) s.pad(PAD, bar, c, 56);
        s.figure(BASS, bar, "R/3 R/1 R/2 R/2 F/4 O/4", c, 104);
        if (bar >= 4 && bar < 12) s.part(HORN, bar, TUNE[bar - 4], 100);
        // With three pad notes, the bass and both horns, this strain holds six notes at once,
        // which uses up the melodic voices of an OPL2 in rhythm mode. Another line here would need
        // a note taken away elsewhere.
        if (bar >= 12 && bar < 20) {
            s.part(HORN, bar, STRAIN[bar - 12], 104);
            s.part(HORN_LOW, bar, STRAIN_LOW[bar - 12], 80);
        }
        // Bar 23 still reads TUNE[3] and bar 24 starts CLOSING[0]. CLOSING has four entries, so a
        // FORM longer than 28 bars would read past its end.
        if (bar >= 20) s.part(HORN, bar, bar < 24 ? TUNE[bar - 20] : CLOSING[bar - 24], 100);
    }
    s.drums(CHANNEL_BASS_DRUM, 0, bars, "x...x...x...x...", KICK_PITCH, 108);
    s.drums(CHANNEL_SNARE, 0, bars, "....x.......x.oo", SNARE_PITCH, 92);
    // Each section opens with a cymbal on its first step, led in by toms on the last four steps of
    // the bar before: bars 3, 11 and 19. A section starting at bar 0 would make section - 1 wrap
    // around, as it is unsigned.
    for (uint32_t section : {4u, 12u, 20u}) {
        s.drums(CHANNEL_CYMBAL, section, 1, "x...............", CYMBAL_PITCH, 84);
        s.drums(CHANNEL_TOM, section - 1, 1, "............xxxx", TOM_PITCH, 90);
    }
    // The length is given in bars here, not in steps.
    return s.finish(bars);
}

CmfSong songModal() {
    using namespace modal;
    GameScore s(72, BAR);
    s.voice(LEAD, instrument::SOFT_LEAD);
    s.voice(PAD, instrument::STRING_PAD);
    s.voice(BASS, instrument::BASS);
    s.voice(BELL, instrument::BELL);
    s.voice(HARP, instrument::HARP);
    s.withDrums();
    const uint32_t bars = uint32_t(std::size(FORM));
    for (uint32_t bar = 0; bar < bars; ++bar) {
        const Chord& c = *FORM[bar];
        s.figure(HARP, bar, "1/2 2/2 3/2 2/2 4/2 3/2 2/2 1/2", c, 72);
        if (bar >= 2) s.figure(BASS, bar, "R/6 F/2 R/8", c, 92);
        // The test guards the index: bar - TUNE_FROM runs from 0 to 15, the extent of TUNE. Below
        // bar 4 the unsigned subtraction would wrap.
        if (bar >= TUNE_FROM && bar < TUNE_FROM + 16) {
            s.pad(PAD, bar, c, 50);
            s.part(LEAD, bar, TUNE[bar - TUNE_FROM], 94);
        }
        // Bars 12 to 19, the second half of the tune.
        if (bar >= TUNE_FROM + 8 && bar < TUNE_FROM + 16) s.figure(BELL, bar, "4/8 3/8", c, 70, 12);
    }
    // The third argument is a count of bars, not an end: 22 bars from bar 2 reach the last bar,
    // 23.
    s.drums(CHANNEL_TOM, 2, bars - 2, "x.....x...x.....", TOM_PITCH, 84);
    // The hi-hat is given the snare's pitch because the two share one voice of the chip in rhythm
    // mode.
    s.drums(CHANNEL_HI_HAT, TUNE_FROM, 16, "..o...o...o...o.", SNARE_PITCH, 60);
    s.drums(CHANNEL_BASS_DRUM, TUNE_FROM, 16, "x...............", KICK_PITCH, 80);
    return s.finish(bars);
}

CmfSong songPursuit() {
    using namespace pursuit;
    GameScore s(104, BAR);
    s.voice(LEAD, instrument::SOFT_LEAD);
    s.voice(PAD, instrument::STRING_PAD);
    s.voice(BASS, instrument::BASS);
    s.voice(HARP, instrument::HARP);
    s.withDrums();
    const uint32_t bars = uint32_t(std::size(FORM));
    for (uint32_t bar = 0; bar < bars; ++bar) {
        const Chord& c = *FORM[bar];
        s.pad(PAD, bar, c, 52);
        s.figure(BASS, bar, RUNNING_BASS, c, 104);
        // Bars 4 to 11 and 20 to 27 both map to entries 0 to 7: bar 21 gives 17 % 16 = 1. Bars 12
        // to 19 would give 8 to 15, past the end of MOTIF, so the range test must stay.
        if ((bar >= 4 && bar < 12) || (bar >= 20 && bar < 28)) s.part(LEAD, bar, MOTIF[(bar - 4) % 16], 98);
        if (bar >= 12 && bar < 20) {
            s.part(LEAD, bar, LONG_LINE[bar - 12], 92);
            s.figure(HARP, bar, "1/1 2/1 3/1 4/1 3/1 2/1 1/1 2/1 1/1 2/1 3/1 4/1 3/1 2/1 1/1 2/1", c, 66);
        }
    }
    s.drums(CHANNEL_BASS_DRUM, 0, bars, "x..x..x.x..x..x.", KICK_PITCH, 110);
    s.drums(CHANNEL_HI_HAT, 4, bars - 4, "x.o.x.o.x.o.x.o.", SNARE_PITCH, 68);
    // The count is bars - 5, so the beat covers bars 4 to 30 and leaves the last bar, 31, to the
    // roll on the next line.
    s.drums(CHANNEL_SNARE, 4, bars - 5, "....x.......x...", SNARE_PITCH, 96);
    s.drums(CHANNEL_SNARE, bars - 1, 1, "x.x.x.x.xxxxxxxx", SNARE_PITCH, 90);
    for (uint32_t section : {4u, 12u, 20u})
        s.drums(CHANNEL_CYMBAL, section, 1, "x...............", CYMBAL_PITCH, 86);
    return s.finish(bars);
}
