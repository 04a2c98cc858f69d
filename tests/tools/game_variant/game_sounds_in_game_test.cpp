// Our game sounds through `game`'s own loaders: every sample loads into its slot with
// the length the slot plays and was written at the slot's rate; every song a level asks
// or the ending plays is found under the game's name, fits its buffer and plays to its
// end on the machine, sounding all the way.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "audio.h"
#include "clock.h"
#include "cmf_sequencer.h"
#include "dos.h"
#include "ems_store.h"
#include "game_songs.h"
#include "game_sound_effects.h"
#include "levels.h"
#include "machine_fixture.h"
#include "music.h"
#include "sound_effects.h"
#include "sound_files.h"
#include "tool_test_support.h"

namespace {

constexpr size_t RATE_AT = 24;  // our header keeps the intended rate in its last word

class GameSoundsInGameTest : public MachineTest {
protected:
    void SetUp() override {
        MachineTest::SetUp();
        emsHandle = -1;
        emsPageFrame = 0;
        ASSERT_EQ(initEms(), 1);
    }
};

TEST_F(GameSoundsInGameTest, EverySampleLoadsIntoItsSlotAtTheSlotsRate) {
    struct Case {
        const char* name;
        uint8_t slot;
    };
    const Case cases[] = {
        {"RPG1.REV", 24}, {"RPG2.REV", 25}, {"RPG3.REV", 26}, {"RPG4.REV", 27}, {"RPG5.REV", 28},
        {"RPG6.REV", 29}, {"RPG7.REV", 30}, {"RPG8.REV", 31}, {"RPG9.REV", 33}, {"R0.REV", 32},
        {"R2.REV", 32},   {"R3.REV", 32},   {"R14.REV", 32},  {"R15.REV", 32},
    };
    WorkDir dir("tools-game-sounds-in-game");
    ASSERT_TRUE(writeSoundEffects("."));
    for (const Case& c : cases) {
        const Bytes file = readFileBytes(c.name);
        ASSERT_TRUE(loadSoundEffect(c.slot, EMS_LOAD_PAGE, c.name)) << c.name;
        const size_t index = c.slot - FIRST_SAMPLE_SLOT;
        EXPECT_EQ(sampleLengths[index], file.size() - SOUND_EFFECT_HEADER_SIZE - SOUND_EFFECT_UNPLAYED)
            << c.name;
        EXPECT_EQ(getU16At(file, RATE_AT), sampleRates[index]) << c.name;
    }
}

TEST_F(GameSoundsInGameTest, EveryLevelsSongIsOurs) {
    std::set<uint8_t> ours;
    for (const GameSong& g : GAME_SONGS)
        ours.insert(g.number);
    for (uint8_t song : LEVEL_SONGS)
        EXPECT_TRUE(ours.count(song)) << "song " << int(song);
}

class GameSongPlayTest : public MachineTest, public ::testing::WithParamInterface<size_t> {};

// The level songs, then the ending's, by one running number.
const GameSong& songAt(size_t i) {
    return i < GAME_SONG_COUNT ? GAME_SONGS[i] : ENDING_SONGS[i - GAME_SONG_COUNT];
}

std::string songTestName(const ::testing::TestParamInfo<size_t>& param) {
    return "song" + std::to_string(songAt(param.param).number);
}

// Plays the song the game's way (its name, its buffer) into a WAV capture and looks at
// its loudness, second by second, until the song reports its end.
TEST_P(GameSongPlayTest, PlaysToItsEndSoundingAllTheWay) {
    const GameSong& g = songAt(GetParam());
    WorkDir dir("tools-game-song-" + std::to_string(g.number));
    ASSERT_TRUE(writeGameSongs("."));
    const double composedSeconds = [&] {
        const CmfSong s = g.compose();
        return double(s.endTick) / s.ticksPerSecond;
    }();
    const std::string wav = dir.path() + "/song.wav";
    audioCatchUp();
    ASSERT_TRUE(openAudioCapture(wav.c_str()));
    musicEnabled = 1;
    const MachineNs start = machineTimeNs();
    playSong(g.number);
    ASSERT_EQ(musicLoaded, 1) << g.fileName;
    ASSERT_EQ(musicStartResult, 0) << g.fileName;
    while (getMusicStatus() != MUSIC_ENDED && machineTimeNs() - start < 100 * NS_PER_S)
        dosDelay(10);
    const double seconds = double(machineTimeNs() - start) / NS_PER_S;
    stopMusicTimer();
    finishAudio();
    musicEnabled = 0;
    EXPECT_EQ(getMusicStatus(), MUSIC_ENDED) << g.fileName;
    EXPECT_NEAR(seconds, composedSeconds, 1.5) << g.fileName;

    const Bytes bytes = readFileBytes(wav);
    ASSERT_GT(bytes.size(), 44u);
    std::vector<double> rmsPerSecond;
    double sum = 0;
    size_t n = 0;
    for (size_t i = 44; i + 1 < bytes.size(); i += 2) {
        const double v = int16_t(bytes[i] | bytes[i + 1] << 8);
        sum += v * v;
        if (++n == AUDIO_RATE_HZ) {
            rmsPerSecond.push_back(std::sqrt(sum / double(n)));
            sum = 0;
            n = 0;
        }
    }
    ASSERT_GE(rmsPerSecond.size(), size_t(composedSeconds) - 1) << g.fileName;
    for (size_t k = 0; k + 1 < rmsPerSecond.size(); ++k)
        EXPECT_GT(rmsPerSecond[k], 100.0) << g.fileName << " second " << k;
    double loudest = 0;
    for (double r : rmsPerSecond)
        loudest = std::max(loudest, r);
    EXPECT_LT(loudest, 20000.0) << g.fileName;
}

INSTANTIATE_TEST_SUITE_P(LevelSongs, GameSongPlayTest, ::testing::Range(size_t(0), GAME_SONG_COUNT), songTestName);
INSTANTIATE_TEST_SUITE_P(EndingSongs, GameSongPlayTest,
                         ::testing::Range(GAME_SONG_COUNT, GAME_SONG_COUNT + ENDING_SONG_COUNT), songTestName);

}  // namespace
