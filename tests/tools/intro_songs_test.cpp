// The intro songs as composed: they fit their music buffers, last about a minute (the
// short one about half), never ask for more voices than the chip has free, use the
// rhythm mode properly, and sound when the sequencer plays them on the machine.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

#include "audio.h"
#include "cmf_reader.h"
#include "clock.h"
#include "cmf_sequencer.h"
#include "dos.h"
#include "intro_songs.h"
#include "machine_fixture.h"
#include "music.h"
#include "song_builder.h"
#include "song_checks.h"
#include "tool_test_support.h"

namespace {

struct SongCase {
    const char* name;
    CmfSong song;
    size_t bufferBytes;
    double minSeconds, maxSeconds;
};

std::vector<SongCase> songCases() {
    return {{"ZUMO0", introSong(), INTRO_MUSIC_BUFFER_SIZE, 55, 65},
            {"ZUMO1", introSongShort(), GAME_MUSIC_BUFFER_SIZE, 20, 45}};
}

TEST(IntroSongsTest, FitTheirBuffersAndLastAsComposed) {
    for (const SongCase& c : songCases()) {
        const Bytes file = encodeCmf(c.song);
        EXPECT_LE(file.size(), c.bufferBytes) << c.name;
        const ReadSong s = readSong(file);
        const double seconds = double(s.endTick) / s.ticksPerSecond;
        EXPECT_GE(seconds, c.minSeconds) << c.name;
        EXPECT_LE(seconds, c.maxSeconds) << c.name;
        EXPECT_EQ(s.endEventAt + 3, file.size()) << c.name;
    }
}

// Replays the note events with the sequencer's voice rule: a melodic note needs a free
// voice, and six are left once the rhythm mode is on. A dropped note would be silent.
TEST(IntroSongsTest, NeverSoundMoreMelodicNotesThanVoicesAndReleaseEveryNote) {
    for (const SongCase& c : songCases()) {
        const VoiceReplay r = replayVoices(readSong(encodeCmf(c.song)));
        EXPECT_EQ(r.problem, "") << c.name;
        EXPECT_GE(r.programs.size(), 4u) << c.name << " uses too few melodic instruments";
        EXPECT_GE(r.mostSounding, 4u) << c.name;
    }
}

TEST(IntroSongsTest, FullSongUsesEveryDrumOfTheRhythmMode) {
    const ReadSong s = readSong(encodeCmf(introSong()));
    std::set<int> drums;
    for (const SongEvent& e : s.events)
        if ((e.status & 0xF0) == MIDI_NOTE_ON && (e.status & 0x0F) >= CHANNEL_BASS_DRUM) drums.insert(e.status & 0x0F);
    EXPECT_EQ(drums, (std::set<int>{11, 12, 13, 14, 15}));
}

// Plays the song through the sequencer on the machine into a WAV capture and looks at
// its loudness, second by second, until the song reports its end.
TEST_F(MachineTest, IntroSongSoundsForAboutAMinuteOnTheMachine) {
    WorkDir dir("tools-song-play");
    ASSERT_TRUE(writeIntroSongs("."));
    ASSERT_EQ(loadSongFile("ZUMO0.CMF"), 1);
    const std::string wav = dir.path() + "/zumo0.wav";
    audioCatchUp();
    ASSERT_TRUE(openAudioCapture(wav.c_str()));
    const MachineNs start = machineTimeNs();
    ASSERT_EQ(startCmfSong(musicBuffer, musicSongBytes), 0);
    while (getMusicStatus() != MUSIC_ENDED && machineTimeNs() - start < 80 * NS_PER_S) dosDelay(10);
    const double seconds = double(machineTimeNs() - start) / NS_PER_S;
    stopMusicTimer();
    finishAudio();
    EXPECT_EQ(getMusicStatus(), MUSIC_ENDED);
    EXPECT_GE(seconds, 55);
    EXPECT_LE(seconds, 66);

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
    EXPECT_GE(rmsPerSecond.size(), 55u);
    for (size_t k = 0; k + 1 < rmsPerSecond.size(); ++k) EXPECT_GT(rmsPerSecond[k], 100.0) << "second " << k;
    double loudest = 0;
    for (double r : rmsPerSecond) loudest = std::max(loudest, r);
    EXPECT_LT(loudest, 20000.0);   // loud but not crushed against full scale
}

}  // namespace
