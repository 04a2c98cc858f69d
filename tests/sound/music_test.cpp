// Music control in the game's build: its song table, the buffer limit, looping,
// stopping, switching music off and on, and music off for good after a failed start.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>

#include "cmf_builder.h"
#include "cmf_sequencer.h"
#include "dos.h"
#include "messages.h"
#include "music.h"
#include "opl2.h"
#include "sound_test_support.h"

namespace {

// Runs the game's music control on small songs written into a fresh directory for each test, with
// machine time moved on by dosDelay so that the timer's ticks play them. A call such as playSong,
// stopMusic or toggleMusic changes the shared music variables at once, but the sequencer carries
// out a stop only at a later tick, so many tests check the state both before and after a delay.
// keepMusicPlaying is the poll that starts an ended song again. Several tests finish with a song
// still playing, so TearDown gives the timer back before the base fixture cleans up.
class GameMusicTest : public SoundTest {
protected:
    void TearDown() override {
        stopMusicTimer();
        SoundTest::TearDown();
    }
};

// A song whose title field carries a tag, so the test can tell which file was loaded.
std::vector<uint8_t> taggedSong(uint8_t tag, uint32_t lengthTicks = 500) {
    // At 100 ticks a second the default length is five seconds, longer than the delays of the
    // tests that need a song still running.
    std::vector<uint8_t> file = buildCmf(100, {testInstrument()}, CmfStream().at(0, {0x90, 60, 100}).end(lengthTicks));
    file[14] = tag;
    return file;
}

uint8_t loadedTag() { return memoryAt(musicBuffer)[14]; }

// The limit is inclusive. A refused file must leave the buffer and its byte count as they were:
// after OVER.CMF the first byte is still 11h from FULL.CMF, not 22h.
TEST_F(GameMusicTest, BufferHoldsTwelveThousandBytesAndNoMore) {
    enterFreshDirectory("game-music-buffer");
    EXPECT_EQ(MUSIC_BUFFER_SIZE, 12000);
    writeBytes("FULL.CMF", std::vector<uint8_t>(12000, 0x11));
    writeBytes("OVER.CMF", std::vector<uint8_t>(12001, 0x22));
    EXPECT_EQ(loadSongFile("FULL.CMF"), 1);
    EXPECT_EQ(musicSongBytes, 12000);
    EXPECT_EQ(memoryAt(musicBuffer)[11999], 0x11);
    EXPECT_EQ(loadSongFile("OVER.CMF"), 0);
    EXPECT_EQ(memoryAt(musicBuffer)[0], 0x11);
    EXPECT_EQ(musicSongBytes, 12000);
    EXPECT_EQ(loadSongFile("NONE.CMF"), 0);
}

TEST_F(GameMusicTest, SongTableNamesTheFiles) {
    enterFreshDirectory("game-song-table");
    struct Case {
        uint8_t song;
        const char* file;
    };
    // The cases sit on the edges of the ranges: 13 is the last number checked with a file of its
    // own before 14 falls back to RPG0.CMF, and 22 is followed by the same fallback at 23.
    const Case cases[] = {{0, "RPG000.CMF"},   {5, "RPG005.CMF"},   {13, "RPG013.CMF"},  {14, "RPG0.CMF"},
                          {19, "RPG0.CMF"},    {20, "RPGE000.CMF"}, {22, "RPGE002.CMF"}, {23, "RPG0.CMF"},
                          {99, "ZUMO1.CMF"},   {255, "RPG0.CMF"}};
    std::map<std::string, uint8_t> tags;
    // Four cases share RPG0.CMF, and emplace refuses a name it already has, so each file is
    // written once with one tag. Tags count from 1, the size being read before the insertion.
    for (const Case& c : cases)
        if (tags.emplace(c.file, uint8_t(tags.size() + 1)).second) writeBytes(c.file, taggedSong(tags[c.file]));
    musicEnabled = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // From the second case on, this replaces a song that is still playing, with the timer
        // already installed.
        playSong(c.song);
        EXPECT_STREQ(messageLines[0], c.file);
        EXPECT_EQ(musicLoaded, 1);
        EXPECT_EQ(musicStartResult, 0);
        EXPECT_EQ(musicPlaying, 1);
        EXPECT_EQ(currentSong, c.song);
        EXPECT_EQ(loadedTag(), tags[c.file]);
        EXPECT_EQ(isMusicTimerInstalled(), 1);
    }
}

TEST_F(GameMusicTest, WithMusicOffNothingIsLoadedNorNamed) {
    enterFreshDirectory("game-music-off");
    writeBytes("RPG003.CMF", taggedSong(3));
    std::snprintf(messageLines[0], MESSAGE_LINE_SIZE, "KEEP");
    playSong(3);
    EXPECT_EQ(musicLoaded, 0);
    // The number is remembered even with music off.
    EXPECT_EQ(currentSong, 3);
    EXPECT_STREQ(messageLines[0], "KEEP");
    EXPECT_EQ(isMusicTimerInstalled(), 0);
}

