// Level 4's messages: the dwarf Borin's greeting and his bargain (with the order of the
// lock's buttons), the warning before the turning floor and the drawing by the lock.
#include "level_texts.h"

namespace dungeon {

// Puts each text into the slot of its text4 constant, the number level4() hands to its events.
// Borin's bargain is split over three slots joined by a flag, while the trade event at t names
// DWARF_TALK alone.
std::vector<Message> level4Texts() {
    std::vector<Message> t(text4::COUNT);
    // The niche is cell t, two cells west of g and one north.
    t[text4::DWARF_GREETING] = {{
        "He, ihr da! Bleibt stehen! Ich bin Borin,",
        "Sohn des Barin, und diese Stollen sind mein.",
        "Wer hinab in die Tiefe will, muß durch mein",
        "Tor. Kommt zu mir in die Nische, wenn ihr",
        "etwas zu handeln habt.",
    }};
    t[text4::DWARF_TALK] = {{
                                "Durch mein Tor wollt ihr? Hoho! Das kostet",
                                "euch etwas. Seit vielen Jahren suche ich",
                                "einen echten Runenstein, geweiht auf dem",
                                "Altar des alten Tempels droben.",
                            },
                            true};
    t[text4::DWARF_OFFER] = {{
                                 "Bringt mir einen, und der Messingschlüssel",
                                 "zu meinem Tor gehört euch.",
                             },
                             true};
    // Leaves out the flag, which ends the bargain. The order right, left, middle must agree with
    // the 2, 3, 1 that level4() gives the lock puzzle.
    t[text4::DWARF_LOCK_HINT] = {{
        "Und weil ihr mir gefallt, noch ein Rat: Das",
        "Schloß in der Halle drunten öffnet nur, wer",
        "erst rechts, dann links und zuletzt in der",
        "Mitte drückt. Nun zeigt her, was ihr habt!",
        "",
        "(Mit der rechten Maustaste geht ihr weiter.)",
    }};
    t[text4::TURNING_WARNING] = {{
        "In den Fels ist eine Warnung geritzt:",
        "",
        "Wanderer, hüte dich! Hier narrt der Berg",
        "deine Füße, und vorn wird hinten.",
    }};
    // Read from the left, the numbers give each button's turn: left second, middle third, right
    // first, the same order Borin tells.
    t[text4::LOCK_DRAWING] = {{
        "Neben dem Schloß ist eine Zeichnung in den",
        "Fels geritzt: drei Knöpfe, und darüber die",
        "Zahlen Zwei, Drei und Eins.",
    }};
    return t;
}

}  // namespace dungeon
