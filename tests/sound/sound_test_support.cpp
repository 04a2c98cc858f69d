// The sound tests' fixture: library state reset, the chip's write record, song files.
#include "sound_test_support.h"

#include <algorithm>
#include <cstdlib>

#include "address_space.h"
#include "cmf_sequencer.h"
#include "fm_driver.h"
#include "music.h"
#include "opl2.h"

namespace {

// Kept at file scope because the observer is a plain function with no fixture to refer to; SetUp
// empties it for each test.
std::vector<FmWrite> recorded;

void recordWrite(uint8_t reg, uint8_t value) { recorded.push_back(FmWrite{machineTimeNs(), reg, value}); }

}  // namespace

// The library's state is global and outlives a test within one process, so a value left out here
// would carry over into the next test.
void resetSoundLibrary() {
    std::fill(fmShadow, fmShadow + FM_REGISTERS, uint8_t(0));
    blasterIrq = 0;
    blasterPort = 0;
    fmIndexDelay = 0;
    fmDataDelay = 0;
    fmCalibration = 0;

    musicInstalled = 0;
    musicData = musicInstruments = musicPosition = savedTimerVector = FarPtr{};
    musicInstrumentCount = musicTicksPerSecond = 0;
    musicDataEnd = musicInstrumentsEnd = 0;
    musicDelay = 0;
    musicStatus = musicMarker = musicAttenuation = runningStatus = musicNoteSounded = 0;
    std::fill(channelInstrument, channelInstrument + MIDI_CHANNELS, uint8_t(0));
    std::fill(channelBend, channelBend + MIDI_CHANNELS, int8_t(0));
    std::fill(voiceAge, voiceAge + FM_VOICES, uint8_t(0));
    std::fill(voiceChannel, voiceChannel + FM_VOICES, uint8_t(0));
    std::fill(voiceInstrument, voiceInstrument + FM_VOICES, uint8_t(0));
    std::fill(voiceNote, voiceNote + FM_VOICES, uint8_t(0));
    melodicVoices = MELODIC_VOICES_ALL;

    // Not every start value is zero: the start result begins at 1, so a test that expects 0 sees
    // the work of a real start and not the reset.
    musicStartResult = 1;
    musicFailed = 0;
    musicEnabled = 0;
    musicLoaded = 1;
    currentSong = 0;
    musicPlaying = 0;
    lastTimerStopResult = 0;
    musicSongBytes = 0;
}

void SoundTest::SetUp() {
    MachineTest::SetUp();
    resetSoundLibrary();
    recorded.clear();
    // Installed last, so that writes made while the machine and library are being set up stay out
    // of the record.
    setFmWriteObserver(recordWrite);
}

void SoundTest::TearDown() {
    // The observer goes first, keeping teardown out of the record; the working directory is given
    // up before the machine.
    setFmWriteObserver(nullptr);
    workDir_.reset();
    MachineTest::TearDown();
}

// A reference to the live record: it grows with later writes and is emptied by clearWrites. Copy
// it to compare two moments.
const std::vector<FmWrite>& SoundTest::writes() const { return recorded; }

// The matches are copied in the order they were written, so the result stays as it is when more
// writes follow.
std::vector<FmWrite> SoundTest::writesTo(uint8_t reg) const {
    std::vector<FmWrite> found;
    for (const FmWrite& w : recorded)
        if (w.reg == reg) found.push_back(w);
    return found;
}

void SoundTest::clearWrites() { recorded.clear(); }

uint32_t SoundTest::placeSong(const std::vector<uint8_t>& file) {
    EXPECT_LE(file.size(), MUSIC_BUFFER_SIZE);
    std::copy(file.begin(), file.end(), memoryAt(musicBuffer));
    return uint32_t(file.size());
}

void SoundTest::enterFreshDirectory(const std::string& name) {
    // A second call within one test destroys the earlier directory object before the new one is
    // made.
    workDir_.emplace(name);
    ASSERT_FALSE(workDir_->path().empty()) << "cannot enter the fresh directory " << name;
}

ScopedBlaster::ScopedBlaster(const char* value) {
    const char* old = std::getenv("BLASTER");
    // Remembered apart from the text, since a variable that is set but empty must come back as
    // empty and not be removed.
    hadValue_ = old != nullptr;
    // The text is copied before the environment changes, because setenv and unsetenv may
    // invalidate the pointer getenv returned.
    if (old) oldValue_ = old;
    if (value)
        setenv("BLASTER", value, 1);
    else
        unsetenv("BLASTER");
}

ScopedBlaster::~ScopedBlaster() {
    if (hadValue_)
        setenv("BLASTER", oldValue_.c_str(), 1);
    else
        unsetenv("BLASTER");
}
