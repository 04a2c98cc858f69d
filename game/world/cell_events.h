// The level data's way of changing the world: each level's 200 event records name a
// trigger cell, an event kind and seven parameters, and the game runs the first record
// of a cell whenever a cell value asks for its event.
#pragma once

#include <cstdint>

enum EventKind : uint8_t {
    EVENT_TOGGLE_CELL = 0,
    EVENT_ROTATE_CELLS = 1,
    EVENT_MATCH_CELLS = 2,
    EVENT_TELEPORT = 3,
    EVENT_MISSILE_TRAP = 4,
    EVENT_TAKE_OR_LEAVE = 5,
    EVENT_ICON_LOCK = 6,
    EVENT_MESSAGE = 7,
    EVENT_TOGGLE_THREE = 8,
    EVENT_ITEM_LOCK = 9,
    EVENT_RIDDLE = 10,
    EVENT_SCENE_PICTURE = 11,
    EVENT_TRANSFORM_ITEM = 12,
    EVENT_NONE = 13,
    EVENT_PUZZLE = 14,
    EVENT_PUSH = 15,
    EVENT_SPECIAL_EFFECT = 16,
    EVENT_DOORS = 17,
    EVENT_SOUND = 18,
    EVENT_TRADE = 19,
};

constexpr const char LOCK_FITS[] = "SUPER - PASST";
constexpr const char LOCK_REFUSES[] = "PASST NICHT";
constexpr const char RIDDLE_RIGHT[] = "DAS WAR RICHTIG !";
constexpr const char RIDDLE_WRONG[] = "DAS WAR FALSCH  !";

void runCellEvent(uint8_t level, int16_t cell);
void applyFixedWorldChange(uint8_t n);
void runSpecialEffect(uint8_t n);

struct EventRecord;
// True when every cell the record's kind names lies on the map; the loader drops
// records that fail, so no kind indexes the map with a cell from outside it.
bool eventCellsOnMap(const EventRecord& record);
