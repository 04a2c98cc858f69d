// The play harness's input, which the seed writer also builds: the party and the tables
// of a new game, each at its file's whole size and in this order, then the moves played
// in the frames that follow, three bytes each. Each move is played to its end, and a
// screen it opens answered, before the next comes.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "game_tables_layout.h"
#include "party_file_layout.h"

struct FuzzTableFile {
    const char* name;
    size_t bytes;
};
// The start level's event table goes with the tables: the new game reads it at once.
constexpr FuzzTableFile PLAY_TABLES[] = {
    {PARTY_FILE_NAME, PARTY_FILE_SIZE}, {"RGEG.DAT", ITEM_FILE_SIZE},   {"RMON.DAT", MONSTER_FILE_SIZE},
    {"RDUN.DAT", DUNGEON_FILE_SIZE},    {"RACT5.DUN", EVENT_FILE_SIZE},
};
constexpr size_t playTablesBytes() {
    size_t bytes = 0;
    for (const FuzzTableFile& t : PLAY_TABLES)
        bytes += t.bytes;
    return bytes;
}
constexpr size_t PLAY_MOVE_BYTES = 3;   // the kind, then two bytes for a click's place
constexpr size_t PLAY_MOVES_LIMIT = 16;

// Places of the hand that a move clicks directly, so that items are taken and used as
// often as the party walks: the floor at the feet (take or drop) and each member's
// portrait with the right button (the held item used on the member).
struct FuzzClick {
    int x, y;
    bool right;
};
constexpr FuzzClick HAND_CLICKS[] = {{123, 105, false}, {24, 160, true}, {100, 160, true}, {175, 160, true}};

// Each move as a script of the headless host's events: steps and turns by key, clicks in
// the view or anywhere on the screen with either button, and the hand's clicks.
inline std::vector<std::string> playMoves(const uint8_t* moves, size_t bytes) {
    static constexpr const char* KEYS[] = {"up", "down", "left", "right", "y", "x"};
    constexpr size_t KEY_MOVES = std::size(KEYS), PLACED_MOVES = 4,
                     KINDS = KEY_MOVES + PLACED_MOVES + std::size(HAND_CLICKS);
    std::vector<std::string> scripts;
    const size_t count = std::min(bytes / PLAY_MOVE_BYTES, PLAY_MOVES_LIMIT);
    for (size_t k = 0; k < count; ++k) {
        const uint8_t* move = moves + k * PLAY_MOVE_BYTES;
        const size_t kind = move[0] % KINDS;
        if (kind < KEY_MOVES) {
            scripts.push_back(std::string("+50 key ").append(KEYS[kind]).append("\n"));
            continue;
        }
        FuzzClick click{};
        if (kind < KEY_MOVES + PLACED_MOVES) {
            const bool inView = kind < KEY_MOVES + 2;
            click.x = inView ? 32 + move[1] % 176 : move[1] * 320 / 256;
            click.y = inView ? move[2] % 120 : move[2] * 200 / 256;
            click.right = kind % 2 == 1;
        } else {
            click = HAND_CLICKS[kind - KEY_MOVES - PLACED_MOVES];
        }
        const std::string at = std::to_string(click.x).append(" ").append(std::to_string(click.y));
        scripts.push_back(std::string("+50 move ")
                              .append(at)
                              .append("\n+40 ")
                              .append(click.right ? "rclick " : "click ")
                              .append(at)
                              .append("\n+100 move ")
                              .append(at)
                              .append("\n"));
    }
    return scripts;
}
