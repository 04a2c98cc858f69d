// The whole world of the game in fixed tables for the length of the run: the party, the
// items, the monsters, the sixteen level maps, the current level's events, projectiles
// and doors, and the globals of position, hand, timers and speed that every part of the
// game reads. Every game file includes this one home of the game's state.
#pragma once

#include <cstdint>

#include "cell_values.h"
#include "game_tables_layout.h"
#include "party_file_layout.h"

// ---- Records. Field widths are those of the files and the save game; the codecs in
// ---- records_io.h read and write them field by field, little-endian.

struct PartyMember {
    uint8_t gender;                          // 0 female, else male: chooses the scream sample
    char name[PARTY_NAME_SIZE];              // zero-terminated
    uint8_t portrait;                        // 0..5: "CHARA" n ".PIC"
    uint8_t portraitSlot;                    // EMS slot holding that picture
    int16_t faceX;                           // x in the portrait page of the frame drawn last
    int16_t faceTimer;                       // frames until the resting face returns, 0 = none
    uint8_t unused28[2];
    uint8_t equipment[PARTY_EQUIPMENT_SLOTS];   // item numbers; 0, 1, 4, 5 worn, 2, 3 the hands
    int16_t hitPoints;                       // 0 = dead, never below 0
    int16_t maxHitPoints;
    int16_t magicEnergy;
    int16_t maxMagicEnergy;
    int16_t defence;                         // computed by computeCombatValues
    int16_t attack;                          // computed by computeCombatValues
    uint8_t level;                           // experience level 1..17
    uint8_t food;                            // 0..100
    uint8_t water;                           // 0..100
    int16_t poison;                          // 0 healthy; else rises and costs hit points
    int16_t disease;
    uint8_t cooldown;                        // frames until the member may act again
    int32_t experience;
    uint8_t spells[PARTY_SPELL_ENTRIES];     // entry 0 always 0; learned spell numbers
    uint8_t unused80;
    uint8_t selectedSpell;                   // index into spells, 0 = none ready
    uint8_t teleportLevel;                   // the teleport spell's stored target
    int16_t teleportCell;
    uint8_t teleportScenes[PARTY_TELEPORT_SCENES];   // scene pictures stored with it
};

struct ItemRecord {
    int16_t level;       // level the item lies on (kept while carried)
    int16_t cell;        // 0..899, or CARRIED_CELL
    int16_t icon;        // 0..95; also the item's kind for locks and traders
    int16_t nameIndex;   // into itemNames
    int16_t itemClass;   // ItemClass
    int16_t value;       // by class: weapon bonus, armour, food amount, spell number
};

struct MonsterRecord {
    int16_t level;
    int16_t cell;          // as of the last storeMonsterPositions; monsterMap is the truth
    int16_t unused4;
    int16_t hitPoints;     // 0 or less = dead
    int16_t missileType;   // Projectile type of its shots
    int16_t spriteSet;     // 1 = the second set of the level's monster picture
    int16_t ranged;        // 1 = shoots from a distance
    int16_t frame;         // 0..2, 3 = attacking
};

struct EventRecord {
    int16_t level;   // a record of another level never matches
    int16_t cell;    // trigger cell
    uint8_t kind;    // EventKind
    uint8_t unused5;
    int16_t p[EVENT_PARAMETERS];   // p1 .. p7 as p[0] .. p[6]
};

constexpr int PROJECTILE_SLOTS = 20;        // saved with the game
constexpr int PROJECTILE_SLOTS_USED = 12;   // only these are ever filled, moved or freed
constexpr std::size_t PROJECTILE_SIZE = 16;
struct Projectile {
    int16_t cell;        // 0 = slot free
    int16_t direction;   // 1..4; anything else does not move
    int16_t spare;       // never read
    int16_t range;       // steps left
    int16_t type;        // 1..6 missile spells, 10 a thrown item, monsters' and traps' own
    int16_t item;        // thrown item, 0 = none
    int16_t age;         // steps since the spawn
    int16_t unused14;
};

constexpr int DOOR_ANIMATION_SLOTS = 4;
constexpr uint8_t DOOR_OPENING = 1, DOOR_CLOSING = 2;   // DoorAnimation::mode
struct DoorAnimation {
    int16_t cell;       // 0 = slot free
    int16_t mode;       // 1 opening, 2 closing
    int16_t doorKind;   // 1: values 130..134, 2: 135..139
};
// The value the door comes to rest at when its animation ends: open after an opening,
// closed otherwise. A level change and a save put it there at once.
constexpr uint8_t doorEndValue(const DoorAnimation& door) {
    const bool kind1 = door.doorKind == 1;
    if (door.mode == DOOR_OPENING) return kind1 ? cell::DOOR1_OPEN : cell::DOOR2_OPEN;
    return kind1 ? cell::DOOR1_CLOSED : cell::DOOR2_CLOSED;
}

// ---- Tables of the world.

