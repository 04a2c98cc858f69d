// The game's command line: the input split at its zero bytes into the arguments after
// the program's name, through the launch check and the overrides, then the tables read
// under the names they leave.
#include <string>
#include <vector>

#include "data_files.h"
#include "fuzz_game_support.h"
#include "game_main.h"
#include "game_state.h"
#include "levels.h"

void fuzzOne(const uint8_t* data, size_t size) {
    constexpr size_t ARGUMENTS_LIMIT = 6;
    std::vector<std::string> words{"GAME"};
    std::string word;
    for (size_t k = 0; k < size && words.size() < ARGUMENTS_LIMIT; ++k) {
        if (data[k] != 0) {
            word.push_back(char(data[k]));
            continue;
        }
        words.push_back(word);
        word.clear();
    }
    if (words.size() < ARGUMENTS_LIMIT) words.push_back(word);
    std::vector<char*> argv;
    for (std::string& w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    const int argc = int(words.size());

    freshFuzzGame();
    giveFuzzInput("at 10 key enter\n");   // the key the refusal waits for
    gameMain(argc, argv.data());         // here without "RPARTY.DAT": it ends before the set-up
    freshFuzzGame();
    takeCommandLine(argc, argv.data());
    loadItemTable(dataFileNames[ITEM_FILE]);
    loadMonsterTable(dataFileNames[MONSTER_FILE]);
    loadDungeonMaps(dataFileNames[DUNGEON_FILE]);
    loadLevelEventTable();
}
