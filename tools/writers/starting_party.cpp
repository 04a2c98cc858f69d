// Our starting party: the intro's three heroes, the warrior, the mage and the scout.
#include "starting_party.h"

#include <filesystem>

#include "data_set_files.h"
#include "dungeon_values.h"

using namespace data_set;

namespace {

PartyMember member(uint8_t gender, const char* name, uint8_t portrait, uint8_t slot, int16_t hitPoints,
                   int16_t magicEnergy) {
    PartyMember m;
    m.gender = gender;
    m.name = name;
    m.portrait = portrait;
    m.portraitSlot = slot;
    m.hitPoints = m.maxHitPoints = hitPoints;
    m.magicEnergy = m.maxMagicEnergy = magicEnergy;
    // A teleport spell used before a target was stored goes here: back to the gate,
    // with the scene pictures a new game starts with ("RSC50.PEM" and "RSC1.PEM").
    m.teleportLevel = uint8_t(dungeon::START_LEVEL);
    m.teleportCell = int16_t(dungeon::START_CELL);
    m.teleportScenes = {50, 1};
    return m;
}

}  // namespace

Party startingParty() {
    // Values within what the creator's roll gives (hit points 20..64, magic 30..99).
    return {
        member(1, "GRIMBART", 0, 13, 64, 34),
        member(0, "ALWINE", 1, 14, 56, 88),
        member(1, "FINNO", 2, 15, 60, 55),
    };
}

bool writeStartingParty(const std::string& dataDir) {
    // Once the player has edited the party in `creator` it is theirs: rebuilding the
    // data set (every `./qor play`) must not put the starting party back over it.
    const std::string path = dataPath(dataDir, data_file::PARTY);
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) return true;
    return writePartyFile(path, startingParty());
}
