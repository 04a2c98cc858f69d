// Level 12's messages: the arrival in the knights' hall, the knights' tomb with the order
// of the armoury's lock, the niche behind the false wall, the armourer's drawing above the
// chests and the warning before the corridor of the bolt.
#include "level_texts.h"

namespace dungeon {

std::vector<Message> level12Texts() {
    std::vector<Message> t(text12::COUNT);
    t[text12::ARRIVAL] = {{
        "Die Treppe endet in einem hohen Gang. Auf",
        "den Steinen liegt der Staub der Jahrhunderte,",
        "und doch hallen von fern schwere Schritte.",
        "",
        "Die Ritter der alten Könige halten noch",
        "immer Wacht.",
    }};
    t[text12::TOMB] = {{
        "Auf dem Grabmal der drei Ritter steht:",
        "",
        "Voran ritt der Hauptmann in der Mitte,",
        "ihm folgte der Bannerträger zur Rechten,",
        "zuletzt kam der Knappe zur Linken.",
        "So öffnet sich, was sie einst bewachten.",
    }};
    t[text12::HIDDEN_NICHE] = {{
        "Die Wand war nur ein Trugbild! Dahinter",
        "liegt eine enge Kammer, in der ein Ritter",
        "einst seine Rüstung ablegte.",
    }};
    t[text12::ARMOURER_DRAWING] = {{
        "Über den Waffengestellen hat der Meister",
        "der Rüstkammer in den Stein geritzt:",
        "",
        "Im Norden ruht, was die Tür aufschließt.",
        "Im Süden wartet, was den Dieb erschlägt.",
    }};
    t[text12::BOLT_WARNING] = {{
        "Eine Tafel an der Wand mahnt:",
        "",
        "Hier prüften die Ritter ihre Knappen.",
        "Wer zögert, den trifft das Eis.",
    }};
    return t;
}

}  // namespace dungeon
