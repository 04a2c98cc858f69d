// Level 1's messages: the field of bones below the chasm, the stone mask that asks for
// the cult's watchword, the high priest's book and the warning before the black altar.
#include "level_texts.h"

namespace dungeon {

// Fills a table of text1::COUNT messages by index and returns it by value; a slot without an
// assignment would stay an empty message. The events in level1() refer to the first page of each
// text, and a _2 page is reached through the flag on the page before it.
std::vector<Message> level1Texts() {
    std::vector<Message> t(text1::COUNT);
    t[text1::BONE_FIELD] = {{
        "Hoch oben, kaum zu erahnen, spannt sich die",
        "Brücke über den Abgrund. Hier unten fanden",
        "alle den Tod, die von ihr stürzten - doch ihre",
        "Knochen haben die Schatten fortgeschafft.",
        "",
        "Aus dem Osten dringt dumpfer Gesang.",
    }};
    // Set narrower than the other pages, at most 26 characters to a line over twelve lines. The
    // answer is not kept here: the event at R holds it as riddleAnswerCode("MORGRATH"), so a new
    // question needs a new code there and a new hint in level 2's SIGRUN_WATCHWORD.
    t[text1::MASK_RIDDLE] = {{
        "Eine Maske aus schwarzem",
        "Stein versperrt den Gang.",
        "Ihre leeren Augen glühen",
        "rot, und eine kalte Stimme",
        "fragt:",
        "",
        "Wer hier eintreten will,",
        "der nenne den Namen des",
        "Herrn der Schatten, dem",
        "dieses Haus gehört.",
        "",
        "Wie lautet sein Name?",
    }};
    t[text1::PRIEST_BOOK] = {{
                                 "Auf einem Pult liegt das Buch des Hohen",
                                 "Priesters. Mit Abscheu lest ihr darin:",
                                 "",
                                 "Der Meister ruht in der untersten Halle,",
                                 "vor der Krone, die er der Tiefe raubte.",
                                 "Nur der Knochenschlüssel öffnet sein Tor.",
                             },
                             true};
    t[text1::PRIEST_BOOK_2] = {{
        "Ihn verwahre ich in meiner Truhe. Wer zum",
        "Meister will, trete vor den Altar der Schatten:",
        "der Wirbel der Schatten trägt ihn hinab in",
        "die untere Halle, zur Treppe in die Tiefe.",
    }};
    // Left is north only for a party facing east, as it is when it comes along row 7 from 231 to Q
    // at 234. The altar A at 174 is two rows up in the same column, so moving either mark can make
    // the directions wrong.
    t[text1::ALTAR_WARNING] = {{
        "Zur Linken, im Norden, erhebt sich der Altar",
        "der Schatten. Die Luft um ihn wirbelt und",
        "flüstert.",
        "",
        "Wenn das Buch des Priesters nicht lügt,",
        "trägt uns dieser Wirbel weiter. Also los!",
    }};
    return t;
}

}  // namespace dungeon
