// The game's tables and globals with their values at the start of a run.
#include "game_state.h"

#include <cstring>

#include "program_files.h"

// Defines the storage for the state that the rest of the game reads and writes directly, and puts
// it back to the values of a fresh run. resetGameState clears the tables, then restores what does
// not start at zero: the quest item, the speeds and the file names. A static initializer at the
// end calls it, so the state is filled in before play starts. applyDataSetLetter edits the names
// in place and must follow a reset, which would undo it.
PartyMember partyMembers[PARTY_SIZE];
ItemRecord items[ITEM_RECORD_COUNT];
char itemNames[ITEM_NAME_COUNT][ITEM_NAME_SIZE];
MonsterRecord monsters[MONSTER_RECORD_COUNT];
EventRecord levelEvents[EVENT_RECORD_COUNT];
uint8_t levelMap[MAP_CELLS];
uint8_t dungeonMaps[DUNGEON_FILE_SIZE];
uint8_t automapFlags[MAP_CELLS];
uint8_t automapStore[DUNGEON_FILE_SIZE];
int16_t monsterMap[MAP_CELLS];
uint8_t cellHasItems[MAP_CELLS];
Projectile projectiles[PROJECTILE_SLOTS];
DoorAnimation doorAnimations[DOOR_ANIMATION_SLOTS];

int16_t partyCell;
uint8_t partyFacing;
uint8_t currentLevel;
uint8_t partyMoved;
int16_t stepCounter;
uint8_t stepFrameCounter;
uint8_t fixtureFacing;
int16_t heldItem;
int16_t heldItemIcon;
uint8_t inventory[INVENTORY_SLOTS];
int16_t inventoryScroll;
char statusText[STATUS_TEXT_SIZE];
uint8_t statusTextTimer;
uint8_t partyHitTimer;
uint8_t monsterHitTimer;
uint8_t partyBangTimer;
uint8_t impactBangTimer;
int16_t lastDamageDealt;
int16_t lastDamageTaken;
uint8_t targetMember;
uint8_t monsterKilled;
uint8_t monsterAttackCooldown;
uint8_t projectileTick;
uint8_t monsterTick;
uint8_t sceneSlotPictures[SCENE_SLOT_PICTURES_SIZE];
uint8_t loadedEventSound;
int16_t questItem = DEFAULT_QUEST_ITEM;
uint8_t debugMode;
uint8_t developerUnlocked;
uint8_t soundEnabled;
int16_t cpuType;
int16_t keyLatch;
uint8_t mouseLatch;

namespace {
constexpr int16_t NORMAL_MONSTER_SCHEDULE[MONSTER_SCHEDULE_ENTRIES] = {0, 10, 20, 30, 40, 45, 50, 60, 35, 15, 70};
// The definitions below and resetGameState both take their speeds from these constants, so a
// changed value reaches both.
constexpr int16_t NORMAL_MONSTER_ATTACK_THRESHOLD = 9600;
constexpr uint8_t NORMAL_ATTACK_COOLDOWN = 30;
constexpr uint8_t NORMAL_SPELL_COOLDOWN = 50;
constexpr uint8_t NORMAL_PROJECTILE_STEP_DIVIDER = 2;
// Indexed by DataFileName, as is the position table below: all three must keep the same order.
constexpr const char* DATA_FILE_DEFAULTS[DATA_FILE_NAMES] = {
    data_file::ITEMS, data_file::MONSTERS, data_file::DUNGEON, data_file::LEVEL_EVENTS_BASE, "*.RGM", ".RGM"};
// Where the letter goes in each name: after the "*" and the "." of the save names.
constexpr int DATA_SET_LETTER_POSITION[DATA_FILE_NAMES] = {0, 0, 0, 0, 2, 1};
}  // namespace

