// Level 1's messages: the field of bones below the chasm, the stone mask that asks for
// the cult's watchword, the high priest's book and the warning before the black altar.
#include "level_texts.h"

namespace dungeon {

std::vector<Message> level1Texts() {
    std::vector<Message> t(text1::COUNT);
    t[text1::BONE_FIELD] = {{
        "Vor euch liegt ein weites Feld aus Knochen.",
        "Hoch oben, kaum zu erahnen, spannt sich die",
        "Brücke über den Abgrund. Alle, die von ihr",
        "stürzten, liegen hier.",
        "",
        "Aus dem Osten dringt dumpfer Gesang.",
    }};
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
                                 "Priesters. Alwine liest mit Abscheu vor:",
                                 "",
                                 "Der Meister ruht in der untersten Halle,",
                                 "vor der Krone, die er der Tiefe raubte.",
                                 "Nur der Knochenschlüssel öffnet sein Tor.",
                             },
                             true};
    t[text1::PRIEST_BOOK_2] = {{
        "Ihn verwahre ich in meiner Truhe. Wer zum",
        "Meister will, trete vor den schwarzen Altar:",
        "der Wirbel der Schatten trägt ihn hinab in",
        "die untere Halle, zur Treppe in die Tiefe.",
    }};
    t[text1::ALTAR_WARNING] = {{
        "Vor euch erhebt sich ein Altar aus schwarzem",
        "Stein. Die Luft um ihn wirbelt und flüstert.",
        "",
        "Grimbart brummt: Wenn das Buch nicht lügt,",
        "trägt uns dieser Wirbel weiter. Also los!",
    }};
    return t;
}

}  // namespace dungeon
