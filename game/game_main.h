// `game` from its start to its end: the launch check and command line, the set-up of
// EMS, sound, screen and mouse with the pictures and samples that stay in EMS, the new
// game that the options box and the game over run again, and the exit path.
#pragma once

#include <cstdint>

int gameMain(int argc, char** argv);

// The steps of gameMain, open for the tests and for the Parts that enter them.
void takeCommandLine(int argc, char** argv);   // quest item and data-set letter
void tuneForProcessor();                       // cpuType and the speed values
bool setUpMachine();                           // EMS to the resident samples; false without EMS
void startNewGame();
void exitGame();                               // the exit path; the program then ends with 0

constexpr const char GREETING[] = "VIEL VERGNUEGEN MIT DER VOLLVERSION 1.0";
constexpr uint8_t GREETING_FRAMES = 80;
constexpr const char PARTY_MISSING_MESSAGE[] =
    "RPARTY.DAT FEHLT ODER IST BESCHAEDIGT - BITTE ERST DAS PARTY-PROGRAMM STARTEN !";
