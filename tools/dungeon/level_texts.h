// The record numbers of the messages the levels' events show: one home shared by the
// level sources that name them and the texts that fill them. Level n's messages live in
// "R" n ".MES" (none written for a level without texts); R4.MES keeps the traps'
// remarks at 33..38 behind level 4's.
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

// Levels 0 .. 3: the deep halls.
namespace text0 {
constexpr int FILE = 0;
enum : int {
    WELCOME,
    MORGRATH,  // three records
    MORGRATH_2,
    MORGRATH_3,
    WELL_QUESTION,
    COUNT
};
}  // namespace text0

namespace text1 {
constexpr int FILE = 1;
enum : int { BONE_FIELD, MASK_RIDDLE, PRIEST_BOOK, PRIEST_BOOK_2, ALTAR_WARNING, COUNT };
}  // namespace text1

namespace text2 {
constexpr int FILE = 2;
enum : int {
    SIGRUN_CALLS,  // two records
    SIGRUN_CALLS_2,
    SIGRUN_TALK,  // three records: the wish, the offer, the watchword
    SIGRUN_OFFER,
    SIGRUN_WATCHWORD,
    BRIDGE_TABLET,
    CRYPT,
    BRIDGE_BAN,
    COUNT
};
}  // namespace text2

namespace text3 {
constexpr int FILE = 3;
enum : int { WELCOME, LETTER, LETTER_2, RIDDLE, COUNT };
}  // namespace text3


// Levels 7 .. 11: the lower of the upper halls.

namespace text7 {
constexpr int FILE = 7;
enum : int { HALLS, MAP_HINT, JOURNAL, HALL_CIRCLE, ROOM_CIRCLE, COUNT };
}  // namespace text7

namespace text8 {
constexpr int FILE = 8;
enum : int { CELLARS, SHAFT, HAGEN_GREETING, HAGEN_TALK, HAGEN_OFFER, COUNT };
}  // namespace text8

namespace text9 {
constexpr int FILE = 9;
enum : int { CRYPTS, ODO, HADMAR, ALDRIC, RIDDLE, ROYAL_CRYPT, SLAB, COUNT };
}  // namespace text9

namespace text10 {
constexpr int FILE = 10;
enum : int { ARMOURIES, STATUE_TEXT, SMITH_NOTES, KINGS_SHIELD, COUNT };
}  // namespace text10

namespace text11 {
constexpr int FILE = 11;
enum : int { GOLEM_HALLS, WIRE_BOARD, CIRCLE, COUNT };
}  // namespace text11


// Levels 12 .. 15: the upper halls up to the peak.
namespace text12 {
constexpr int FILE = 12;
enum : int { ARRIVAL, TOMB, HIDDEN_NICHE, ARMOURER_DRAWING, BOLT_WARNING, COUNT };
}  // namespace text12

namespace text13 {
constexpr int FILE = 13;
enum : int { STATUE, HERALD, USURPER, THRONE_QUESTION, RIDDLE, STAIR_WAY, COUNT };
}  // namespace text13

namespace text14 {
constexpr int FILE = 14;
enum : int { GHOST, GHOST_2, JOURNAL, ARCHIVE, CURSE_WARNING, COUNT };
}  // namespace text14

namespace text15 {
constexpr int FILE = 15;
enum : int { LEDGE, GATE, GHOST, GHOST_2, GHOST_3, TRADE, TRADE_2, EPITAPH, COUNT };
}  // namespace text15


// Each level's records in order, their lines in UTF-8; levels/level_NN_texts.cpp.
std::vector<Message> level0Texts();
std::vector<Message> level1Texts();
std::vector<Message> level2Texts();
std::vector<Message> level3Texts();
std::vector<Message> level4Texts();
std::vector<Message> level5Texts();
std::vector<Message> level6Texts();
std::vector<Message> level7Texts();
std::vector<Message> level8Texts();
std::vector<Message> level9Texts();
std::vector<Message> level10Texts();
std::vector<Message> level11Texts();
std::vector<Message> level12Texts();
std::vector<Message> level13Texts();
std::vector<Message> level14Texts();
std::vector<Message> level15Texts();

}  // namespace dungeon