// All zero until resetGameState copies the normal schedule in.
int16_t monsterSchedule[MONSTER_SCHEDULE_ENTRIES];
int16_t monsterAttackThreshold = NORMAL_MONSTER_ATTACK_THRESHOLD;
uint8_t attackCooldown = NORMAL_ATTACK_COOLDOWN;
uint8_t spellCooldown = NORMAL_SPELL_COOLDOWN;
uint8_t projectileStepDivider = NORMAL_PROJECTILE_STEP_DIVIDER;

char dataFileNames[DATA_FILE_NAMES][DATA_FILE_NAME_SIZE];

// Replaces one character and keeps each length, so a later call overwrites the earlier letter: 'X'
// turns "*.RGM" into "*.XGM" and ".RGM" into ".XGM".
void applyDataSetLetter(char letter) {
    for (int k = 0; k < DATA_FILE_NAMES; ++k) dataFileNames[k][DATA_SET_LETTER_POSITION[k]] = letter;
}

// Assigns even the zeros, since a repeated call finds used values; a global added above needs its
// line here or it survives a reset.
void resetGameState() {
    // Leaves all three portrait slots equal at 0, so loadParty gives out the default slots even
    // when the party file does not open.
    std::memset(partyMembers, 0, sizeof partyMembers);
    std::memset(items, 0, sizeof items);
    std::memset(itemNames, 0, sizeof itemNames);
    std::memset(monsters, 0, sizeof monsters);
    std::memset(levelEvents, 0, sizeof levelEvents);
    std::memset(levelMap, 0, sizeof levelMap);
    std::memset(dungeonMaps, 0, sizeof dungeonMaps);
    std::memset(automapFlags, 0, sizeof automapFlags);
    std::memset(automapStore, 0, sizeof automapStore);
    // Zero means empty from here to the doors: no monster or item in a cell, and a free slot where
    // the record's cell is 0.
    std::memset(monsterMap, 0, sizeof monsterMap);
    std::memset(cellHasItems, 0, sizeof cellHasItems);
    std::memset(projectiles, 0, sizeof projectiles);
    std::memset(doorAnimations, 0, sizeof doorAnimations);
    // Cleared, not a playable position: walkable cells begin at 31 and facings at 1.
    partyCell = 0;
    partyFacing = 0;
    currentLevel = 0;
    partyMoved = 0;
    stepCounter = 0;
    stepFrameCounter = 0;
    fixtureFacing = 0;
    heldItem = heldItemIcon = 0;
    std::memset(inventory, 0, sizeof inventory);
    inventoryScroll = 0;
    std::memset(statusText, 0, sizeof statusText);
    statusTextTimer = 0;
    partyHitTimer = monsterHitTimer = partyBangTimer = impactBangTimer = 0;
    lastDamageDealt = lastDamageTaken = 0;
    targetMember = monsterKilled = monsterAttackCooldown = projectileTick = monsterTick = 0;
    std::memset(sceneSlotPictures, 0, sizeof sceneSlotPictures);
    loadedEventSound = 0;
    // Not zero, because item 0 stands for no item.
    questItem = DEFAULT_QUEST_ITEM;
    debugMode = developerUnlocked = soundEnabled = 0;
    cpuType = 0;
    keyLatch = 0;
    mouseLatch = 0;
    std::memcpy(monsterSchedule, NORMAL_MONSTER_SCHEDULE, sizeof monsterSchedule);
    monsterAttackThreshold = NORMAL_MONSTER_ATTACK_THRESHOLD;
    attackCooldown = NORMAL_ATTACK_COOLDOWN;
    spellCooldown = NORMAL_SPELL_COOLDOWN;
    projectileStepDivider = NORMAL_PROJECTILE_STEP_DIVIDER;
    for (int k = 0; k < DATA_FILE_NAMES; ++k) {
        // Wipes the whole field first, so nothing of an earlier name stays behind the terminator;
        // a default may have at most 12 characters.
        std::memset(dataFileNames[k], 0, DATA_FILE_NAME_SIZE);
        std::strcpy(dataFileNames[k], DATA_FILE_DEFAULTS[k]);
    }
}

namespace {
// The first run starts from the same state the tests reset to.
const bool stateReady = (resetGameState(), true);
}  // namespace
