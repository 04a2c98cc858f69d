// Level 8's messages: the flooded cellars, the shaft before the treasure room and Hagen
// the merchant, lost in the dark, who gives his copper key for a lantern.
#include "level_texts.h"

namespace dungeon {

// Fills the table that the events and the trade of level8() index through text8. The texts double
// as directions, so they depend on the map: moving a door, switch or pit in level8() can make them
// wrong without any build error.
std::vector<Message> level8Texts() {
    std::vector<Message> t(text8::COUNT);
    t[text8::CELLARS] = {{
        "Die Wände der Gewölbe glänzen vor Nässe,",
        "und von der Decke tropft es ohne",
        "Unterlaß, und irgendwo gluckst und",
        "schmatzt etwas im Dunkel.",
        "",
        "Paßt auf, wohin ihr tretet.",
    }};
    // Fires on 552, three rows north of the pit at 672. The switch it mentions is at 643, beside
    // 642, the last cell before the pit.
    t[text8::SHAFT] = {{
        "Vor euch stürzt das Wasser gurgelnd in",
        "einen tiefen Schacht. Dahinter glänzt",
        "etwas im Dunkel.",
        "",
        "Neben dem Schacht sitzt ein kleiner",
        "Schalter in der Wand.",
    }};
    t[text8::HAGEN_GREETING] = {{
        "Licht? Nein ... doch nur eure Schritte.",
        "Ihr seid keine Orks, dem Himmel sei Dank!",
        "Ich bin Hagen, Händler aus Eldmoor. Seit",
        "Tagen irre ich hier im Dunkel umher.",
        "Kommt zu mir in die Ecke, ich habe etwas",
        "für euch.",
    }};
    // The one text here with its middle flag set. The trade event names this index alone, while
    // HAGEN_OFFER, which carries on his speech, is named by no event in level8().
    t[text8::HAGEN_TALK] = {{
                                "Im Osten der Zisterne ist eine Tür aus",
                                "Kupfer, dahinter die Treppe nach oben.",
                                "Den Schlüssel nahm ich einem toten",
                                "Wächter ab. Was nützt er mir, wenn ich",
                                "die Hand vor Augen nicht sehe?",
                            },
                            true};
    t[text8::HAGEN_OFFER] = {{
        "Bringt mir eine Laterne, und der",
        "Kupferschlüssel gehört euch. Ein Handel",
        "unter Ehrenleuten, nicht wahr?",
        "",
        "(Mit der rechten Maustaste geht ihr weiter.)",
    }};
    return t;
}

}  // namespace dungeon
