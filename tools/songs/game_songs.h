// The songs of `game`, composed here: eight pieces for the song numbers the levels
// play and the three of the ending, each looping from its start and small enough for
// the game's music buffer.
#pragma once

#include <cstdint>
#include <string>

#include "cmf_file.h"

struct GameSong {
    uint8_t number;        // the song number a level asks for
    const char* fileName;  // "RPG0" + two digits + ".CMF", or "RPGE" + three for the ending
    const char* mood;
    CmfSong (*compose)();
};

// One file per few songs: the upper halls, the middle depths, the lowest levels.
CmfSong songHalls();    // 0
CmfSong songCrypt();    // 1
CmfSong songCaves();    // 2
CmfSong songMarch();    // 3
CmfSong songModal();    // 5
CmfSong songPursuit();  // 9
CmfSong songWaltz();    // 10
CmfSong songDeepest();  // 13

constexpr size_t GAME_SONG_COUNT = 8;
extern const GameSong GAME_SONGS[GAME_SONG_COUNT];

// The ending plays the first; the song table names the other two beside it.
CmfSong songHomecoming();  // 20
CmfSong songVictory();     // 21
CmfSong songLament();      // 22

constexpr size_t ENDING_SONG_COUNT = 3;
extern const GameSong ENDING_SONGS[ENDING_SONG_COUNT];

bool writeGameSongs(const std::string& dataDir);
