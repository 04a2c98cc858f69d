// The dungeon's message files ("R" n ".MES"): what the level events and the traps let the
// party read and say, in German, written in the game's character set.
#pragma once

#include <string>
#include <vector>

#include "message_file.h"

namespace dungeon {

struct MessageFileSource {
    int number;                      // "R" + number + ".MES"
    std::vector<Message> messages;   // by record index
};

std::vector<MessageFileSource> dungeonMessageFiles();
bool writeDungeonMessages(const std::string& dataDir);

// UTF-8 text with German letters into the game's code page 437 bytes.
std::string toGameText(const std::string& utf8);

}  // namespace dungeon
