// Level 15's messages: none yet.
#include "level_texts.h"

namespace dungeon {

std::vector<Message> level15Texts() { return {}; }

}  // namespace dungeon
