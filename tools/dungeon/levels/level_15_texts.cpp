// Level 15's messages: the ledge below the peak, the gate of the lair, King Aldric's
// words once the dragon is slain, his trade of the rune blade for the queen's amulet and
// the epitaph on his throne.
#include "level_texts.h"

namespace dungeon {

// Builds the message table of level 15: a vector of COUNT records, each filled through its named
// slot, so the order of the assignments does not matter and a slot left out stays
// default-constructed. The level's events refer to the records by the same names. Where a speech
// runs over several records, the event names just the first, and the true flag on every record but
// the last marks that the text goes on.
std::vector<Message> level15Texts() {
    std::vector<Message> t(text15::COUNT);
    t[text15::LEDGE] = {{
        "Heiße Luft schlägt euch entgegen, und der",
        "Fels ist schwarz verbrannt. Irgendwo vor",
        "euch atmet etwas Gewaltiges im Schlaf.",
    }};
    t[text15::GATE] = {{
        "Vor euch liegt das Tor zum Hort des Drachen.",
        "Knochen bedecken den Boden, Knochen von",
        "Rittern, Zauberern und Königen.",
        "",
        "Wer hier fällt, den besingt in Eldmoor",
        "niemand mehr.",
    }};
    // The event on K names GHOST alone; GHOST_2 and GHOST_3 belong to the same speech and are tied
    // to it by the flag.
    t[text15::GHOST] = {{
                            "Der Drache ist tot! Der Geist König Aldrics",
                            "steht vor euch, heller als je zuvor.",
                            "",
                            "Hört mich an, ihr Tapferen. Vor langer Zeit",
                            "stieg ich mit der Krone der Tiefe hinab, um",
                            "die Schatten im Berg zu bannen.",
                        },
                        true};
    t[text15::GHOST_2] = {{
                              "Doch die Schatten waren stärker. Sie",
                              "nahmen mir die Krone, und während ich in",
                              "der Tiefe kämpfte, kam der Drache über",
                              "meine Hallen und erschlug meinen Hof.",
                          },
                          true};
    // No flag, as the speech ends here. The call to come closer sends the party from K (164) to
    // the trade on T (104), two rows of 30 cells further north.
    t[text15::GHOST_3] = {{
        "Holt die Krone aus der untersten Halle",
        "und bringt sie heim nach Eldmoor. Dann erst",
        "finden die Schatten, und finde ich, Ruhe.",
        "",
        "Tretet näher, wenn ihr das Amulett meiner",
        "Königin gefunden habt.",
    }};
    t[text15::TRADE] = {{
                            "Der König blickt euch lange an.",
                            "",
                            "Das Amulett meiner Königin... Sie trug es,",
                            "als sie mir zum letzten Mal Lebewohl sagte.",
                        },
                        true};
    // The blade promised here is item 151, named in the trade event, so text and event must change
    // together.
    t[text15::TRADE_2] = {{
        "Gebt es mir, und nehmt dafür die Runenklinge",
        "der Könige. Keine Klinge im Berg schneidet",
        "tiefer in die Schatten.",
        "",
        "(Mit der rechten Maustaste geht ihr weiter.)",
    }};
    t[text15::EPITAPH] = {{
        "In die Lehne des Throns ist gemeißelt:",
        "",
        "ALDRIC, LETZTER DER KÖNIGE VON ELDMOOR.",
        "Er ging hinab, damit sein Volk im Licht",
        "leben konnte.",
    }};
    return t;
}

}  // namespace dungeon
