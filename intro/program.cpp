// The process's entry into `intro`: the platform's main calls this, as DOS started it.
#include "intro_main.h"

int programMain(int argc, char** argv) { return introMain(argc, argv); }
