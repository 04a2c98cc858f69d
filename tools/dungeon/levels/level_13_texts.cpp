// Level 13's messages: none yet.
#include "level_texts.h"

namespace dungeon {

std::vector<Message> level13Texts() { return {}; }

}  // namespace dungeon
