// Level 6's messages: the temple, the wall of runes that crumbles when read, the tablet
// of the three pits and the altar.
#include "level_texts.h"

namespace dungeon {

std::vector<Message> level6Texts() {
    std::vector<Message> t(text6::COUNT);
    t[text6::TEMPLE] = {{
        "Ihr steht in den Hallen eines alten Tempels.",
        "Staub bedeckt den Boden, von fern hört ihr",
        "Wasser in die Tiefe tropfen.",
        "",
        "Hier ehrte man einst die Runen. Noch immer",
        "spürt ihr ihre Kraft.",
    }};
    t[text6::RUNE_WALL] = {{
        "In die Wand sind Runen geritzt. Mit leiser",
        "Stimme lest ihr sie vor:",
        "",
        "Wer die Worte der Alten spricht,",
        "dem weicht der Stein.",
        "",
    }};
    t[text6::PIT_TABLET] = {{
        "Eine Tafel aus Bronze verkündet:",
        "",
        "Drei Gruben trennen den Würdigen vom Tor.",
        "Schließe sie alle, dann lege den Hebel um,",
        "und das Tor der Runen tut sich auf.",
    }};
    t[text6::ALTAR] = {{
        "Am Ende des Ganges steht ein steinerner Altar,",
        "in den uralte Zeichen gemeißelt sind. Ein",
        "schwaches, bläuliches Leuchten liegt über ihm.",
    }};
    return t;
}

}  // namespace dungeon
