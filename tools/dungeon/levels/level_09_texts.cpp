// Level 9's messages: the crypts, the tapestries of the kings down to Aldric, the mask's
// riddle, the royal crypt and the slab of the arms master's tomb.
#include "level_texts.h"

namespace dungeon {

// Fills the table that the events of level9() index through text9. Two entries need more than
// display: the riddle's answer is kept in the event, not here, and the slab text asks a question
// whose yes changes the map.
std::vector<Message> level9Texts() {
    std::vector<Message> t(text9::COUNT);
    t[text9::CRYPTS] = {{
        "Totenstille umfängt euch. Die Luft ist",
        "trocken und riecht nach Staub und altem",
        "Weihrauch. Dies sind die Grüfte der",
        "Könige von Eldmoor.",
        "",
        "Doch die Toten hier schlafen nicht.",
    }};
    t[text9::ODO] = {{
        "Ein verblichener Wandteppich: ein König",
        "mit Hammer und Meißel, der die ersten",
        "Hallen in den Berg schlägt.",
        "",
        "Darunter ist eingewebt: ODO DER",
        "ERBAUER.",
    }};
    t[text9::HADMAR] = {{
        "Ein König in silberner Rüstung treibt",
        "ein Heer von Orks aus den Hallen, die",
        "Krone der Tiefe leuchtet auf seinem",
        "Haupt.",
        "",
        "Darunter: HADMAR DER KÜHNE.",
    }};
    // "Der dritte" counts from west to east: the tapestries are at 285, 288 and 291, so swapping
    // the marks 1, 2 and 3 on the map would break the wording.
    t[text9::ALDRIC] = {{
        "Der dritte Teppich ist halb verbrannt.",
        "Ein bleicher König mit schmalem Reif",
        "trägt die leuchtende Krone hinab in die",
        "Finsternis. Über ihm nur Schatten.",
        "",
        "Darunter: ALDRIC, DER LETZTE KÖNIG.",
    }};
    // The solution is set in level9() as riddleAnswerCode("STILLE"), so a reworded riddle must
    // still lead to that word. These lines stay within 26 characters, narrower than the other
    // texts.
    t[text9::RIDDLE] = {{
        "Eine steinerne Maske",
        "wacht über die Gruft. Ihre",
        "Lippen bewegen sich:",
        "",
        "Hier schlafen die Könige.",
        "Wer mich beim Namen ruft,",
        "der zerbricht mich. Wer",
        "mich hält, ehrt die Toten.",
        "",
        "Wie heiße ich?",
    }};
    t[text9::ROYAL_CRYPT] = {{
        "Die Gruft der Könige. Von ihren Särgen",
        "ist nur Staub geblieben; allein der",
        "große Sarkophag im Westen hat die Zeit",
        "überdauert.",
        "",
        "Sein Deckel ist ein Stück verrutscht.",
    }};
    // The last flag goes with the closing question, as on the rune circles of level 7, but here
    // the event gives 0 in the place of their destination and names the slab's own cell, 800, to
    // be cleared.
    t[text9::SLAB] = {{
                          "Eine schwere Grabplatte verschließt",
                          "eine Nische. In den Stein ist gehauen:",
                          "HIER RUHT REINHOLD, WAFFENMEISTER",
                          "DER KÖNIGE. STÖRE NICHT SEINEN SCHLAF.",
                          "",
                          "Wollt ihr die Platte beiseite schieben?",
                      },
                      false,
                      true};
    return t;
}

}  // namespace dungeon
