// Writes the compiled dungeon through the table writers under the game's file names.
#include "dungeon_files.h"

#include "data_set_files.h"
#include "dungeon_messages.h"
#include "dungeon_levels.h"

namespace dungeon {

// Collects the sixteen level sources, compiles them, and writes the item, monster, map and event
// tables, followed by the message files. The first failed write skips the rest and comes back as
// false.
std::vector<LevelSource> dungeonLevels() {
    return {level0(), level1(), level2(),  level3(),  level4(),  level5(),  level6(),  level7(),
            level8(), level9(), level10(), level11(), level12(), level13(), level14(), level15()};
}

bool writeCompiledDungeon(const std::string& dataDir, const CompiledDungeon& d) {
    bool ok = data_set::writeItemFile(dataPath(dataDir, data_file::ITEMS), d.items, d.itemNames) &&
              data_set::writeMonsterFile(dataPath(dataDir, data_file::MONSTERS), d.monsters) &&
              data_set::writeDungeonFile(dataPath(dataDir, data_file::DUNGEON), d.maps);
    // The index into d.events is the level number that picks the file name.
    for (size_t level = 0; ok && level < d.events.size(); ++level)
        ok = data_set::writeLevelEventFile(dataPath(dataDir, data_set::levelEventFileName(int(level))),
                                           d.events[level]);
    return ok;
}

bool writeDungeonFiles(const std::string& dataDir) {
    // The argument is evaluated first, so a DungeonSourceError leaves before any table is written.
    return writeCompiledDungeon(dataDir, compileDungeon(dungeonLevels())) && writeDungeonMessages(dataDir);
}

}  // namespace dungeon
