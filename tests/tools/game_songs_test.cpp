// The game's level songs as composed: each fits the game's music buffer, lasts 45 to
// 90 s before it loops, keeps to the chip's free voices and releases every note, and
// no two share a tempo (each level should sound like its own place).
#include <gtest/gtest.h>

#include <cstdio>
#include <set>

#include "cmf_reader.h"
#include "game_songs.h"
#include "intro_songs.h"
#include "song_checks.h"

namespace {

constexpr double MIN_SECONDS = 45, MAX_SECONDS = 90;

TEST(GameSongsTest, EachFitsTheGameBufferLastsAsComposedAndEndsWithItsEndEvent) {
    std::set<uint16_t> tempos;
    for (const GameSong& g : GAME_SONGS) {
        char name[16];
        std::snprintf(name, sizeof name, "RPG0%02u.CMF", unsigned(g.number));
        EXPECT_STREQ(g.fileName, name) << "the game names song " << int(g.number) << " so";
        const Bytes file = encodeCmf(g.compose());
        EXPECT_LE(file.size(), GAME_MUSIC_BUFFER_SIZE) << g.fileName;
        const ReadSong s = readSong(file);
        const double seconds = double(s.endTick) / s.ticksPerSecond;
        EXPECT_GE(seconds, MIN_SECONDS) << g.fileName;
        EXPECT_LE(seconds, MAX_SECONDS) << g.fileName;
        EXPECT_EQ(s.endEventAt + 3, file.size()) << g.fileName;
        EXPECT_TRUE(tempos.insert(s.ticksPerSecond).second) << g.fileName << " shares its tempo";
    }
}

TEST(GameSongsTest, NeverSoundMoreMelodicNotesThanVoicesAndReleaseEveryNote) {
    for (const GameSong& g : GAME_SONGS) {
        const VoiceReplay r = replayVoices(readSong(encodeCmf(g.compose())));
        EXPECT_EQ(r.problem, "") << g.fileName;
        EXPECT_GE(r.programs.size(), 3u) << g.fileName << " uses too few melodic instruments";
        EXPECT_GE(r.mostSounding, 4u) << g.fileName;
    }
}

}  // namespace
