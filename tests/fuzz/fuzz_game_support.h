// The game harnesses' start: a fresh machine with the game's tables and the sound and
// EMS globals at their power-on values; for the harnesses that play, our data set in the
// working directory, the program's set-up and a new game on it, frames played from a
// script, views drawn, and the save and load of the game in one place.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_support.h"

// The machine and the game's globals at power-on, the EMS store as the start-up leaves it.
void freshFuzzGame();

// Our data set (the directory QOR_FUZZ_DATA names, which run_fuzz.sh sets) copied into the
// working directory, once per process; the inputs then write the files they fuzz over it.
void useFuzzDataSet();

// The program from its start to the first frame on the files in the working directory:
// the machine and the globals at power-on, the processor tuning, the set-up with EMS, and
// a new game. False when EMS could not be set up (the game would not start).
bool startFuzzGame();

// Frames as the frame loop runs them, fed with `script` (times from now), until the
// script is used up and `settleMs` more have passed; false when the game ended itself.
bool playFuzzFrames(const std::string& script, uint64_t settleMs = 300);

// The view drawn as the frame loop draws it, from `cell` facing `facing`.
void drawFuzzView(int16_t cell, uint8_t facing);

// True when the player could save now: the options box opens from a frame, which has
// drawn the view of the party's place, and only while someone is alive (with nobody
// alive every frame is the game over and a new game). Call after frames were played.
bool playerCanSave();

// The round trip of a save: the game saved to `fileName` and loaded back. Empty when the
// save was written, the load took it and the game then encodes to the same bytes;
// otherwise what went wrong. The save and load calls of the harnesses live only here.
std::string saveAndLoadFault(const char* fileName);
// A save or a load alone; true when the file now holds the game, or the game was taken
// from it.
bool saveFuzzGame(const char* fileName);
bool loadFuzzSave(const char* fileName);
