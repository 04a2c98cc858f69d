// Level 14's messages: King Aldric's ghost at the library's door and his plea, the lich's
// journal (the archive's seal, the skull key, the lectern), the archive and the warning
// before the cursed shelf.
#include "level_texts.h"

namespace dungeon {

std::vector<Message> level14Texts() {
    std::vector<Message> t(text14::COUNT);
    t[text14::GHOST] = {{
                            "Eine bleiche Gestalt mit einem schmalen",
                            "Reif auf dem Haupt tritt aus der Wand.",
                            "",
                            "Fürchtet euch nicht. Ich bin Aldric, der",
                            "letzte König dieser Hallen. Seit der Drache",
                            "kam, findet mein Geist keine Ruhe.",
                        },
                        true};
    t[text14::GHOST_2] = {{
        "Die Liche haben das Amulett meiner Königin",
        "in ihrem Archiv versiegelt. Bringt es mir",
        "hinauf auf den Gipfel, wo der Drache auf",
        "unserem Hort schläft. Erschlagt ihn, und",
        "ich will euch lohnen, wie ein König lohnt.",
    }};
    // One record, at most 402 bytes: the scroll has no continuation.
    t[text14::JOURNAL] = {{
        "Aus dem Tagebuch des Bibliothekars:",
        "",
        "Das Amulett der Königin ruht im Archiv.",
        "Die Drähte der Tafel im Osten hüten das",
        "Siegel; nur wer sie recht verbindet,",
        "tritt ein.",
        "Den Schädelschlüssel der Gruft birgt die",
        "Schatzkammer hinter dem goldenen Thron.",
        "",
        "Am Lesepult schreibt die tote Tinte aus",
        "jedem alten Buch einen Spruch.",
    }};
    t[text14::ARCHIVE] = {{
        "Das Siegel ist gebrochen. Staub wirbelt auf,",
        "als ihr das Archiv der Liche betretet.",
        "",
        "Im Dunkeln glimmt ein Kreis auf dem Boden.",
    }};
    t[text14::CURSE_WARNING] = {{
        "Auf einem Regal steht mit roter Tinte:",
        "",
        "Wer das Grab der Bücher stört,",
        "den trifft der Fluch der Toten.",
    }};
    return t;
}

}  // namespace dungeon
