// The builder's step for the dungeon: compiles the level sources and writes the item,
// monster, map and level event files of `game`.
#pragma once

#include <string>

#include "dungeon_compiler.h"

namespace dungeon {

// Throws DungeonSourceError on a fault in the sources; false when a file could not be written.
bool writeDungeonFiles(const std::string& dataDir);
bool writeCompiledDungeon(const std::string& dataDir, const CompiledDungeon& dungeon);

}  // namespace dungeon
