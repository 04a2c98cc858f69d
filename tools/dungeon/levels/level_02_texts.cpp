// Level 2's messages: none yet.
#include "level_texts.h"

namespace dungeon {

std::vector<Message> level2Texts() { return {}; }

}  // namespace dungeon
