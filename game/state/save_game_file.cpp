// The save file's bytes: the globals encoded block by block through the record codecs,
// and the checks a file must pass before any of it is taken. The checks look only at
// whether each value names something that exists (a cell, a record, an icon, a slot),
// never at the data set, so a game saved with another data set stays loadable.
#include "save_game_file.h"

#include <cstring>

#include "ems_slots.h"
#include "record_ranges.h"
#include "records_io.h"

namespace {

// Moves the running game between its globals and the save file's image, with every block placed by
// summing the sizes of the blocks before it. Saving is one step: encodeSaveGame writes the globals
// into the image. Loading takes three, in this order: decodeSavedGame fills a SavedGame,
// savedGameFault checks it, and takeSavedGame copies it into the globals. saveGameFault joins the
// first two for a caller that only wants the verdict. The globals stay untouched until
// takeSavedGame, so a refused file leaves the running game as it was.
constexpr std::size_t at(SaveBlock block) { return saveBlockOffset(block); }

// One-byte item numbers (inventory, equipment) cannot name a record past the table.
static_assert(ITEM_RECORD_COUNT > UINT8_MAX);

// Record numbers count from 0, so the last valid one is the record count less one.
constexpr int16_t LAST_ITEM = int16_t(ITEM_RECORD_COUNT) - 1;
constexpr int16_t LAST_MONSTER = int16_t(MONSTER_RECORD_COUNT) - 1;
constexpr uint8_t LAST_FACING = 4;

// Both ends are included. The int parameters take uint8_t and int16_t values without loss, so a
// negative number from the file stays negative and fails a range that starts at 0.
bool within(int value, int first, int last) { return value >= first && value <= last; }

}  // namespace

// Only reads the globals; the door correction below is made in the image, so a swing in progress
// carries on in the running game. The caller's buffer must hold the whole image, since no length
// is passed.
void encodeSaveGame(uint8_t* b) {
    std::memcpy(b + at(SAVE_INVENTORY), inventory, INVENTORY_SLOTS);
    writeI16(b + at(SAVE_STEP_COUNTER), stepCounter);
    writeI16(b + at(SAVE_PARTY_CELL), partyCell);
    b[at(SAVE_PARTY_FACING)] = partyFacing;
    b[at(SAVE_CURRENT_LEVEL)] = currentLevel;
    b[at(SAVE_FIXTURE_FACING)] = fixtureFacing;
    writeI16(b + at(SAVE_HELD_ITEM), heldItem);
    writeI16(b + at(SAVE_HELD_ITEM_ICON), heldItemIcon);
    for (std::size_t m = 0; m < PARTY_SIZE; ++m)
        encodePartyMember(partyMembers[m], b + at(SAVE_PARTY_MEMBERS) + m * PARTY_MEMBER_SIZE);
    // Has to come before the door loop, which overwrites single cells of this copy.
    std::memcpy(b + at(SAVE_LEVEL_MAP), levelMap, MAP_CELLS);
    // The file holds no door animations: a door in mid-swing is saved at rest, or it
    // would load as a value no click, spell or event moves again.
    for (const DoorAnimation& door : doorAnimations)
        if (door.cell > 0 && cellOnMap(door.cell)) b[at(SAVE_LEVEL_MAP) + std::size_t(door.cell)] = doorEndValue(door);
    // Two bytes per cell: the monster number of cell 31 starts at byte 62 of the block.
    for (std::size_t c = 0; c < MAP_CELLS; ++c) writeI16(b + at(SAVE_MONSTER_MAP) + 2 * c, monsterMap[c]);
    std::memcpy(b + at(SAVE_CELL_HAS_ITEMS), cellHasItems, MAP_CELLS);
    std::memcpy(b + at(SAVE_AUTOMAP_FLAGS), automapFlags, MAP_CELLS);
    std::memcpy(b + at(SAVE_AUTOMAP_STORE), automapStore, DUNGEON_FILE_SIZE);
    // Copied as the store stands; the live map of the current level travels in its own levelMap
    // block.
    std::memcpy(b + at(SAVE_DUNGEON_MAPS), dungeonMaps, DUNGEON_FILE_SIZE);
    for (int k = 0; k < PROJECTILE_SLOTS; ++k)
        encodeProjectile(projectiles[k], b + at(SAVE_PROJECTILES) + std::size_t(k) * PROJECTILE_SIZE);
    for (std::size_t k = 0; k < MONSTER_RECORD_COUNT; ++k)
        encodeMonsterRecord(monsters[k], b + at(SAVE_MONSTERS) + k * MONSTER_RECORD_SIZE);
    for (std::size_t k = 0; k < ITEM_RECORD_COUNT; ++k)
        encodeItemRecord(items[k], b + at(SAVE_ITEMS) + k * ITEM_RECORD_SIZE);
    std::memcpy(b + at(SAVE_SCENE_SLOT_PICTURES), sceneSlotPictures, SCENE_SLOT_PICTURES_SIZE);
}

