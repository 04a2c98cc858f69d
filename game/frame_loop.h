// The game's frame loop: one pass per frame until the game is won or the player quits.
#pragma once

void runFrameLoop();
