// The game's frame loop: one pass per frame, from the music to the input, until the game
// is won or the player quits.
#pragma once

#include <cstdint>

constexpr int16_t FOOD_ROUND_STEPS = 31;   // every 31st counted step costs food and water

// Runs passes until the program should end (won, quit); the caller then takes the exit path.
void runFrameLoop();
// One pass; false when the program should end. The benchmark times passes one by one.
bool runFramePass();

// The steps of a pass that the tests drive one by one.
void countStep();             // the step count, the upkeep and the cell tests of the step
void runUpkeep();             // food, water, disease and poison of every member
void drawFrameOverlays();     // cooldown covers, faces, status line, inventory bar
void drawCursor();            // the arrow or the held item at the limited pointer
void fallThroughPit();        // the fall to the level below
