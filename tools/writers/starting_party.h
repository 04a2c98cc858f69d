// The party that comes with the data set: three living members with German names,
// portraits 0 to 2 and their own free EMS portrait slots, so a new game can start
// before the player has opened `creator`.
#pragma once

#include <string>

#include "party_file.h"

data_set::Party startingParty();
// Writes the starting party unless the directory already holds a party file.
bool writeStartingParty(const std::string& dataDir);
