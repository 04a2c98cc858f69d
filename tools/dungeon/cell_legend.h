// The legend of the level maps: the characters every map shares, and the named cell
// kinds (with a facing for wall fixtures) that a level's own legend lines use.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace dungeon {

struct CommonMapChar {
    char c;
    uint8_t value;
    const char* meaning;
};
constexpr CommonMapChar COMMON_LEGEND[] = {
    {'#', 150, "wall"},
    {'.', 0, "floor"},
    {'+', 130, "closed door"},
    {'/', 134, "open door"},
    {'=', 135, "closed door of the second kind"},
    {'_', 139, "open door of the second kind"},
    {'^', 201, "stairs up (to level + 1)"},
    {'v', 202, "stairs down (to level - 1)"},
    {'O', 110, "pit"},
    {'%', 200, "illusory wall"},
    {'*', 111, "pressure plate"},
};

struct CellKind {
    const char* name;
    uint8_t value;  // a fixture's base: its value is base + facing
    bool faced;
};
constexpr CellKind CELL_KINDS[] = {
    {"floor", 0, false},
    {"object", 7, false},        // an object in the cell; a click runs its event
    {"marked-floor", 8, false},  // marked on the automap
    {"step-event", 10, false},   // event when the party steps on from it
    {"step-event-b", 12, false},  // the same
    {"poison-trap", 11, false},
    {"arrival-event", 13, false},  // event on arrival
    {"disease-trap", 14, false},
    {"lever-floor-swing", 16, false},  // a lever worked from here swings 214 <-> 222
    {"lever-floor-jam", 18, false},    // a lever worked from here jams in its last state
    {"monster-free-floor", 99, false},
    {"monster-free-step-event", 100, false},
    {"turning", 102, false},  // reverses the party's facing
    {"stairs-up-mark", 103, false},
    {"stairs-down-mark", 104, false},
    {"hidden-pit", 105, false},
    {"false-pit", 109, false},
    {"pit", 110, false},
    {"plate", 111, false},
    {"scene-object", 124, false},  // blocks; its event runs when the party stands before it
    {"barrier", 125, false},
    {"door", 130, false},
    {"open-door", 134, false},
    {"door2", 135, false},
    {"open-door2", 139, false},
    {"locked-door", 140, false},
    {"locked-door2", 141, false},
    {"wall", 150, false},
    {"illusory-wall", 200, false},
    {"stairs-up", 201, false},
    {"stairs-down", 202, false},
    {"switch", 150, true},
    {"switch-on", 154, true},
    {"wall-object", 160, true},
    {"fountain", 164, true},
    {"low-switch", 168, true},
    {"low-switch-on", 172, true},
    {"wall-object-b", 180, true},
    {"wall-object-c", 210, true},
    {"lever", 214, true},
    {"lever-2", 218, true},
    {"lever-3", 222, true},
    {"lever-4", 226, true},
    {"picture", 240, true},
    {"picture-b", 244, true},
};

std::optional<uint8_t> commonMapValue(char c);
// The value of a legend line's words ("fountain north", "plate", "99"); on a fault the
// reason goes into `problem`.
std::optional<uint8_t> legendValue(const std::string& words, std::string& problem);

}  // namespace dungeon