// Reads the full image without testing its length, and copies values without judging them. The
// caller must know the size is right beforehand and run savedGameFault afterwards.
void decodeSavedGame(const uint8_t* b, SavedGame& g) {
    std::memcpy(g.inventory, b + at(SAVE_INVENTORY), INVENTORY_SLOTS);
    g.stepCounter = readI16(b + at(SAVE_STEP_COUNTER));
    g.partyCell = readI16(b + at(SAVE_PARTY_CELL));
    g.partyFacing = b[at(SAVE_PARTY_FACING)];
    g.currentLevel = b[at(SAVE_CURRENT_LEVEL)];
    g.fixtureFacing = b[at(SAVE_FIXTURE_FACING)];
    g.heldItem = readI16(b + at(SAVE_HELD_ITEM));
    g.heldItemIcon = readI16(b + at(SAVE_HELD_ITEM_ICON));
    for (std::size_t m = 0; m < PARTY_SIZE; ++m)
        decodePartyMember(b + at(SAVE_PARTY_MEMBERS) + m * PARTY_MEMBER_SIZE, g.partyMembers[m]);
    std::memcpy(g.levelMap, b + at(SAVE_LEVEL_MAP), MAP_CELLS);
    for (std::size_t c = 0; c < MAP_CELLS; ++c) g.monsterMap[c] = readI16(b + at(SAVE_MONSTER_MAP) + 2 * c);
    std::memcpy(g.cellHasItems, b + at(SAVE_CELL_HAS_ITEMS), MAP_CELLS);
    std::memcpy(g.automapFlags, b + at(SAVE_AUTOMAP_FLAGS), MAP_CELLS);
    std::memcpy(g.automapStore, b + at(SAVE_AUTOMAP_STORE), DUNGEON_FILE_SIZE);
    std::memcpy(g.dungeonMaps, b + at(SAVE_DUNGEON_MAPS), DUNGEON_FILE_SIZE);
    for (int k = 0; k < PROJECTILE_SLOTS; ++k)
        decodeProjectile(b + at(SAVE_PROJECTILES) + std::size_t(k) * PROJECTILE_SIZE, g.projectiles[k]);
    for (std::size_t k = 0; k < MONSTER_RECORD_COUNT; ++k)
        decodeMonsterRecord(b + at(SAVE_MONSTERS) + k * MONSTER_RECORD_SIZE, g.monsters[k]);
    for (std::size_t k = 0; k < ITEM_RECORD_COUNT; ++k)
        decodeItemRecord(b + at(SAVE_ITEMS) + k * ITEM_RECORD_SIZE, g.items[k]);
    std::memcpy(g.sceneSlotPictures, b + at(SAVE_SCENE_SLOT_PICTURES), SCENE_SLOT_PICTURES_SIZE);
}

