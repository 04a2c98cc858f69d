// The sixteen level sources of our dungeon, one file each in levels/.
#pragma once

#include <vector>

#include "dungeon_source.h"

namespace dungeon {

LevelSource level0();
LevelSource level1();
LevelSource level2();
LevelSource level3();
LevelSource level4();
LevelSource level5();
LevelSource level6();
LevelSource level7();
LevelSource level8();
LevelSource level9();
LevelSource level10();
LevelSource level11();
LevelSource level12();
LevelSource level13();
LevelSource level14();
LevelSource level15();

std::vector<LevelSource> dungeonLevels();

}  // namespace dungeon
