// The ranges the game's records keep: every value that indexes a table, a map, a level or
// a picture. The data-file loaders mend a value outside its range and the save check
// refuses one, both through these, so whatever the files bring in saves and loads back.
#pragma once

#include <cstdint>

#include "game_state.h"

constexpr int SPELL_COUNT = 16;                  // spell numbers 0..15, 0 is "no spell"
constexpr int16_t FACE_WIDTH = 31;               // a face frame in the portrait picture
constexpr int16_t FACE_X_LAST = 320 - FACE_WIDTH;   // the last x a face frame fits at
constexpr int16_t LAST_MONSTER_FRAME = 3;        // 0..2 walking, 3 attacking

constexpr bool cellOnMap(int cell) { return cell >= 0 && cell < int(MAP_CELLS); }
constexpr bool levelInRange(int level) { return level >= 0 && level < int(LEVEL_COUNT); }
constexpr bool spellInRange(int spell) { return spell >= 0 && spell < SPELL_COUNT; }
constexpr bool portraitInRange(uint8_t portrait) { return portrait < PORTRAIT_COUNT; }
constexpr bool faceXInRange(int16_t x) { return x >= 0 && x <= FACE_X_LAST; }
constexpr bool monsterFrameInRange(int16_t frame) { return frame >= 0 && frame <= LAST_MONSTER_FRAME; }

bool teleportTargetInRange(const PartyMember& member);
// True when the three portrait slots are distinct slots that nothing else uses.
bool portraitSlotsApart(const PartyMember (&members)[PARTY_SIZE]);

// The name of the first field out of its range, or nullptr when the record keeps them all.
const char* partyMemberFault(const PartyMember& member);
const char* itemRecordFault(const ItemRecord& item);
const char* monsterRecordFault(const MonsterRecord& monster);

// True when every cell the record's kind names lies on the map; the loader drops
// records that fail, so no kind indexes the map with a cell from outside it.
bool eventCellsOnMap(const EventRecord& record);
