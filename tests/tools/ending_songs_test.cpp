// The ending's songs as composed: each is found under the name the game builds for its
// number, fits the game's music buffer, lasts as long as its place in the show asks,
// keeps to the chip's free voices and releases every note.
#include <gtest/gtest.h>

#include <cstdio>
#include <iterator>

#include "cmf_reader.h"
#include "game_songs.h"
#include "intro_songs.h"
#include "song_checks.h"

namespace {

TEST(EndingSongsTest, EachFitsTheGameBufferUnderItsNameAndLastsAsComposed) {
    struct Case {
        uint8_t number;
        double minSeconds, maxSeconds;
    };
    // The first carries the show's first half; the other two are short pieces.
    const Case cases[] = {{20, 60, 90}, {21, 10, 30}, {22, 10, 30}};
    static_assert(std::size(cases) == ENDING_SONG_COUNT);
    for (size_t i = 0; i < ENDING_SONG_COUNT; ++i) {
        const GameSong& g = ENDING_SONGS[i];
        const Case& c = cases[i];
        EXPECT_EQ(g.number, c.number);
        char name[16];
        std::snprintf(name, sizeof name, "RPGE%03u.CMF", unsigned(g.number - 20));
        EXPECT_STREQ(g.fileName, name) << "the game names song " << int(g.number) << " so";
        const Bytes file = encodeCmf(g.compose());
        EXPECT_LE(file.size(), GAME_MUSIC_BUFFER_SIZE) << g.fileName;
        const ReadSong s = readSong(file);
        const double seconds = double(s.endTick) / s.ticksPerSecond;
        EXPECT_GE(seconds, c.minSeconds) << g.fileName;
        EXPECT_LE(seconds, c.maxSeconds) << g.fileName;
        EXPECT_EQ(s.endEventAt + 3, file.size()) << g.fileName;
    }
}

TEST(EndingSongsTest, NeverSoundMoreMelodicNotesThanVoicesAndReleaseEveryNote) {
    for (const GameSong& g : ENDING_SONGS) {
        const VoiceReplay r = replayVoices(readSong(encodeCmf(g.compose())));
        EXPECT_EQ(r.problem, "") << g.fileName;
        EXPECT_GE(r.programs.size(), 3u) << g.fileName << " uses too few melodic instruments";
    }
}

}  // namespace
