// The score of the intro songs: a chord chart, the bass, pad and bell figures built
// from it, two lead melodies and the drum rows, on a grid of sixteenth-note steps.
#include "intro_songs.h"

#include <stdexcept>
#include <vector>

#include "data_set_files.h"
#include "fm_instruments.h"
#include "song_builder.h"

namespace {

// Every bar passed to Score::bar must fill exactly this many steps, and at() turns bar numbers
// into steps with it.
constexpr uint32_t STEPS_PER_BAR = 16;
constexpr uint16_t STEPS_PER_BEAT = 4;
// Four steps make a beat of 48 ticks, so 96 ticks a second give two beats a second. At 80 a beat
// takes 0.6 s and a bar 2.4 s. A new tempo needs just another tick rate; the notes stay as they
// are.
constexpr uint32_t TICKS_PER_STEP = 12;
constexpr uint16_t FULL_TICKS_PER_SECOND = 96;    // 120 beats a minute: a bar lasts 2 s
constexpr uint16_t SHORT_TICKS_PER_SECOND = 80;   // 100 beats a minute

constexpr uint8_t LEAD = 0, PAD = 1, BASS = 2, BELL = 3;

struct Chord {
    // The key chord() searches by; it has to match the names in the form tables below.
    const char* name;
    const char* pad;       // the held triad
    // The order matters to bass() and to the turnaround, which pick notes by index. The chord
    // tables of the game songs put the fifth second and the octave last, so entries can't be
    // copied across unchanged.
    const char* bass[3];   // root, its octave, fifth
    const char* arp[4];    // rising chord tones for the bell
};

constexpr Chord CHORDS[] = {
    {"Dm", "D4+F4+A4", {"D2", "D3", "A2"}, {"D5", "F5", "A5", "D6"}},
    {"Bb", "Bb3+D4+F4", {"Bb1", "Bb2", "F2"}, {"Bb4", "D5", "F5", "Bb5"}},
    {"C", "C4+E4+G4", {"C2", "C3", "G2"}, {"C5", "E5", "G5", "C6"}},
    {"A", "C#4+E4+A4", {"A1", "A2", "E2"}, {"A4", "C#5", "E5", "A5"}},
    {"Gm", "Bb3+D4+G4", {"G1", "G2", "D2"}, {"G4", "Bb4", "D5", "G5"}},
};

// Compares the text, not the pointers, and returns a reference into CHORDS, which lives as long as
// the program. A misspelt name in a form table throws when the song is built.
const Chord& chord(std::string_view name) {
    for (const Chord& c : CHORDS)
        if (name == c.name) return c;
    throw std::logic_error("no such chord");
}

// The form, one chord a bar: opening, A, B, A again, turnaround back to the opening.
const std::vector<const char*> OPENING = {"Dm", "Bb", "C", "A"};
// Used twice in introSong and once in introSongShort. MELODY_VERSE is read with the same index, so
// the two must keep equal lengths; the same goes for BRIDGE and TURN with their melodies.
const std::vector<const char*> VERSE = {"Dm", "Bb", "C", "A", "Dm", "Bb", "C", "A"};
const std::vector<const char*> BRIDGE = {"Gm", "Dm", "Bb", "C", "Gm", "Dm", "Bb", "A"};
const std::vector<const char*> TURN = {"Bb", "A"};

const char* const MELODY_VERSE[] = {
    "A4/4 D5/4 E5/2 F5/2 E5/2 D5/2", "F5/6 D5/2 Bb4/4 D5/4", "C5/4 E5/4 G5/4 F5/2 E5/2", "E5/8 C#5/4 A4/4",
    "A4/4 D5/4 E5/2 F5/2 G5/2 A5/2", "Bb5/6 A5/2 G5/4 F5/4", "E5/4 G5/4 C6/4 Bb5/2 G5/2", "A5/8 E5/4 C#5/4",
};
const char* const MELODY_BRIDGE[] = {
    "D5/2 G5/2 Bb5/4 A5/2 G5/2 D5/4", "F5/4 E5/2 D5/2 A4/8", "D5/2 F5/2 Bb5/4 A5/2 Bb5/2 C6/4", "C6/8 G5/4 E5/4",
    "D5/2 G5/2 Bb5/4 C6/2 Bb5/2 A5/4", "A5/4 F5/4 D5/4 F5/4", "F5/4 D5/4 G5/4 F5/4", "E5/8 r/4 C#5/2 E5/2",
};
// Takes the place of the eighth verse bar when the verse returns, just before the turnaround.
const char* const VERSE_LAST_BAR_BEFORE_TURN = "A5/4 G5/2 F5/2 E5/8";
const char* const MELODY_TURN[] = {"D5/8 F5/8", "E5/16"};

// Snare and hi-hat share the pitch of voice 7, the tom fill and cymbal that of voice 8.
constexpr uint8_t KICK_NOTE = 40, SNARE_NOTE = 62, CYMBAL_NOTE = 60;
// One falling pitch for each of the last four steps of a bar.
constexpr uint8_t TOM_FILL[4] = {55, 52, 48, 45};

// The defaults are the levels of the full song; introSongShort lowers the lead alone.
struct Velocities {
    uint8_t lead = 100, pad = 64, bass = 104, bell = 84;
    uint8_t kick = 120, snare = 104, hiHat = 72, tom = 96, cymbal = 88;
};

class Score {
public:
    // Sets up the four melodic channels only. A song that uses drumBar, cymbal or tomFill calls
    // withDrums first.
    Score(uint16_t ticksPerSecond, Velocities v) : b_(ticksPerSecond, TICKS_PER_STEP, STEPS_PER_BEAT), v_(v) {
        b_.program(LEAD, b_.addInstrument(instrument::SOFT_LEAD));
        b_.program(PAD, b_.addInstrument(instrument::STRING_PAD));
        b_.program(BASS, b_.addInstrument(instrument::BASS));
        b_.program(BELL, b_.addInstrument(instrument::BELL));
    }

