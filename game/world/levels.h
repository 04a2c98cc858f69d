// Levels and the change between them: the current level lives in levelMap,
// automapFlags, monsterMap and cellHasItems; the others live in dungeonMaps,
// automapStore and the monster records. Loading a level fills picture buffers 1..4 and
// EMS slot 23; the same loaders put the game screen back after a modal screen.
#pragma once

#include <cstdint>

#include "game_tables_layout.h"

constexpr uint8_t LEVEL_DOWN = 20;   // changeLevel: one level down (currentLevel - 1)
constexpr uint8_t LEVEL_UP = 21;     // one level up (currentLevel + 1)

// Per-level choices; a level above 15 takes the last column.
constexpr int LEVEL_TABLE_COLUMNS = LEVEL_COUNT + 1;
constexpr uint8_t LEVEL_SONGS[LEVEL_TABLE_COLUMNS] = {3, 5, 9, 1, 2, 0, 13, 3, 1, 2, 3, 5, 9, 10, 1, 3, 0};
constexpr uint8_t LEVEL_MONSTER_PICTURES[LEVEL_TABLE_COLUMNS] = {3, 3, 4, 4, 1, 1, 6, 5, 2,
                                                                 6, 5, 2, 7, 7, 7, 8, 3};
constexpr char NO_KIT = 0;
constexpr char LEVEL_WALL_KIT_LETTERS[LEVEL_TABLE_COLUMNS] = {NO_KIT, 'C', 'E', 'B', 'A', NO_KIT, 'D', 'F', 'G',
                                                              NO_KIT, 'G', 'H', 'H', 'I', 'I', 'K', NO_KIT};
constexpr char LEVEL_DECOR_KIT_LETTERS[LEVEL_TABLE_COLUMNS] = {NO_KIT, NO_KIT, NO_KIT, 'A', NO_KIT, NO_KIT,
                                                               NO_KIT, NO_KIT, NO_KIT, NO_KIT, NO_KIT, 'H',
                                                               'H',    'I',    'I',    'K', NO_KIT};
constexpr uint8_t LEVEL_FLOOR_PICTURES[LEVEL_TABLE_COLUMNS] = {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 2, 0};

// The column of a level in the tables above.
constexpr int levelTableColumn(int level) { return level < int(LEVEL_COUNT) ? level : int(LEVEL_COUNT); }

void changeLevel(uint8_t n);
void playLevelMusic();
void loadLevelMonsterPictures();
void loadLevelWallKits(uint8_t which);   // 1 kit 1 with its palette, 2 kit 2, 3 both and apply
void loadLevelDecorKit();                // and the floor picture, then the whole party panel
void buildMonsterMap(int16_t level);
void storeMonsterPositions(int16_t level);
void reloadScenePictures();
// The current level's event table: the fourth data-file name + the level + ".DUN".
void loadLevelEventTable();

// The file names a level's kits come from ("RKIT1C.QXP", "RKIT1.QXP" without a letter).
void wallKitFileName(int level, int kit, char* name);
void decorKitFileName(int level, char* name);