constexpr int16_t START_LEVEL = 5;
constexpr int16_t START_CELL = 338;   // row 11, column 8
constexpr uint8_t START_FACING = 2;   // north
constexpr int16_t FIRST_WALKABLE_CELL = 31;   // the party and missiles move on 31..898 only
constexpr int16_t LAST_WALKABLE_CELL = 898;
constexpr int16_t DEFAULT_QUEST_ITEM = 215;
constexpr std::size_t INVENTORY_SLOTS = 300;
constexpr std::size_t STATUS_TEXT_SIZE = 76;
constexpr std::size_t SCENE_SLOT_PICTURES_SIZE = 40;
constexpr int MONSTER_SCHEDULE_ENTRIES = 11;
constexpr int DATA_FILE_NAMES = 6;
constexpr std::size_t DATA_FILE_NAME_SIZE = 13;   // an 8.3 name and its terminator

extern PartyMember partyMembers[PARTY_SIZE];
extern ItemRecord items[ITEM_RECORD_COUNT];             // record 0 = no item
extern char itemNames[ITEM_NAME_COUNT][ITEM_NAME_SIZE];
extern MonsterRecord monsters[MONSTER_RECORD_COUNT];    // record 0 is never a monster
extern EventRecord levelEvents[EVENT_RECORD_COUNT];     // the current level's
extern uint8_t levelMap[MAP_CELLS];                     // CellValue of each cell, current level
extern uint8_t dungeonMaps[DUNGEON_FILE_SIZE];          // level k at 900 k; 100 spare bytes
extern uint8_t automapFlags[MAP_CELLS];                 // explored cells, current level
extern uint8_t automapStore[DUNGEON_FILE_SIZE];         // explored cells of level k at 900 k
extern int16_t monsterMap[MAP_CELLS];                   // monster record per cell, 0 = none
extern uint8_t cellHasItems[MAP_CELLS];                 // 1 where an item of this level lies
extern Projectile projectiles[PROJECTILE_SLOTS];
extern DoorAnimation doorAnimations[DOOR_ANIMATION_SLOTS];

// ---- Shared globals.

extern int16_t partyCell;
extern uint8_t partyFacing;       // 1 west, 2 north, 3 east, 4 south
extern uint8_t currentLevel;      // 0..15, shown as level + 1
extern uint8_t partyMoved;        // 0 idle, 1 after a move, 2 while the step is counted
extern int16_t stepCounter;       // steps since the last upkeep
extern uint8_t stepFrameCounter;  // while 1 the view shows the alternate floor
extern uint8_t fixtureFacing;     // facing at the last use of a wall fixture
extern int16_t heldItem;          // item in the hand (the cursor), 0 = none
extern int16_t heldItemIcon;
extern uint8_t inventory[INVENTORY_SLOTS];
extern int16_t inventoryScroll;   // first slot shown in the nine-slot bar
extern char statusText[STATUS_TEXT_SIZE];
extern uint8_t statusTextTimer;   // frames the status line stays
extern uint8_t partyHitTimer;
extern uint8_t monsterHitTimer;
extern uint8_t partyBangTimer;
extern uint8_t impactBangTimer;
extern int16_t lastDamageDealt;
extern int16_t lastDamageTaken;
extern uint8_t targetMember;
extern uint8_t monsterKilled;
extern uint8_t monsterAttackCooldown;
extern uint8_t projectileTick;
extern uint8_t monsterTick;
extern uint8_t sceneSlotPictures[SCENE_SLOT_PICTURES_SIZE];   // [0], [1]: "RSC" n ".PEM" in slots 0, 1
extern uint8_t loadedEventSound;   // n of the "R" n ".REV" in the event sample slot
extern int16_t questItem;          // carried, it wins the game
extern uint8_t debugMode;
extern uint8_t developerUnlocked;
extern uint8_t soundEnabled;       // digital effects on
extern int16_t cpuType;            // processor class, 9 = fast
extern int16_t keyLatch;
extern uint8_t mouseLatch;

// ---- Speed values, set once at start-up (doubled on a fast processor).
extern int16_t monsterSchedule[MONSTER_SCHEDULE_ENTRIES];
extern int16_t monsterAttackThreshold;
extern uint8_t attackCooldown;
extern uint8_t spellCooldown;
extern uint8_t projectileStepDivider;

// "RGEG.DAT", "RMON.DAT", "RDUN.DAT", "RACT", "*.RGM", ".RGM": the data-set letter is
// written over their leading "R".
extern char dataFileNames[DATA_FILE_NAMES][DATA_FILE_NAME_SIZE];
enum DataFileName : uint8_t { ITEM_FILE, MONSTER_FILE, DUNGEON_FILE, EVENT_FILE_BASE, SAVE_PATTERN, SAVE_EXTENSION };
// A level's event table: dataFileNames[EVENT_FILE_BASE], the level in decimal, ".DUN".
constexpr const char LEVEL_EVENT_FILE_FORMAT[] = "%.12s%.5s.DUN";
constexpr std::size_t LEVEL_EVENT_FILE_NAME_SIZE = 12 + 5 + 4 + 1;   // the longest it writes, terminated

// Puts the letter over the leading "R" of each name (character 2 of "*.RGM", 1 of ".RGM").
void applyDataSetLetter(char letter);

// Every table and global to its power-on value (the state of a fresh run): the game
// runs once per process, the tests reset it between cases.
void resetGameState();
