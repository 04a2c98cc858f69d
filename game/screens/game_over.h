// The game over: the world goes on a moment around the dead party, a curtain closes
// over the view, the game-over picture opens from the middle; a right click plays it
// all again, any other click starts a new game.
#pragma once

#include <cstdint>

#include "screen_exit.h"

constexpr const char GAME_OVER_PICTURE[] = "RBOX10.QXB";
constexpr int GAME_OVER_WORLD_TICKS = 38;
constexpr uint8_t CURTAIN_COLOUR = 143;
// The view: 176 x 120 at (32, 0); the curtain and the reveal take 88 steps each.
constexpr int16_t VIEW_LEFT = 32, VIEW_RIGHT = 207, VIEW_BOTTOM = 119;
constexpr int CURTAIN_STEPS = 88;
constexpr int16_t CURTAIN_STEP_MS = 16;

// Always ends in ScreenExit::NewGame, with the hit displays and monsterKilled cleared.
ScreenExit runGameOver();