    void withDrums() {
        b_.rhythmMode();
        b_.program(CHANNEL_BASS_DRUM, b_.addInstrument(instrument::BASS_DRUM));
        b_.program(CHANNEL_SNARE, b_.addInstrument(instrument::SNARE));
        b_.program(CHANNEL_TOM, b_.addInstrument(instrument::TOM));
        b_.program(CHANNEL_CYMBAL, b_.addInstrument(instrument::CYMBAL));
        b_.program(CHANNEL_HI_HAT, b_.addInstrument(instrument::HI_HAT));
    }

    uint32_t at(uint32_t bar) const { return bar * STEPS_PER_BAR; }

    // The other melodic helpers end up here. SongBuilder::line returns the steps it counted, and a
    // sum other than 16 throws, so a mistyped length can't shift later bars unnoticed. The check
    // comes after the call, so a Score that has thrown should be dropped, not finished.
    void bar(uint8_t channel, uint32_t barIndex, const std::string& notes, uint8_t velocity, int transpose = 0) {
        if (b_.line(channel, at(barIndex), notes, velocity, transpose) != STEPS_PER_BAR)
            throw std::logic_error("a bar of the score is not 16 steps: " + notes);
    }

    void lead(uint32_t barIndex, const char* notes) { bar(LEAD, barIndex, notes, v_.lead); }

    void pad(uint32_t barIndex, const Chord& c) { bar(PAD, barIndex, std::string(c.pad) + "/16", v_.pad); }

    // The lengths are 3+1+2+2+4+2+2 = 16. Dm gives D2/3 D2/1 D3/2 D2/2 A2/4 D3/2 D2/2.
    void bass(uint32_t barIndex, const Chord& c) {
        const std::string r = c.bass[0], o = c.bass[1], f = c.bass[2];
        bar(BASS, barIndex, r + "/3 " + r + "/1 " + o + "/2 " + r + "/2 " + f + "/4 " + o + "/2 " + r + "/2",
            v_.bass);
    }

    // Eight notes of two steps climb the four tones, come down and turn up again: for Dm D5 F5 A5
    // D6 A5 F5 D5 F5.
    void bellArpeggio(uint32_t barIndex, const Chord& c, int transpose) {
        std::string line;
        for (int k : {0, 1, 2, 3, 2, 1, 0, 1}) line += std::string(c.arp[k]) + "/2 ";
        bar(BELL, barIndex, line, v_.bell, transpose);
    }

    void bellAccent(uint32_t barIndex, const Chord& c) {
        bar(BELL, barIndex, std::string(c.arp[3]) + "/8 " + c.arp[2] + "/8", v_.bell, 12);
    }

    // The three rows are separate calls at the same start step. Their lengths aren't checked here
    // as bar() does for notes, so keep each row at 16 characters.
    void drumBar(uint32_t barIndex, const char* kick, const char* snare, const char* hiHat) {
        const uint32_t s = at(barIndex);
        b_.drums(CHANNEL_BASS_DRUM, s, kick, KICK_NOTE, v_.kick);
        b_.drums(CHANNEL_SNARE, s, snare, SNARE_NOTE, v_.snare);
        b_.drums(CHANNEL_HI_HAT, s, hiHat, SNARE_NOTE, v_.hiHat);
    }

    void cymbal(uint32_t barIndex) { b_.drums(CHANNEL_CYMBAL, at(barIndex), "x", CYMBAL_NOTE, v_.cymbal); }

    // Four calls, since each takes a single pitch. In bar 11 they fall on steps 188 to 191, right
    // before the cymbal on step 192.
    void tomFill(uint32_t barIndex) {
        for (uint32_t k = 0; k < 4; ++k) b_.drums(CHANNEL_TOM, at(barIndex) + 12 + k, "x", TOM_FILL[k], v_.tom);
    }

    // Gives the song functions access to finish() once all bars are written.
    SongBuilder& builder() { return b_; }

private:
    SongBuilder b_;
    Velocities v_;
};

// Drum rows of the sections, one character a sixteenth.
constexpr const char* VERSE_KICK = "x.......x.x.....";
constexpr const char* VERSE_SNARE = "....x.......x...";
constexpr const char* VERSE_HAT = "x.o.x.o.x.o.x.o.";
constexpr const char* BRIDGE_KICK = "x.....x.x.......";
constexpr const char* BRIDGE_SNARE = "....x.......x..o";
constexpr const char* BRIDGE_HAT = "xoxoxoxoxoxoxoxo";

}  // namespace

