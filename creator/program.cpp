// The process's entry into `creator`: the platform's main calls this, as DOS started it.
#include "creator_main.h"

int programMain(int, char**) { return creatorMain(); }
