// Level 1's messages: none yet.
#include "level_texts.h"

namespace dungeon {

std::vector<Message> level1Texts() { return {}; }

}  // namespace dungeon