// The bar counter runs on through all the sections: opening 0 to 3, verse 4 to 11, bridge 12 to
// 19, verse again 20 to 27, turnaround 28 and 29. Each loop leaves it on the first bar of the next
// section, where the cymbal is struck. The 30 bars last 60 s.
CmfSong introSong() {
    Score s(FULL_TICKS_PER_SECOND, Velocities{});
    s.withDrums();
    uint32_t bar = 0;
    // Opening: pad and bell alone, so the loop starts again softly.
    for (const char* name : OPENING) {
        s.pad(bar, chord(name));
        s.bellArpeggio(bar, chord(name), 0);
        // The hi-hat alone enters halfway through; drumBar wants all three rows, so kick and snare
        // get empty ones.
        if (bar >= 2) s.drumBar(bar, "................", "................", "o...o...o...o...");
        ++bar;
    }
    s.cymbal(bar);
    for (size_t k = 0; k < VERSE.size(); ++k, ++bar) {
        s.pad(bar, chord(VERSE[k]));
        s.bass(bar, chord(VERSE[k]));
        s.lead(bar, MELODY_VERSE[k]);
        s.drumBar(bar, VERSE_KICK, VERSE_SNARE, VERSE_HAT);
        if (k == 7) s.tomFill(bar);
    }
    s.cymbal(bar);
    for (size_t k = 0; k < BRIDGE.size(); ++k, ++bar) {
        s.pad(bar, chord(BRIDGE[k]));
        s.bass(bar, chord(BRIDGE[k]));
        s.lead(bar, MELODY_BRIDGE[k]);
        s.bellAccent(bar, chord(BRIDGE[k]));
        s.drumBar(bar, BRIDGE_KICK, BRIDGE_SNARE, BRIDGE_HAT);
        if (k == 7) s.tomFill(bar);
    }
    s.cymbal(bar);
    for (size_t k = 0; k < VERSE.size(); ++k, ++bar) {
        s.pad(bar, chord(VERSE[k]));
        s.bass(bar, chord(VERSE[k]));
        s.lead(bar, k == 7 ? VERSE_LAST_BAR_BEFORE_TURN : MELODY_VERSE[k]);
        s.bellArpeggio(bar, chord(VERSE[k]), 12);
        s.drumBar(bar, VERSE_KICK, VERSE_SNARE, VERSE_HAT);
        // The fill comes in the middle of this verse, in bar 23, not at its end as in the sections
        // before.
        if (k == 3) s.tomFill(bar);
    }
    s.cymbal(bar);
    for (size_t k = 0; k < TURN.size(); ++k, ++bar) {
        const Chord& c = chord(TURN[k]);
        s.pad(bar, c);
        // Two half-bar notes, root and fifth, in place of the bass() pattern. The level is read
        // from the defaults because v_ is private; it equals the song's own as long as introSong
        // passes Velocities{}.
        s.bar(BASS, bar, std::string(c.bass[0]) + "/8 " + c.bass[2] + "/8", Velocities{}.bass);
        s.lead(bar, MELODY_TURN[k]);
        if (k == 0)
            s.drumBar(bar, "x.......x.......", "................", "x...x...x...x...");
        else
            s.drumBar(bar, "x.......x.......", "....x...x.x.xxxx", "x...x...........");
    }
    // finish() of the builder takes steps, not bars: 30 * 16 = 480.
    return s.builder().finish(bar * STEPS_PER_BAR);
}

CmfSong introSongShort() {
    Velocities v;
    v.lead = 90;
    // Without withDrums(), rhythm mode is never switched on, so this version has to do without the
    // drum helpers.
    Score s(SHORT_TICKS_PER_SECOND, v);
    uint32_t bar = 0;
    for (const char* name : OPENING) {
        s.pad(bar, chord(name));
        s.bellArpeggio(bar, chord(name), 0);
        ++bar;
    }
    for (size_t k = 0; k < VERSE.size(); ++k, ++bar) {
        s.pad(bar, chord(VERSE[k]));
        s.bass(bar, chord(VERSE[k]));
        s.lead(bar, MELODY_VERSE[k]);
    }
    // Four opening bars and eight of the verse make 192 steps, or 28.8 s at this tempo.
    return s.builder().finish(bar * STEPS_PER_BAR);
}

// The && stops at the first failure: if the full song can't be written, the short one is neither
// built nor written. Each song is built before its file is written, and an exception from a faulty
// score passes to the caller instead of turning into false.
bool writeIntroSongs(const std::string& dataDir) {
    return writeCmfFile(dataPath(dataDir, data_file::INTRO_SONG), introSong()) &&
           writeCmfFile(dataPath(dataDir, data_file::INTRO_SONG_UNPLAYED), introSongShort());
}
