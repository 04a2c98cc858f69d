// The process's entry into `game`: the platform's main calls this, as DOS started it.
#include "game_main.h"

int programMain(int argc, char** argv) { return gameMain(argc, argv); }
