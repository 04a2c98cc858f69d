// The record numbers of the messages the first levels' events show: one home shared by
// the level sources that name them and the texts that fill them. Level n's messages
// live in "R" n ".MES"; R4.MES keeps the traps' remarks at 33..38 behind level 4's.
#pragma once

#include <vector>

#include "message_file.h"

namespace dungeon {

namespace text4 {
constexpr int FILE = 4;
enum : int { DWARF_GREETING, DWARF_TALK, DWARF_OFFER, DWARF_LOCK_HINT, TURNING_WARNING, LOCK_DRAWING, COUNT };
}  // namespace text4

namespace text5 {
constexpr int FILE = 5;
enum : int {
    OPENING,  // two pages of the scroll
    HERMIT,
    HERMIT_2,
    HERMIT_3,
    CHEST_INSCRIPTION,
    CHAIN_QUESTION,
    DOOR_HINT,
    PASSAGE_OPENED,
    RIDDLE,
    COUNT
};
}  // namespace text5

namespace text6 {
constexpr int FILE = 6;
enum : int { TEMPLE, RUNE_WALL, PIT_TABLET, ALTAR, COUNT };
}  // namespace text6

// Each level's records in order, their lines in UTF-8.
std::vector<Message> level4Texts();
std::vector<Message> level5Texts();
std::vector<Message> level6Texts();

}  // namespace dungeon
