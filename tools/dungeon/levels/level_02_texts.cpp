// Level 2's messages: Sigrun's call from her cage and her bargain (with the cult's
// watchword), the tablet at the bridge, the ban felt at its head and the crypt of the wraiths.
#include "level_texts.h"

namespace dungeon {

// Fills the level's texts by their text2 indices, which must all lie below COUNT. Sigrun's words
// form two separate chains, the call at G and the trade at t, each entered at its first page and
// ended by a page without the continuation flag.
std::vector<Message> level2Texts() {
    std::vector<Message> t(text2::COUNT);
    t[text2::SIGRUN_CALLS] = {{
                                  "Wer kommt da? Menschen, lebende Menschen!",
                                  "Ich bin Sigrun, Zauberin aus dem Westen.",
                                  "Die Schatten halten mich hier gefangen, weil",
                                  "ich ihre Brücke mit einem Bann belegte - und",
                                  "sie den ihren über meinen legten.",
                              },
                              true};
    // The directions follow the map as seen from G at 472: the crypt with the amulet at 669 lies
    // to the south, and the cage at t, 292, to the north. This page ends the call, so its flag
    // stays unset.
    t[text2::SIGRUN_CALLS_2] = {{
        "Die Gespenster raubten mir mein Amulett und",
        "trugen es in ihre Gruft im Süden. Ohne es",
        "bin ich machtlos. Bringt es mir an mein",
        "Gitter im Norden, und ich breche den Bann!",
    }};
    // The trade event at t names this page alone; the offer and the watchword follow through the
    // flags. The same event asks for the amulet's icon and turns the barrier B into floor, which
    // is the lifted ban promised here.
    t[text2::SIGRUN_TALK] = {{
                                 "Habt ihr mein Amulett gefunden? Mit ihm",
                                 "löse ich den Bann der Schatten von der",
                                 "Brücke, und ihr könnt den Abgrund queren.",
                             },
                             true};
    t[text2::SIGRUN_OFFER] = {{
                                  "Gebt mir das Amulett, und geht mit meinem",
                                  "Segen. Ich folge euch, sobald ich kann.",
                              },
                              true};
    // The name has to match the word coded into the riddle at level 1's mask, letter for letter,
    // or the player is told an answer that the mask refuses.
    t[text2::SIGRUN_WATCHWORD] = {{
        "Und zum Dank hört dies: Drunten hausen die",
        "Diener des Schattenkultes. Ihr Tor öffnet nur,",
        "wer den Namen ihres Herrn nennt: MORGRATH.",
        "Er ist es, der die Krone der Tiefe hütet.",
        "",
        "(Mit der rechten Maustaste geht ihr weiter.)",
    }};
    // The fall is real: the chasm's cells, rows 11 to 16 and columns 7 to 20, lie over open floor
    // in the same rows and columns of level 1, around its bone field.
    t[text2::BRIDGE_TABLET] = {{
        "In die Tafel am Abgrund ist gemeißelt:",
        "",
        "Diese Brücke schlugen die Zwerge",
        "in den Tagen der Könige von Eldmoor.",
        "Schmal ist sie wie ein Haar, und tief",
        "ist der Fall. Wer hinabstürzt, den",
        "empfängt das Feld der Knochen.",
        "",
        "Geht langsam. Seht nicht hinab.",
    }};
    t[text2::BRIDGE_BAN] = {{
        "Im Westen spannt sich die schmale Brücke über",
        "den Abgrund. Doch auf ihr liegt ein eisiger",
        "Hauch: der Bann der Schatten. Kein Schritt",
        "führt hinüber, solange ihn niemand bricht.",
    }};
    t[text2::CRYPT] = {{
        "Die Gruft der Gespenster ist leer und kalt.",
        "Ein fahles Licht zieht an den Wänden entlang,",
        "und es riecht nach Moder und altem Tod.",
        "",
        "Was die Gespenster rauben, tragen sie hierher.",
    }};
    return t;
}

}  // namespace dungeon
