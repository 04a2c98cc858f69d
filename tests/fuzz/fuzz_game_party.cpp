// "RPARTY.DAT" as the game checks and loads it, with the members' portraits and
// combat values.
#include "combat.h"
#include "data_files.h"
#include "fuzz_game_support.h"
#include "game_state.h"

void fuzzOne(const uint8_t* data, size_t size) {
    freshFuzzGame();
    writeFuzzFile("RPARTY.DAT", data, size);
    if (!partyFileComplete()) return;
    loadParty();
    for (uint8_t m = 0; m < PARTY_SIZE; ++m) computeCombatValues(m);
}
