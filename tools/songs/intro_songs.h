// The intro's two songs, composed here: "ZUMO0.CMF", about a minute in D minor that
// loops from its quiet opening, and "ZUMO1.CMF", a shorter, slower variant of it.
#pragma once

#include <string>

#include "cmf_file.h"

constexpr size_t INTRO_MUSIC_BUFFER_SIZE = 22000;   // the intro's music buffer
constexpr size_t GAME_MUSIC_BUFFER_SIZE = 12000;    // `game` plays "ZUMO1.CMF" too

CmfSong introSong();
CmfSong introSongShort();
bool writeIntroSongs(const std::string& dataDir);
