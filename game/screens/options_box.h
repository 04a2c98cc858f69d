// The options box over the game screen: music and sound effects on and off, load, save,
// new game and quit. The world stands still while it waits for a click.
#pragma once

#include "screen_exit.h"

constexpr const char OPTIONS_BOX_PICTURE[] = "RBOX4.QXB";

// Runs the box until a field closes it. After a load or a save it returns BackToGame;
// the level's kits are back in buffers 1 and 2, but buffer 5 holds the dialog.
ScreenExit runOptionsBox();
