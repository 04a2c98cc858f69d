// The window host: SDL2 window, mouse, keyboard and audio for players.
#pragma once

#include "host.h"

Host* createSdlHost();
