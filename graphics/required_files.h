// The start-up check of every program. Run from elsewhere, a program would draw half a
// screen and leave its settings there; it says instead what is wrong. A picture, song or
// sound of its own that is missing only costs that picture or sound: its loader skips it.
#pragma once

#include <span>

// True when the program can start. `needed` are the files it cannot do without (its
// font, its data tables); `skippable` the ones its loaders skip when missing. Names are
// matched without regard to case. When a needed file is missing, prints in text mode the
// first missing file, how many more are missing, and how the programs are started; the
// program then ends without touching anything else. Skippable files alone that are
// missing are named on one line of standard error, and the program runs on.
bool startFilesPresent(std::span<const char* const> needed, std::span<const char* const> skippable);

constexpr const char MISSING_FILE_LINE[] = "DIE DATEI %s FEHLT.";
constexpr const char MISSING_FILES_LINE[] = "DIE DATEI %s UND %u WEITERE FEHLEN.";
constexpr const char START_SCRIPT_LINE[] = "BITTE DIE PROGRAMME MIT DEM STARTSKRIPT QORSTART IM DATENVERZEICHNIS STARTEN.";
// Followed by the missing names, each after a blank.
constexpr const char SKIPPED_FILES_LINE[] = "FEHLENDE DATEIEN, DAS PROGRAMM LAEUFT OHNE SIE WEITER:";
