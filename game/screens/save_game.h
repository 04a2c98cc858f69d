// Saving and loading a game from the options box: the file's codec and checks
// (save_game_file) and what a load puts back beside the file (pictures, events, panel).
// A save is written whole or not at all; a load is taken only when the whole file is
// there and every value in it names something that exists, so a damaged file can
// neither mix two games nor index a table past its end.
#pragma once

#include <cstdint>

#include "save_game_file.h"

// Status lines of a save or load that did not happen.
constexpr const char SAVE_FAILED_TEXT[] = "SPEICHERN FEHLGESCHLAGEN";
constexpr const char LOAD_REFUSED_TEXT[] = "SPIELSTAND BESCHAEDIGT";    // its contents are refused
constexpr const char LOAD_UNREADABLE_TEXT[] = "SPIELSTAND NICHT LESBAR";  // it cannot be opened or read
constexpr uint8_t SAVE_STATUS_FRAMES = 60;

// DOS opens a device, not a file, for these names whatever the extension.
bool isDosDeviceName(const char* fileName);

// True when the file now holds the game. Otherwise (the file cannot be written, or the
// game holds a value the load would refuse) a file of that name keeps what it held and
// the status line says the save failed.
bool saveGame(const char* fileName);
// True when the game was taken from the file, its level's pictures and events reloaded,
// the party panel redrawn and the view cells recomputed; partyMoved is 1 so that the
// next frame treats the loaded place as a step just taken. Otherwise nothing changes
// but the status line, which says whether the file could not be read or was refused.
bool loadGame(const char* fileName);
