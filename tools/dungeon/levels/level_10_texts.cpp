// Level 10's messages: the armouries, the statue of the smith, his notes with the order
// of the lock and a shield of the kings.
#include "level_texts.h"

namespace dungeon {

std::vector<Message> level10Texts() {
    std::vector<Message> t(text10::COUNT);
    t[text10::ARMOURIES] = {{
        "Der Klang von Eisen auf Eisen hallt",
        "durch die Gänge. In den Waffenkammern",
        "der Könige hausen Orks, und sie haben",
        "die Essen wieder angefacht.",
        "",
        "Was sie dort schmieden, nehmt ihr euch.",
    }};
    t[text10::STATUE_TEXT] = {{
        "Das Standbild eines Schmiedes mit",
        "erhobenem Hammer. In den Sockel ist",
        "gehauen:",
        "",
        "GUNDRAM, SCHMIED DER KÖNIGE. KEIN",
        "SCHLOß WIDERSTAND SEINER HAND.",
    }};
    t[text10::SMITH_NOTES] = {{
        "An der Wand hängt eine rußige Tafel. Mit",
        "Kreide hat jemand darauf gekritzelt:",
        "",
        "Das Schloß am Ende des Ganges: erst",
        "links, dann rechts, zuletzt die Mitte.",
        "Vergiß es nicht wieder, du Tölpel!",
    }};
    t[text10::KINGS_SHIELD] = {{
        "Ein großer Schild mit dem Wappen der",
        "Könige hängt an der Wand: eine goldene",
        "Krone über dem Berg Qor. Die Orks haben",
        "ihn mit Pfeilen gespickt.",
    }};
    return t;
}

}  // namespace dungeon
