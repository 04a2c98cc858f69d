// Level 3's messages: the welcome to the drowned galleries, the dead adventurer's letter
// that tells of his silver key, and the stone face's riddle.
#include "level_texts.h"

namespace dungeon {

// Fills a table sized by text3::COUNT by index, so that the events in level3() can name a text by
// its constant. They pass WELCOME, LETTER and RIDDLE; LETTER_2 is named by no event and is the
// second half of the letter.
std::vector<Message> level3Texts() {
    std::vector<Message> t(text3::COUNT);
    t[text3::WELCOME] = {{
        "Die Stufen enden auf glitschigem Fels. Das",
        "Wasser ist gewichen, doch ohne Unterlaß tropft",
        "es von den Decken. Im Dunkel flattert etwas.",
        "",
        "Das müssen die ertrunkenen Galerien sein.",
        "Borin sprach von ihnen nur mit Grauen.",
    }};
    // The true after the lines says that more follows: the event at l names LETTER alone, and the
    // key is first mentioned in LETTER_2.
    t[text3::LETTER] = {{
                            "Neben dem Gerippe sind mit zitternder Hand",
                            "Worte in den Stein gekratzt:",
                            "",
                            "Ich, Wulfhard aus Eldmoor, kam bis hierher.",
                            "Die Fledermäuse haben mich gebissen, das",
                            "Fieber brennt. Ich komme nicht mehr weiter.",
                        },
                        true};
    t[text3::LETTER_2] = {{
        "Wer dies findet: Nehmt meinen Schlüssel aus",
        "Silber. Er öffnet die Tür zur Zisterne im",
        "Osten. Dahinter wacht ein Gesicht aus Stein,",
        "das nur dem weicht, der ihm selbst antwortet.",
        "",
        "Grüßt mir Eldmoor.",
    }};
    // level3() builds the expected answer with riddleAnswerCode("ECHO"), so a reworded riddle must
    // still lead to that word.
    t[text3::RIDDLE] = {{
        "Ein steinernes Gesicht,",
        "vom Wasser zerfressen,",
        "hebt die Lider und spricht:",
        "",
        "Ich wohne in Hallen und",
        "Höhlen, doch ich habe",
        "keinen Mund. Nie spreche",
        "ich als Erster, und doch",
        "gebe ich jedem Antwort -",
        "mit seinen eigenen Worten.",
        "",
        "Wer bin ich?",
    }};
    return t;
}

}  // namespace dungeon
