// The five loaders of the game's data files: items, monsters, level maps, one level's
// events and the party. A file that does not open leaves its table as it was; a short
// one fills only the start of it; a value outside its record range becomes the safe one.
#pragma once

#include "party_file_layout.h"

#include "game_state.h"

void loadItemTable(const char* fileName);
void loadMonsterTable(const char* fileName);
void loadDungeonMaps(const char* fileName);   // also clears every level's explored flags
void loadLevelEvents(const char* fileName);
void loadParty();                             // "RPARTY.DAT", then the three portraits into EMS
// "CHARA" n ".PIC" of each member into its portraitSlot (names built in messageLines[0..1]).
void loadPortraitPictures();

// True when "RPARTY.DAT" holds all three records: without them the party is all dead.
bool partyFileComplete();
