// The song tables of intro and creator, each built against its own program's library:
// the file names, the buffer size, and the timer released by every playSong.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cmf_builder.h"
#include "cmf_sequencer.h"
#include "music.h"
#include "sound_test_support.h"

namespace {

#if defined(QOR_SONG_TABLE_INTRO)
constexpr const char* PROGRAM = "intro";
constexpr uint16_t EXPECTED_BUFFER = 22000;
const std::vector<std::string> expectedFiles = {"ZUMO0.CMF", "ZUMO1.CMF"};
#else
constexpr const char* PROGRAM = "creator";
constexpr uint16_t EXPECTED_BUFFER = 20000;
const std::vector<std::string> expectedFiles = {"TEST.CMF",   "PUZ001.CMF", "PUZ002.CMF", "PUZ007.CMF",
                                                "PUZ004.CMF", "PUZ005.CMF", "PUZ006.CMF"};
#endif

class SongTableTest : public SoundTest {
protected:
    // The machine and library are reset first, then the directory is entered. Its name joins
    // program and test, so the intro and creator builds of one test do not meet in the same place.
    void SetUp() override {
        SoundTest::SetUp();
        enterFreshDirectory(std::string(PROGRAM) + "-" +
                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    void TearDown() override {
        // A test may end with a song still running; its timer is taken out while the fixture's
        // machine is still set up.
        stopMusicTimer();
        SoundTest::TearDown();
    }
};

std::vector<uint8_t> taggedSong(uint8_t tag) {
    std::vector<uint8_t> file = buildCmf(100, {testInstrument()}, CmfStream().at(0, {0x90, 60, 100}).end(500));
    // One header byte is overwritten after building, so songs that are otherwise identical can be
    // told apart once they lie in the music buffer.
    file[14] = tag;
    return file;
}

TEST_F(SongTableTest, EachNumberLoadsItsFile) {
    // Tags start at 1, so a buffer still full of zeros cannot pass for song 0.
    for (size_t i = 0; i < expectedFiles.size(); ++i) writeBytes(expectedFiles[i], taggedSong(uint8_t(i + 1)));
    musicEnabled = 1;
    for (size_t i = 0; i < expectedFiles.size(); ++i) {
        SCOPED_TRACE(expectedFiles[i]);
        playSong(uint8_t(i));
        EXPECT_EQ(musicLoaded, 1);
        EXPECT_EQ(musicStartResult, 0);
        // The order of the table counts, not the digits in the names: in creator, number 3 must
        // bring PUZ007.CMF with tag 4.
        EXPECT_EQ(memoryAt(musicBuffer)[14], i + 1);
    }
}

TEST_F(SongTableTest, NumberWithoutFileStopsThePreviousSongAndLoadsNothing) {
    writeBytes(expectedFiles[0], taggedSong(1));
    musicEnabled = 1;
    playSong(0);
    // Without a timer running here, the zero expected below would prove nothing.
    ASSERT_EQ(isMusicTimerInstalled(), 1);
    // The first number past the table: 2 for intro, 7 for creator.
    playSong(uint8_t(expectedFiles.size()));
    EXPECT_EQ(musicLoaded, 0);
    EXPECT_EQ(musicPlaying, 0);
    EXPECT_EQ(isMusicTimerInstalled(), 0) << "released at once, not at the next tick";
    // The number asked for is kept even though no song was loaded for it.
    EXPECT_EQ(currentSong, expectedFiles.size());
}

TEST_F(SongTableTest, BufferSizeIsTheProgramsOwn) {
    EXPECT_EQ(MUSIC_BUFFER_SIZE, EXPECTED_BUFFER);
    writeBytes("FULL.CMF", std::vector<uint8_t>(EXPECTED_BUFFER, 0x11));
    // The limit is inclusive: for intro 22000 bytes load and 22001 are refused.
    writeBytes("OVER.CMF", std::vector<uint8_t>(EXPECTED_BUFFER + 1u, 0x22));
    EXPECT_EQ(loadSongFile("FULL.CMF"), 1);
    EXPECT_EQ(loadSongFile("OVER.CMF"), 0);
    // The last place still holds FULL.CMF's byte, so the refused file did not reach it.
    EXPECT_EQ(memoryAt(musicBuffer)[EXPECTED_BUFFER - 1], 0x11);
}

}  // namespace
