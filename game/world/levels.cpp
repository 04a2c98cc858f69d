// changeLevel and the loaders of a level's pictures. Ending a level finishes what was
// moving on it (doors reach their end value, thrown items come down on their cell), so
// nothing is lost or left half-open in the stored map.
#include "levels.h"

#include <cstdio>
#include <cstring>

#include "cell_values.h"
#include "data_files.h"
#include "ems_slots.h"
#include "ems_store.h"
#include "game_state.h"
#include "messages.h"
#include "music.h"
#include "palette.h"
#include "party_panel.h"
#include "pictures.h"
#include "projectiles.h"

namespace {

constexpr ScreenBufferId RAW_BUFFER = 5;   // the coded data of every kit load

// A door still moving is set to the value its animation would have ended at.
void finishDoorAnimations() {
    for (DoorAnimation& door : doorAnimations) {
        if (door.cell > 0 && door.cell < int16_t(MAP_CELLS)) levelMap[door.cell] = doorEndValue(door);
        door = {};
    }
}

// A thrown item in flight lands where it is, on the level it was thrown on, as it would
// at the end of its flight; a plate there does not fire on a level being left.
void landThrownItems() {
    for (int k = 0; k < PROJECTILE_SLOTS_USED; ++k) {
        const Projectile& p = projectiles[k];
        if (p.cell > 0 && p.type == THROWN_ITEM) landThrownItem(p.item, p.cell, PlateEvent::Skip);
    }
}

void freeProjectiles() {
    for (int k = 0; k < PROJECTILE_SLOTS_USED; ++k) projectiles[k].cell = 0;
}

void selectLevel(uint8_t n) {
    if (n == LEVEL_DOWN && currentLevel > 0)
        --currentLevel;
    else if (n == LEVEL_UP && currentLevel < LEVEL_COUNT - 1)
        ++currentLevel;
    else if (n < LEVEL_COUNT)
        currentLevel = n;
}

}  // namespace

void loadLevelEventTable() {
    std::snprintf(messageLines[0], MESSAGE_LINE_SIZE, "%u", unsigned(currentLevel));
    std::snprintf(messageLines[1], MESSAGE_LINE_SIZE, LEVEL_EVENT_FILE_FORMAT, dataFileNames[EVENT_FILE_BASE], messageLines[0]);
    loadLevelEvents(messageLines[1]);
}

namespace {

void markItemCells() {
    std::memset(cellHasItems, 0, sizeof cellHasItems);
    for (const ItemRecord& item : items)
        if (item.level == currentLevel && item.cell >= 1 && item.cell <= int16_t(MAP_CELLS) - 2)
            cellHasItems[item.cell] = 1;
}

}  // namespace

void wallKitFileName(int level, int kit, char* name) {
    const char letter = LEVEL_WALL_KIT_LETTERS[levelTableColumn(level)];
    if (letter == NO_KIT)
        std::snprintf(name, MESSAGE_LINE_SIZE, "RKIT%d.QXP", kit);
    else
        std::snprintf(name, MESSAGE_LINE_SIZE, "RKIT%d%c.QXP", kit, letter);
}

void decorKitFileName(int level, char* name) {
    const char letter = LEVEL_DECOR_KIT_LETTERS[levelTableColumn(level)];
    if (letter == NO_KIT)
        std::snprintf(name, MESSAGE_LINE_SIZE, "RKIT0.QXP");
    else
        std::snprintf(name, MESSAGE_LINE_SIZE, "RKIT0%c.QXP", letter);
}

void changeLevel(uint8_t n) {
    landThrownItems();
    finishDoorAnimations();
    std::memcpy(dungeonMaps + currentLevel * MAP_CELLS, levelMap, MAP_CELLS);
    std::memcpy(automapStore + currentLevel * MAP_CELLS, automapFlags, MAP_CELLS);
    storeMonsterPositions(currentLevel);
    selectLevel(n);
    playLevelMusic();
    std::memcpy(levelMap, dungeonMaps + currentLevel * MAP_CELLS, MAP_CELLS);
    std::memcpy(automapFlags, automapStore + currentLevel * MAP_CELLS, MAP_CELLS);
    std::memset(cellHasItems, 0, sizeof cellHasItems);
    buildMonsterMap(currentLevel);
    loadLevelEventTable();
    freeProjectiles();
    markItemCells();
    loadLevelMonsterPictures();
    loadLevelWallKits(3);
    loadLevelDecorKit();
}

void playLevelMusic() { playSong(LEVEL_SONGS[levelTableColumn(currentLevel)]); }

void loadLevelMonsterPictures() {
    std::snprintf(messageLines[0], MESSAGE_LINE_SIZE, "RMON%u.PIC",
                  unsigned(LEVEL_MONSTER_PICTURES[levelTableColumn(currentLevel)]));
    loadRawPicture(3, messageLines[0]);
}

void loadLevelWallKits(uint8_t which) {
    if (which == 0) return;
    if (which == 1 || which >= 3) {
        wallKitFileName(currentLevel, 1, messageLines[0]);
        loadPcxPicture(RAW_BUFFER, 1, messageLines[0], 1);
    }
    if (which >= 2) {
        wallKitFileName(currentLevel, 2, messageLines[0]);
        loadPcxPicture(RAW_BUFFER, 2, messageLines[0], 0);
    }
    if (which >= 3) applyPalette();
}

void loadLevelDecorKit() {
    decorKitFileName(currentLevel, messageLines[0]);
    loadPcxPicture(RAW_BUFFER, 4, messageLines[0], 0);
    std::snprintf(messageLines[0], MESSAGE_LINE_SIZE, "RPGB%u.PEM",
                  unsigned(LEVEL_FLOOR_PICTURES[levelTableColumn(currentLevel)]));
    loadFileToEmsPage(FLOOR_SLOT, EMS_LOAD_PAGE, messageLines[0]);
    drawPortraitFace(ALL_MEMBERS, 0, 1);
    drawSelectedSpellIcons();
    drawPartyBars();
}

// Every cell, 899 included, is cleared and filled: a monster left on the last cell would
// otherwise stay on the map of every later level. Records whose cell lies off the map are
// not entered.
void buildMonsterMap(int16_t level) {
    std::memset(monsterMap, 0, sizeof monsterMap);
    for (int16_t k = 1; k < int16_t(MONSTER_RECORD_COUNT); ++k) {
        const MonsterRecord& m = monsters[k];
        if (m.level == level && m.hitPoints > 0 && m.cell >= 0 && m.cell < int16_t(MAP_CELLS)) monsterMap[m.cell] = k;
    }
}

void storeMonsterPositions(int16_t) {
    for (int16_t c = 0; c < int16_t(MAP_CELLS); ++c) {
        const int16_t k = monsterMap[c];
        if (k > 0 && k < int16_t(MONSTER_RECORD_COUNT)) monsters[k].cell = c;
    }
}

void reloadScenePictures() {
    for (int slot = 1; slot >= 0; --slot) {
        if (sceneSlotPictures[slot] == 0) continue;
        std::snprintf(messageLines[0], MESSAGE_LINE_SIZE, "%u", unsigned(sceneSlotPictures[slot]));
        std::snprintf(messageLines[1], MESSAGE_LINE_SIZE, "RSC%.5s.PEM", messageLines[0]);
        loadFileToEmsPage(uint8_t(slot), EMS_LOAD_PAGE, messageLines[1]);
    }
}
