// Level 0's messages: the arrival in the deepest hall, the shadow lord Morgrath's speech
// before the crown and the dark well's question.
#include "level_texts.h"

namespace dungeon {

// Starts from text0::COUNT value-initialised messages and fills them by name, so the order of the
// assignments is free, but each index must stay below COUNT since operator[] checks no bounds. The
// events in level0() pick their text by these same indices.
std::vector<Message> level0Texts() {
    std::vector<Message> t(text0::COUNT);
    t[text0::WELCOME] = {{
        "Die Luft ist schwer und still. Kein Tropfen",
        "fällt, kein Laut dringt aus dem Fels. Ihr",
        "steht in der untersten Halle, der tiefsten",
        "des Berges Qor.",
        "",
        "Irgendwo vor euch ruht die Krone der Tiefe.",
    }};
    // The event at B names just this first page. The flag behind the text is set here and on
    // MORGRATH_2 but not on MORGRATH_3: it marks a page that another follows, so a page added at
    // the end has to take over the unset flag.
    t[text0::MORGRATH] = {{
                              "Ihr Narren! Ihr wagt es, bis vor meinen",
                              "Thron zu kriechen? Ich bin Morgrath, Herr",
                              "der Schatten. Tausend Jahre lag die Krone",
                              "in meiner Hand, und tausend weitere wird",
                              "sie mir gehören.",
                          },
                          true};
    t[text0::MORGRATH_2] = {{
                                "Sigrun hat euch geschickt, nicht wahr? Auch",
                                "sie wird mir gehorchen, wie das Dorf dort",
                                "oben, wie der ganze Berg. Ihr aber...",
                                "",
                                "Ihr werdet meine Schatten nähren!",
                            },
                            true};
    t[text0::MORGRATH_3] = {{
        "Ihr hebt die Waffen, ein Zauberspruch",
        "liegt euch schon auf den Lippen.",
        "",
        "Die Schatten in der Halle erwachen!",
    }};
    // The false says that no page follows; it is written out so that the true reaches the next
    // field, which marks a question. A yes opens the wall at w, and the metal in the water is the
    // war hammer lying at n.
    t[text0::WELL_QUESTION] = {{
                                   "In die Wand ist ein Brunnen eingelassen,",
                                   "schwarz und ohne Grund. Tief unten schimmert",
                                   "etwas Metallenes im Wasser.",
                                   "",
                                   "Wollt ihr danach greifen?",
                               },
                               false,
                               true};
    return t;
}

}  // namespace dungeon
