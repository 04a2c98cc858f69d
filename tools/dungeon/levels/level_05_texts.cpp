// Level 5's messages: the opening after the gate fell shut, the hermit Ansgar, the chests'
// warning, the chain, the door and the stone face's riddle.
#include "level_texts.h"

namespace dungeon {

// Assigns the level's texts by their text5 constants, which level5() passes to its message and
// riddle events. A record is the lines, then a flag that another record follows, then a flag that
// asks a question; flags left out take their defaults. The hermit's speech runs through HERMIT,
// HERMIT_2 and HERMIT_3, though his event names only the first.
std::vector<Message> level5Texts() {
    // A constant that gets no assignment below keeps a default Message, and nothing here reports
    // it.
    std::vector<Message> t(text5::COUNT);
    // One record, at most 402 bytes: the scroll has no continuation.
    t[text5::OPENING] = {{
        "Dumpf fiel das alte Tor hinter euch ins",
        "Schloß. Von dieser Seite öffnet es kein",
        "Riegel - der einzige Weg führt hinab in",
        "die Tiefen des Berges Qor.",
        "",
        "Fünf Stockwerke tiefer, in der untersten",
        "Halle, ruht die Krone der Tiefe. Solange",
        "die Schatten sie hüten, findet Eldmoor",
        "keinen Frieden.",
        "Ihr zieht die Waffen, entzündet ein Licht",
        "und späht in die Finsternis voraus.",
        "",
        "Viel Glück, ihr Tapferen!",
    }};
    t[text5::HERMIT] = {{
                            "Halt, Fremde! Fürchtet euch nicht. Ich bin",
                            "Ansgar, ein alter Mann, den die Schatten",
                            "einst aus Eldmoor vertrieben haben.",
                            "",
                            "Ihr sucht die Krone der Tiefe? Dann hört mir",
                            "gut zu, denn ich sage es nur ein einziges Mal.",
                        },
                        true};
    // Needs its own true, since the altar and the key to the temple door come in HERMIT_3.
    t[text5::HERMIT_2] = {{
                              "Der Weg hinab führt durch die Stollen des",
                              "Zwerges Borin. Niemand kommt durch sein Tor,",
                              "der ihm nicht bringt, was er begehrt: einen",
                              "Runenstein, wie ihn die Alten schufen.",
                          },
                          true};
    t[text5::HERMIT_3] = {{
        "Oben im Tempel steht ein Altar. Wer einen",
        "schlichten Stein vor ihn hält, dem verleiht",
        "er die Kraft der Runen. Den Schlüssel zur",
        "Tempeltür findet ihr in einer der Truhen im",
        "Westen - doch greift nicht zur falschen!",
    }};
    // Left and right hold for a party facing north: chest c with the iron key is in column 2,
    // trapped chest t in column 4. Swapping the marks on the map would turn the warning round.
    t[text5::CHEST_INSCRIPTION] = {{
        "In den Stein über den Truhen ist gemeißelt:",
        "",
        "Zur Linken liegt, was dem Klugen hilft.",
        "Zur Rechten liegt, was den Gierigen straft.",
    }};
    // The flags are positional, so the false must be written out to reach the one that makes this
    // a question.
    t[text5::CHAIN_QUESTION] = {{
                                    "Aus einem Loch in der Wand hängt eine rostige",
                                    "Kette. Sie scheint zu einem uralten Räderwerk",
                                    "tief im Fels zu gehören.",
                                    "",
                                    "Wollt ihr daran ziehen?",
                                },
                                false,
                                true};
    // Left is meant for a party walking east: the keyhole k is in the north wall at 101,
    // diagonally before the door L at 132.
    t[text5::DOOR_HINT] = {{
        "Eine eisenbeschlagene Eichentür versperrt den",
        "Gang. Sie ist fest verschlossen.",
        "",
        "Links davon entdeckt ihr im Stein der Wand",
        "ein kleines, rostiges Schlüsselloch.",
    }};
    // Shown at z, cell 398, just south of 368, the cell that the chain turns to floor.
    t[text5::PASSAGE_OPENED] = {{
        "Wo eben noch massiver Fels war, klafft nun",
        "ein Durchgang. Die Kette hat das alte",
        "Räderwerk in Gang gesetzt.",
        "",
        "Kalte Luft weht euch aus dem Süden entgegen.",
    }};
    // The answer in level5() is the German word SCHATTEN; change the riddle and the answer
    // together.
    t[text5::RIDDLE] = {{
        "Ein steinernes Gesicht",
        "versperrt den Gang. Knirschend",
        "öffnet es den Mund:",
        "",
        "Ich gehe mit dir, wohin",
        "du auch gehst. Im Licht bin",
        "ich bei dir, im Dunkel",
        "verlasse ich dich. Am Mittag",
        "bin ich klein, am Abend lang.",
        "",
        "Wer bin ich?",
    }};
    return t;
}

}  // namespace dungeon
