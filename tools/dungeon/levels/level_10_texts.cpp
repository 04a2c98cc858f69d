// Level 10's messages: none yet.
#include "level_texts.h"

namespace dungeon {

std::vector<Message> level10Texts() { return {}; }

}  // namespace dungeon
