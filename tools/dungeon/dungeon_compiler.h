// Turns the readable level sources into the records of the game's tables, refusing
// anything the game could not use, with the level, row and column (or the table row)
// of the fault.
#pragma once

#include <map>
#include <stdexcept>
#include <vector>

#include "dungeon_source.h"
#include "game_tables.h"

namespace dungeon {

class DungeonSourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct CompiledLevel {
    int level = 0;
    data_set::LevelMap map = {};
    std::map<char, std::vector<int>> marks;  // the cells of each legend character
    std::vector<data_set::MonsterRecord> monsters;
    std::vector<std::pair<int, data_set::ItemRecord>> items;  // item number, record
    std::vector<data_set::EventRecord> events;
};

struct CompiledDungeon {
    std::vector<data_set::LevelMap> maps;     // levels 0..15
    std::vector<data_set::ItemRecord> items;  // index = item number, from record 0
    std::vector<std::string> itemNames;
    std::vector<data_set::MonsterRecord> monsters;           // from record 0, which stays empty
    std::vector<std::vector<data_set::EventRecord>> events;  // by level
};

CompiledLevel compileLevel(const LevelSource& source);
// Wants each of the levels 0..15 exactly once; item numbers must not repeat.
CompiledDungeon compileDungeon(const std::vector<LevelSource>& levels);

}  // namespace dungeon
