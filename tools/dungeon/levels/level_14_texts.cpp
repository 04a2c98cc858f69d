// Level 14's messages: none yet.
#include "level_texts.h"

namespace dungeon {

std::vector<Message> level14Texts() { return {}; }

}  // namespace dungeon
