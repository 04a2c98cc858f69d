// Level 13's messages: a king's statue, the herald's words before Aldric's empty throne,
// the usurper's throne, the question of the empty throne, the first king's riddle and
// the steep way to the stairs up.
#include "level_texts.h"

namespace dungeon {

// Builds the message table for level 13, one entry per text13 constant, and returns it by value.
// The event table in level13() refers to these entries by the same constants, so a text takes
// effect through its index and not through its place in this function. The vector is sized to
// COUNT first, because indexing does not grow it.
std::vector<Message> level13Texts() {
    std::vector<Message> t(text13::COUNT);
    t[text13::STATUE] = {{
        "Ein steinerner König blickt auf euch herab.",
        "In den Sockel ist gemeißelt:",
        "",
        "ODO DER ERBAUER, ERSTER DER KÖNIGE.",
        "Er schuf die Hallen im Herzen des Berges.",
    }};
    // The count must match the map: thrones U, N, Q, N and n stand in columns 7, 10, 13, 16 and
    // 19, so Q is the middle one.
    t[text13::HERALD] = {{
        "Fünf Throne stehen an der Wand der Halle,",
        "vier aus Stein, der mittlere aus Gold.",
        "Leer ist er - der Thron König Aldrics, des",
        "letzten der Könige.",
        "",
        "Es ist, als warte er noch auf ihn.",
    }};
    // The last line hints at the hidden pit H, one cell south of this throne.
    t[text13::USURPER] = {{
        "Die Lehne dieses Throns ist zerschlagen,",
        "der Name darauf ausgemeißelt. Nur ein Wort",
        "ist geblieben: VERRÄTER.",
        "",
        "Wer sich hierher wagt, dem bricht der Boden.",
    }};
    t[text13::THRONE_QUESTION] = {{
                                      "Der goldene Thron schimmert im Licht. Auf",
                                      "der Lehne steht: Nur wer für den König",
                                      "kämpft, darf den Thron berühren.",
                                      "",
                                      "Wollt ihr die Hand auf den Thron legen?",
                                  },
                                  false,
                                  true};
    // The wording must keep leading to KRONE, the answer level13() encodes for this riddle.
    t[text13::RIDDLE] = {{
        "Das steinerne Antlitz",
        "König Odos öffnet den",
        "Mund und spricht:",
        "",
        "Aus Gold bin ich gemacht,",
        "ich ruhe auf dem Haupt.",
        "Wer mich trägt, befiehlt,",
        "wer mich verliert, weint.",
        "Eine von uns liegt tief",
        "unten bei den Schatten.",
        "",
        "Was bin ich?",
    }};
    // Shown at 182, on the way north from the face to the stairs; the old paper hints at level
    // 14's library.
    t[text13::STAIR_WAY] = {{
        "Hinter dem Antlitz führt ein schmaler Gang",
        "nach Norden. Von oben weht kalte Luft",
        "herab, und sie riecht nach altem Papier.",
    }};
    return t;
}

}  // namespace dungeon
