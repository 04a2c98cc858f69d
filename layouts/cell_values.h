// The meaning of a level map's bytes ("RDUN.DAT"): the values the game tests by name and
// the dungeon's sources write, and the three movement tests that decide who may enter a
// cell and where a missile stops.
#pragma once

#include <cstdint>

namespace cell {
constexpr uint8_t FLOOR = 0;
constexpr uint8_t OBJECT = 7;             // an object from EMS slot 22; a click runs the event
constexpr uint8_t MARKED_FLOOR_A = 8, MARKED_FLOOR_B = 9;   // marked on the automap
constexpr uint8_t STEP_EVENT_A = 10, STEP_EVENT_B = 12;     // event when the step is counted
constexpr uint8_t POISON_TRAP = 11;
constexpr uint8_t ARRIVAL_EVENT = 13;     // event on arrival, after the view is drawn
constexpr uint8_t DISEASE_TRAP = 14;
constexpr uint8_t LEVER_FLOOR_A = 16, LEVER_FLOOR_B = 18;
constexpr uint8_t MONSTER_LIMIT = 99;     // monsters enter only cells below this
constexpr uint8_t STEP_EVENT_C = 100;
constexpr uint8_t TURNING = 102;          // reverses the facing when the step is counted
constexpr uint8_t STAIRS_UP_MARK = 103, STAIRS_DOWN_MARK = 104;
constexpr uint8_t HIDDEN_PIT = 105;
constexpr uint8_t FALSE_PIT = 109;
constexpr uint8_t PIT = 110;
constexpr uint8_t PLATE = 111;
constexpr uint8_t PARTY_LIMIT = 120;      // the party enters only cells below this (and 200)
constexpr uint8_t SCENE_OBJECT = 124;     // a picture from EMS slot 0; blocks
constexpr uint8_t BARRIER = 125;
constexpr uint8_t DOOR1_CLOSED = 130, DOOR1_OPEN = 134;
constexpr uint8_t DOOR2_CLOSED = 135, DOOR2_OPEN = 139;
constexpr uint8_t LOCKED_DOOR_A = 140, LOCKED_DOOR_B = 141;
constexpr uint8_t WALL = 150;
constexpr uint8_t ILLUSORY_WALL = 200;
constexpr uint8_t STAIRS_UP = 201, STAIRS_DOWN = 202;
// Wall fixtures: a base plus the facing (1 west .. 4 south) of a party that sees the
// decorated face straight ahead.
constexpr uint8_t SWITCH = 150, SWITCH_ON = 154, WALL_OBJECT = 160, FOUNTAIN = 164;
constexpr uint8_t LOW_SWITCH = 168, LOW_SWITCH_ON = 172, WALL_OBJECT_B = 180, WALL_OBJECT_C = 210;
constexpr uint8_t LEVER = 214;   // four states 214, 218, 222, 226
constexpr uint8_t PICTURE = 240, PICTURE_B = 244;
}  // namespace cell

// The party enters values below 120 and the illusory wall.
constexpr bool partyMayEnter(uint8_t value) { return value < cell::PARTY_LIMIT || value == cell::ILLUSORY_WALL; }

// Monsters count the turning cell, the plate and the open doors as floor.
constexpr bool monsterMayEnterValue(uint8_t value) {
    return value < cell::MONSTER_LIMIT || value == cell::TURNING || value == cell::PLATE ||
           value == cell::DOOR1_OPEN || value == cell::DOOR2_OPEN;
}

// A missile stops at walls (150 and above but the illusory wall), the barrier, closed
// doors and locked doors.
constexpr bool stopsMissile(uint8_t value) {
    if (value >= cell::WALL) return value != cell::ILLUSORY_WALL;
    return value == cell::BARRIER || value == cell::DOOR1_CLOSED || value == cell::DOOR2_CLOSED ||
           value == cell::LOCKED_DOOR_A || value == cell::LOCKED_DOOR_B;
}
