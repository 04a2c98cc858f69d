// The ten illustrated scenes of the intro, S1 to S10, each ending with a wait for a
// click, and the figure animation of S7. A right-button click ends them early.
#pragma once

#include <cstdint>

extern int16_t figureX;         // where the figure of S7 is drawn this frame
extern int16_t figureY;
extern int16_t jitterCounter;   // frames since the figure last twitched; 0 at the start of S7

constexpr int16_t SKIP_BUTTONS = 2;   // the right button alone

// Runs S1 to S10; returns early when a click of S1 to S6 or S8 was the right button alone.
void runScenes();
// The figure frame of S7: buffer 1 as the background in buffer 5, the figure's part of
// the sprite sheet (buffer 2, rows sy.. of height h) at x `baseX`, twitching now and then.
void drawFigureFrame(int16_t baseX, int16_t sy, int16_t h);
void runFigureAnimation();