TEST_F(GameMusicTest, EndedSongStartsAgainAtTheNextKeepPlaying) {
    enterFreshDirectory("game-music-loop");
    writeBytes("RPG001.CMF", taggedSong(1, 3));
    musicEnabled = 1;
    playSong(1);
    ASSERT_EQ(musicStartResult, 0);
    // Three ticks and the release tick take 40 ms at 100 ticks a second; the rest is margin.
    dosDelay(60);   // 3 ticks of song and the release tick
    ASSERT_EQ(getMusicStatus(), 0x80);
    EXPECT_EQ(isMusicTimerInstalled(), 0);
    keepMusicPlaying();
    EXPECT_EQ(getMusicStatus(), 0x10);
    EXPECT_EQ(isMusicTimerInstalled(), 1);
    // Starting a song already reads the first event's delay, a single byte for a delay of 0, so
    // the beginning is one past musicData.
    EXPECT_EQ(physicalAddress(musicPosition), physicalAddress(musicData) + 1) << "from its beginning";
}

// A song that sounds no note before its end: an empty stream, the end event alone, or
// 14 bytes whose music offset points at their end. Started again on every poll, it
// would hold the click wait; it stays stopped, and the chip is timed only once a run.
TEST_F(GameMusicTest, ASongThatEndsWithoutANoteIsNotStartedAgain) {
    enterFreshDirectory("game-music-silent");
    std::vector<uint8_t> fourteen(14, 0);
    // Puts the music offset at 14, the length of the file, so the stream has no bytes.
    fourteen[8] = 14;
    const std::map<std::string, std::vector<uint8_t>> songs = {
        {"empty stream", buildCmf(100, {testInstrument()}, CmfStream())},
        {"end event alone", buildCmf(100, {testInstrument()}, CmfStream().end(0))},
        {"rests only", buildCmf(100, {testInstrument()}, CmfStream().at(0, {0xC0, 0}).end(3))},
        {"14 bytes", fourteen},
    };
    bool calibrated = false;
    for (const auto& [name, file] : songs) {
        SCOPED_TRACE(name);
        writeBytes("RPG001.CMF", file);
        musicEnabled = 1;
        MachineNs start = machineTimeNs();
        playSong(1);
        ASSERT_EQ(musicStartResult, 0);
        // Only the first song may pay for the calibration, which takes over 160 ms of machine
        // time; a later start within 30 ms cannot have repeated it.
        if (calibrated) {
            EXPECT_LT(machineTimeNs() - start, 30 * NS_PER_MS) << "the chip was timed again";
        }
        calibrated = true;
        dosDelay(200);   // the 14 bytes keep the timer's 18.2 Hz: two ticks to the release
        ASSERT_EQ(getMusicStatus(), MUSIC_ENDED);
        start = machineTimeNs();
        // Stands in for a wait loop that polls continuously. One restart would show as an
        // installed timer or a changed status.
        for (int poll = 0; poll < 100; ++poll) keepMusicPlaying();
        EXPECT_LT(machineTimeNs() - start, 5 * NS_PER_MS);
        EXPECT_EQ(getMusicStatus(), MUSIC_ENDED);
        EXPECT_EQ(isMusicTimerInstalled(), 0);
    }
}

TEST_F(GameMusicTest, StoppedSongIsNotRestarted) {
    enterFreshDirectory("game-music-stop");
    writeBytes("RPG001.CMF", taggedSong(1));
    musicEnabled = 1;
    playSong(1);
    stopMusic(0);
    EXPECT_EQ(musicPlaying, 0);
    // Register 43h is the level of voice 0's carrier, the operator that is heard; FFh is its
    // greatest attenuation.
    EXPECT_EQ(fmChipRegister(0x43), 0xFF) << "silenced at once";
    dosDelay(20);
    EXPECT_EQ(getMusicStatus(), 0x42);
    // The poll must tell a stopped song from an ended one: musicPlaying is 0 here, so the status
    // stays at 42h.
    keepMusicPlaying();
    EXPECT_EQ(getMusicStatus(), 0x42);
    EXPECT_EQ(isMusicTimerInstalled(), 0);
}

TEST_F(GameMusicTest, FadeStepsTheAttenuationToTheTopBeforeStopping) {
    enterFreshDirectory("game-music-fade");
    writeBytes("RPG001.CMF", taggedSong(1));
    musicEnabled = 1;
    playSong(1);
    dosDelay(20);   // the note is struck before the fade begins
    MachineNs before = machineTimeNs();
    stopMusic(2);
    // The fade waits the given 2 ms at each of 64 steps, 128 ms in all, and returns only when it
    // is through.
    EXPECT_GE(machineTimeNs() - before, 64 * 2 * NS_PER_MS);
    EXPECT_EQ(musicAttenuation, 63);
    // Bit 02h is the stop request; the next tick carries it out, and the status then reads 42h.
    EXPECT_NE(getMusicStatus() & 0x02, 0);
    EXPECT_EQ(fmChipRegister(0x43), 0x08) << "a fade leaves the sounding note at its level";
    dosDelay(20);
    EXPECT_EQ(getMusicStatus(), 0x42);
    EXPECT_EQ(fmChipRegister(0x43), 0xFF) << "the carried-out stop silences";
}

