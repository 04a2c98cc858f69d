// Where a modal screen of the game leaves to: the frame loop goes on, or the game starts
// anew, or the program takes its exit path.
#pragma once

#include <cstdint>

enum class ScreenExit : uint8_t {
    BackToGame,   // the next frame redraws the whole screen
    NewGame,      // startNewGame, then the frame loop again
    Quit,         // exitGame
};
