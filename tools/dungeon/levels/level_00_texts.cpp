// Level 0's messages: none yet.
#include "level_texts.h"

namespace dungeon {

std::vector<Message> level0Texts() { return {}; }

}  // namespace dungeon
