// Level 9's messages: none yet.
#include "level_texts.h"

namespace dungeon {

std::vector<Message> level9Texts() { return {}; }

}  // namespace dungeon
