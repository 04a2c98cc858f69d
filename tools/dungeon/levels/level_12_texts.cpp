// Level 12's messages: none yet.
#include "level_texts.h"

namespace dungeon {

std::vector<Message> level12Texts() { return {}; }

}  // namespace dungeon