TEST_F(GameMusicTest, ToggleSwitchesOffThenOnFromTheBeginning) {
    enterFreshDirectory("game-music-toggle");
    writeBytes("RPG002.CMF", taggedSong(2));
    musicEnabled = 1;
    playSong(2);
    dosDelay(50);
    toggleMusic(currentSong);
    EXPECT_EQ(musicEnabled, 0);
    EXPECT_EQ(fmChipRegister(0x43), 0xFF);
    EXPECT_NE(getMusicStatus() & 0x02, 0);
    // No tick has passed since the first toggle, so its stop request is still pending. The new
    // start has to drop it, or the next tick would end the fresh song.
    toggleMusic(currentSong);
    EXPECT_EQ(musicEnabled, 1);
    EXPECT_EQ(musicStartResult, 0);
    EXPECT_EQ(getMusicStatus(), 0x10);
    EXPECT_EQ(physicalAddress(musicPosition), physicalAddress(musicData) + 1);
}

TEST_F(GameMusicTest, FailedChipStartTurnsMusicOffForGood) {
    enterFreshDirectory("game-music-no-chip");
    writeBytes("RPG004.CMF", taggedSong(4));
    struct Case {
        const char* name;
        const char* blaster;
        bool chip;
        uint8_t result;
    };
    for (Case c : {Case{"no chip", "A220 I7", false, 2}, Case{"no BLASTER fields", "", true, 1}}) {
        SCOPED_TRACE(c.name);
        // Forgets the failure and the interrupt number of the previous case. With I7 still known,
        // the second case would skip the parse and never return 1.
        resetSoundLibrary();
        ScopedBlaster blaster(c.blaster);
        setFmChipPresent(c.chip);
        musicEnabled = 1;
        playSong(4);
        EXPECT_EQ(musicStartResult, c.result);
        EXPECT_EQ(musicFailed, 1);
        EXPECT_EQ(musicEnabled, 0);
        EXPECT_EQ(musicPlaying, 0);
        // The chip answers again, yet the toggle must not switch music on: musicFailed outlasts
        // the cause.
        setFmChipPresent(true);
        toggleMusic(4);
        EXPECT_EQ(musicEnabled, 0);
        EXPECT_EQ(isMusicTimerInstalled(), 0);
    }
}

// A missing file is not a failed chip: musicFailed stays 0 and music stays enabled. With nothing
// loaded, though, the toggle changes nothing, and the poll does not go looking for the file when
// it appears later.
TEST_F(GameMusicTest, MissingFirstSongLeavesTheControlsInert) {
    enterFreshDirectory("game-music-missing");
    musicEnabled = 1;
    playSong(7);
    EXPECT_EQ(musicLoaded, 0);
    EXPECT_EQ(musicStartResult, 1);
    EXPECT_EQ(musicFailed, 0);
    toggleMusic(7);
    EXPECT_EQ(musicEnabled, 1);
    writeBytes("RPG007.CMF", taggedSong(7));
    keepMusicPlaying();
    EXPECT_EQ(isMusicTimerInstalled(), 0);
}

TEST_F(GameMusicTest, ScaledWaitKeepsRealMillisecondsWithOrWithoutTheMusicTimer) {
    enterFreshDirectory("game-music-wait");
    writeBytes("RPG000.CMF", taggedSong(0));
    struct Case {
        int16_t milliseconds;
        MachineNs expectedNs;
    };
    // The case without the timer has to come first, since playSong leaves it installed.
    for (bool installed : {false, true}) {
        SCOPED_TRACE(installed ? "music timer installed" : "no music timer");
        if (installed) {
            musicEnabled = 1;
            playSong(0);
            ASSERT_EQ(isMusicTimerInstalled(), 1);
        }
        // Zero and negative waits must return at once; a negative count taken as unsigned would
        // wait for about a minute.
        for (Case c : {Case{1000, 1000 * NS_PER_MS}, Case{0, 0}, Case{-5, 0}}) {
            MachineNs before = machineTimeNs();
            waitScaled(c.milliseconds);
            MachineNs tookNs = machineTimeNs() - before;
            EXPECT_GE(tookNs, c.expectedNs);
            EXPECT_LT(tookNs, c.expectedNs + 2 * NS_PER_MS) << c.milliseconds << " ms";   // the ticks' own writes
        }
    }
}

}  // namespace
