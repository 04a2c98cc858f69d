// Level 11's messages: none yet.
#include "level_texts.h"

namespace dungeon {

std::vector<Message> level11Texts() { return {}; }

}  // namespace dungeon
