// The run of `creator`: start-up, the title picture, the party screen, and the end that
// writes "RPARTY.DAT" only when the player leaves by the exit corner.
#pragma once

int creatorMain();
// Music stopped, timer given back, text mode, a failed save reported: the end of a
// normal run and of a window closed mid-run (which writes nothing).
void endCreator();
