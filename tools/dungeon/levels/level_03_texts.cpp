// Level 3's messages: none yet.
#include "level_texts.h"

namespace dungeon {

std::vector<Message> level3Texts() { return {}; }

}  // namespace dungeon
