// Music control: one song at a time in a fixed music buffer, started through the
// sequencer, restarted whenever it has played to its end, stopped with or without a
// fade, switched on and off; the programs' scaled pause. Only the song table behind
// `playSong` and MUSIC_BUFFER_SIZE differ from program to program: each program has its
// own `<program>_songs.cpp`, and reserves the buffer in its `<program>_far_arrays.cpp`.
#pragma once

#include <cstdint>
#include <span>

#include "address_space.h"

extern uint8_t musicStartResult;     // last startCmfSong result; 1 at start
extern uint8_t musicFailed;          // 1 once a start failed with 1 or 2
extern uint8_t musicEnabled;         // 1 = music wanted
extern uint8_t musicLoaded;          // last loadSongFile result; 1 at start
extern uint8_t currentSong;          // song number last given to playSong
extern uint8_t musicPlaying;         // 1 after playSong started a song
extern uint8_t lastTimerStopResult;  // last stopMusicTimer result, kept only

extern const uint16_t MUSIC_BUFFER_SIZE;   // 12000 game, 22000 intro, 20000 creator
extern const FarPtr musicBuffer;           // the whole current ".CMF" file
extern uint16_t musicSongBytes;            // bytes of that file: the sequencer reads no further

uint8_t loadSongFile(const char* fileName);
void playSong(uint8_t song);
void keepMusicPlaying();
void stopMusic(uint8_t fadeDelay);
void toggleMusic(uint8_t song);
void waitScaled(int16_t milliseconds);

// The end of every program's `playSong`, once its table has named the file: load it and
// start it; a failed chip start turns music off for the rest of the run.
void startSongFile(const char* fileName);

// The whole `playSong` of a program whose songs are a list of file names (intro and
// creator): song N plays files[N], a number past the list stops the music and plays
// nothing. The game names its files by rule and stops songs by a rule of its own.
void playListedSong(uint8_t song, std::span<const char* const> files);
