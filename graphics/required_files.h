// The start-up check of every program: the files it loads must lie in the current
// directory before it touches the screen or any file. Run from elsewhere, a program
// would draw half a screen and leave its settings there; it says instead what is wrong.
#pragma once

#include <span>

// True when every name is found (without regard to case). Otherwise prints in text mode
// the first missing file, how many more are missing, and how the programs are started;
// the program then ends without touching anything else.
bool requiredFilesPresent(std::span<const char* const> names);

constexpr const char MISSING_FILE_LINE[] = "DIE DATEI %s FEHLT.";
constexpr const char MISSING_FILES_LINE[] = "DIE DATEI %s UND %u WEITERE FEHLEN.";
constexpr const char START_SCRIPT_LINE[] = "BITTE DIE PROGRAMME MIT DEM STARTSKRIPT QORSTART IM DATENVERZEICHNIS STARTEN.";
