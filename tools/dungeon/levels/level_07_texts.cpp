// Level 7's messages: the guard halls' welcome, the hint at the carved map and the last
// pages of the captain's journal, which tell of the shut wall and of Hagen above.
#include "level_texts.h"

namespace dungeon {

// Builds the message table that level7() draws on: its events carry FILE and a text7 index, so
// each text is stored under its own constant and the order of the assignments doesn't matter. The
// vector is sized to text7::COUNT first because operator[] does not grow it; an index at or past
// COUNT would write out of bounds.
std::vector<Message> level7Texts() {
    std::vector<Message> t(text7::COUNT);
    t[text7::HALLS] = {{
        "Die Stufen führen aus dem Tempel empor in",
        "verfallene Hallen. Rostige Waffen liegen",
        "umher, von den Wänden hängen zerrissene",
        "Banner mit der Krone der alten Könige.",
        "",
        "Es riecht nach Orks. Und nach Schlimmerem.",
    }};
    // Tied to the map: the hint fires on cell 339 and the carving is on 309, one row of 30 cells
    // north, so the words "Nordwand" hold only while the two stay in line.
    t[text7::MAP_HINT] = {{
        "In die Nordwand der Halle ist etwas",
        "gemeißelt. Ihr wischt den Staub fort:",
        "eine alte Karte der Hallen, von den",
        "Wächtern für die Wächter in den Stein",
        "geschlagen.",
    }};
    t[text7::JOURNAL] = {{
        "Aus dem Tagebuch des Hauptmanns:",
        "",
        "Der König ist tot. Aus den Kellern",
        "droben kommen Orks und Trolle. Den Gang",
        "zur Treppe ließ ich vermauern; der",
        "Schalter in meiner Stube öffnet ihn.",
        "Gestern zog ein Händler, Hagen, hinauf.",
        "Er bat um meine Laterne. Ich schlug es",
        "ihm ab. Möge der Berg mir vergeben.",
    }};
    // The last flag is true on the two circle texts, which end in a yes-or-no question and are
    // used by events whose first parameter is 6. The destination, 10 here, is in the event, not in
    // the text.
    t[text7::HALL_CIRCLE] = {{
                                 "In den Boden der Halle ist ein Kreis aus",
                                 "Runen eingelassen. Ein schwaches Licht",
                                 "pulsiert darin, als atme der Stein.",
                                 "",
                                 "Wollt ihr in den Kreis treten?",
                             },
                             false,
                             true};
    t[text7::ROOM_CIRCLE] = {{
                                 "Auch in der Stube des Hauptmanns glimmt",
                                 "ein Kreis aus Runen. Ihr spürt einen",
                                 "kalten Luftzug, der von oben kommt -",
                                 "von den Treppen in die Keller.",
                                 "",
                                 "Wollt ihr in den Kreis treten?",
                             },
                             false,
                             true};
    return t;
}

}  // namespace dungeon
