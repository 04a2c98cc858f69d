// Level 7's messages: none yet.
#include "level_texts.h"

namespace dungeon {

std::vector<Message> level7Texts() { return {}; }

}  // namespace dungeon
