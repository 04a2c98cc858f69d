// Level 8's messages: none yet.
#include "level_texts.h"

namespace dungeon {

std::vector<Message> level8Texts() { return {}; }

}  // namespace dungeon
