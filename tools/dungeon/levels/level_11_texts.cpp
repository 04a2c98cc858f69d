// Level 11's messages: the halls of the golems, the wire board that opens the west wall
// and the glowing circle beyond it.
#include "level_texts.h"

namespace dungeon {

std::vector<Message> level11Texts() {
    std::vector<Message> t(text11::COUNT);
    t[text11::GOLEM_HALLS] = {{
        "Schwere Schritte dröhnen durch die",
        "Hallen. Hier formten die Meister der",
        "Könige Wächter aus lebendem Stein, und",
        "die Golems tun ihren Dienst noch immer.",
        "",
        "Die lassen sich gewiß nicht bestechen.",
    }};
    t[text11::WIRE_BOARD] = {{
        "In der Westwand der Halle sitzt ein",
        "Kasten mit fünf bunten Drähten.",
        "",
        "So lenkten wohl die Meister ihre",
        "Golems. Liegen die Drähte richtig, so",
        "öffnet sich wohl die Wand.",
    }};
    t[text11::CIRCLE] = {{
        "In den Boden ist ein Kreis aus Runen",
        "gehauen. Er leuchtet schwach, und die",
        "Luft über ihm flimmert wie über einem",
        "Feuer.",
    }};
    return t;
}

}  // namespace dungeon