// Stops at the first fault, in the order of the tests, and returns its name.
const char* savedGameFault(const SavedGame& g) {
    if (!levelInRange(g.currentLevel)) return "currentLevel";
    // The party must face one of 1 to 4, while the fixture facing below may also be 0.
    if (!within(g.partyFacing, 1, LAST_FACING)) return "partyFacing";
    if (!within(g.fixtureFacing, 0, LAST_FACING)) return "fixtureFacing";
    if (!within(g.partyCell, FIRST_WALKABLE_CELL, LAST_WALKABLE_CELL)) return "partyCell";
    if (!within(g.heldItem, 0, LAST_ITEM)) return "heldItem";
    if (!within(g.heldItemIcon, 0, ITEM_ICON_COUNT - 1)) return "heldItemIcon";
    for (const PartyMember& m : g.partyMembers)
        if (const char* fault = partyMemberFault(m)) return fault;
    // A test across the members, so it runs only after each has passed on its own.
    if (!portraitSlotsApart(g.partyMembers)) return "portraitSlot";
    // Each entry is used as a record number; 0 is accepted as well.
    for (int16_t k : g.monsterMap)
        if (!within(k, 0, LAST_MONSTER)) return "monsterMap";
    // Every slot is tested, whether or not a projectile is in flight, so an idle slot must also
    // hold a cell on the map and a valid item number.
    for (const Projectile& p : g.projectiles) {
        if (!cellOnMap(p.cell)) return "projectile cell";
        if (!within(p.item, 0, LAST_ITEM)) return "projectile item";
    }
    for (const MonsterRecord& m : g.monsters)
        if (const char* fault = monsterRecordFault(m)) return fault;
    for (const ItemRecord& item : g.items)
        if (const char* fault = itemRecordFault(item)) return fault;
    return nullptr;
}

const char* saveGameFault(const uint8_t* image, std::size_t bytes) {
    // Comes first because the decoder reads SAVE_GAME_SIZE bytes whatever was passed; a file even
    // one byte short or long is refused.
    if (bytes != SAVE_GAME_SIZE) return "size";
    // Static to keep a structure of tens of kilobytes off the stack. Calls share it, so two must
    // not run at the same time.
    static SavedGame scratch;
    decodeSavedGame(image, scratch);
    return savedGameFault(scratch);
}

// Plain copies that cannot fail halfway, so a checked game is taken as a whole. State outside the
// file, such as doorAnimations and the view cells, is not refreshed here and is left to the
// caller.
void takeSavedGame(const SavedGame& g) {
    std::memcpy(inventory, g.inventory, INVENTORY_SLOTS);
    stepCounter = g.stepCounter;
    partyCell = g.partyCell;
    partyFacing = g.partyFacing;
    currentLevel = g.currentLevel;
    fixtureFacing = g.fixtureFacing;
    heldItem = g.heldItem;
    heldItemIcon = g.heldItemIcon;
    // Sized by the array in memory, not by PARTY_FILE_SIZE: both sides are PartyMember structures,
    // whose padding need not match the packed file layout.
    std::memcpy(partyMembers, g.partyMembers, sizeof partyMembers);
    std::memcpy(levelMap, g.levelMap, MAP_CELLS);
    std::memcpy(monsterMap, g.monsterMap, sizeof monsterMap);
    std::memcpy(cellHasItems, g.cellHasItems, MAP_CELLS);
    std::memcpy(automapFlags, g.automapFlags, MAP_CELLS);
    std::memcpy(automapStore, g.automapStore, DUNGEON_FILE_SIZE);
    std::memcpy(dungeonMaps, g.dungeonMaps, DUNGEON_FILE_SIZE);
    std::memcpy(projectiles, g.projectiles, sizeof projectiles);
    std::memcpy(monsters, g.monsters, sizeof monsters);
    std::memcpy(items, g.items, sizeof items);
    std::memcpy(sceneSlotPictures, g.sceneSlotPictures, SCENE_SLOT_PICTURES_SIZE);
}
