// The game's song numbers for playSong: the levels' songs, the three ending songs and the
// game-over song; any other number plays "RPG0.CMF".
#pragma once

#include <cstdint>

constexpr uint8_t LAST_LEVEL_SONG = 13;     // "RPG000.CMF" .. "RPG013.CMF"
constexpr uint8_t FIRST_ENDING_SONG = 20;   // "RPGE000.CMF" .. "RPGE002.CMF"
constexpr uint8_t LAST_ENDING_SONG = 22;
constexpr uint8_t GAME_OVER_SONG = 99;      // "ZUMO1.CMF"
