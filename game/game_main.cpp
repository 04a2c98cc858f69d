// Start-up, new game and exit path. The exit path is also the program's registered
// exit, so a closed window or a failed EMS mapping gives back the timer, the card's line
// and the EMS pages the same way the quit field does.
#include "game_main.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "cmf_sequencer.h"
#include "combat.h"
#include "data_files.h"
#include "dos.h"
#include "ems_slots.h"
#include "ems_store.h"
#include "font.h"
#include "frame_loop.h"
#include "game_state.h"
#include "launch_token.h"
#include "levels.h"
#include "machine.h"
#include "mouse.h"
#include "music.h"
#include "palette.h"
#include "party_panel.h"
#include "pictures.h"
#include "processor.h"
#include "program_files.h"
#include "required_files.h"
#include "random.h"
#include "record_ranges.h"
#include "screen_buffers.h"
#include "sound_effects.h"
#include "vga.h"

namespace {

constexpr int OVERRIDE_ARGC = 4;   // token, quest item, data-set letter
constexpr int16_t FAST_PROCESSOR = 9;
constexpr int16_t FAST_MONSTER_ATTACK_THRESHOLD = 9900;
constexpr uint8_t FAST_ATTACK_COOLDOWN = 60;
constexpr uint8_t FAST_SPELL_COOLDOWN = 100;
constexpr uint8_t FAST_PROJECTILE_STEP_DIVIDER = 3;
constexpr ScreenBufferId RAW_BUFFER = 5;

bool launchTokenGiven(int argc, char** argv) { return argc >= 2 && std::strcmp(argv[1], LAUNCH_TOKEN) == 0; }

void refuseToRun(const char* message) {
    dosTextMode();
    dosPutText(message);
    dosPutText("\n");
}

// The letter is written into file names: a character no DOS file name can hold (or
// 0, which would end the names) would make them no names of the current directory.
// DOS keeps names in capitals.
char dataSetLetterFrom(long code) {
    const uint8_t c = uint8_t(code & 0xFF);
    if (c >= 'a' && c <= 'z') return char(c - 'a' + 'A');
    if (c <= ' ' || c == 0x7F || std::strchr("\"*+,./:;<=>?[\\]|", c)) return 'R';
    return char(c);
}

// The start check's lists: the program's own, then the data tables under the names
// they are opened by, the data-set letter applied.
bool startFilesFound() {
    constexpr DataFileName NEEDED_TABLES[] = {ITEM_FILE, MONSTER_FILE, DUNGEON_FILE};
    static const char* needed[std::size(program_files::GAME_NEEDED) + std::size(NEEDED_TABLES)];
    static const char* skippable[std::size(program_files::GAME) + LEVEL_COUNT];
    static char eventFiles[LEVEL_COUNT][LEVEL_EVENT_FILE_NAME_SIZE];
    std::size_t n = 0;
    for (const char* name : program_files::GAME_NEEDED) needed[n++] = name;
    for (const DataFileName table : NEEDED_TABLES) needed[n++] = dataFileNames[table];
    n = 0;
    for (const char* name : program_files::GAME) skippable[n++] = name;
    for (std::size_t level = 0; level < LEVEL_COUNT; ++level) {
        char number[8];
        std::snprintf(number, sizeof number, "%u", unsigned(level));
        std::snprintf(eventFiles[level], sizeof eventFiles[level], LEVEL_EVENT_FILE_FORMAT,
                      dataFileNames[EVENT_FILE_BASE], number);
        skippable[n++] = eventFiles[level];
    }
    return startFilesPresent(needed, skippable);
}

void resetMember(uint8_t index) {
    PartyMember& m = partyMembers[index];
    std::memset(m.equipment, 0, sizeof m.equipment);
    std::memset(m.spells, 0, sizeof m.spells);
    m.selectedSpell = 0;
    m.level = 1;
    m.food = uint8_t(60 + randomBelow(30));
    m.water = uint8_t(40 + randomBelow(50));
    m.poison = 0;
    m.disease = 0;
    m.experience = 0;
    m.cooldown = 0;
    m.attack = 0;
    m.defence = 0;
    // The panel redraws the remembered face before the new game sets one: a face from
    // the file must lie inside the portrait picture, and no old timer may run on.
    if (!faceXInRange(m.faceX)) m.faceX = 0;
    m.faceTimer = 0;
    computeCombatValues(index);
}

void loadResidentPictures() {
    std::memset(sceneSlotPictures, 0, sizeof sceneSlotPictures);
    for (const ResidentPicture& picture : RESIDENT_PICTURES) {
        loadFileToEmsPage(picture.slot, EMS_LOAD_PAGE, picture.fileName);
        if (picture.slot == SCENE_SLOT_0) sceneSlotPictures[0] = START_SCENE_PICTURE_0;
        if (picture.slot == SCENE_SLOT_1) sceneSlotPictures[1] = START_SCENE_PICTURE_1;
    }
}

}  // namespace

void takeCommandLine(int argc, char** argv) {
    if (argc != OVERRIDE_ARGC) return;
    // An item number outside the table would be read every frame past its end.
    const int16_t item = int16_t(std::strtol(argv[2], nullptr, 10) & 0xFFFF);
    questItem = item >= 1 && item < int16_t(ITEM_RECORD_COUNT) ? item : DEFAULT_QUEST_ITEM;
    applyDataSetLetter(dataSetLetterFrom(std::strtol(argv[3], nullptr, 10)));
}

void tuneForProcessor() {
    cpuType = detectProcessorType();
    if (cpuType != FAST_PROCESSOR) return;
    for (int16_t& entry : monsterSchedule) entry = int16_t(entry * 2);
    monsterAttackThreshold = FAST_MONSTER_ATTACK_THRESHOLD;
    attackCooldown = FAST_ATTACK_COOLDOWN;
    spellCooldown = FAST_SPELL_COOLDOWN;
    projectileStepDivider = FAST_PROJECTILE_STEP_DIVIDER;
}

bool setUpMachine() {
    screenPointer = FarPtr{VGA_SEGMENT, 0};
    emsReady = initEms();
    if (emsReady == 0) return false;
    initSoundEffects();
    loadFont("Z66.FNT");
    setVideoMode(VIDEO_MODE_13H);
    resetMouse();
    hideMouse();   // the frame loop draws its own cursor
    loadPcxPicture(RAW_BUFFER, 1, "RKIT1a.QXP", 1);
    applyPalette();
    loadResidentPictures();
    loadResidentSamples();
    musicEnabled = 1;   // the first song starts with the new game's level
    return true;
}

void startNewGame() {
    heldItem = 0;
    heldItemIcon = 0;
    partyBangTimer = 0;
    impactBangTimer = 0;
    std::strcpy(statusText, GREETING);
    statusTextTimer = GREETING_FRAMES;
    loadPcxPicture(RAW_BUFFER, 1, "RKIT1a.QXP", 0);
    loadPcxPicture(RAW_BUFFER, 2, "RKIT2.QXP", 0);
    loadRawPicture(3, "RMON1.PIC");
    loadPcxPicture(RAW_BUFFER, 4, "RKIT0.QXP", 1);
    applyPalette();
    currentLevel = 0;
    inventoryScroll = 0;
    // The new level's change would land the old game's thrown items in the fresh tables.
    for (int k = 0; k < PROJECTILE_SLOTS_USED; ++k) projectiles[k].cell = 0;
    loadItemTable(dataFileNames[ITEM_FILE]);
    loadMonsterTable(dataFileNames[MONSTER_FILE]);
    loadDungeonMaps(dataFileNames[DUNGEON_FILE]);
    std::memset(automapFlags, 0, sizeof automapFlags);
    std::memset(monsterMap, 0, sizeof monsterMap);
    std::memset(doorAnimations, 0, sizeof doorAnimations);
    loadParty();
    std::memset(inventory, 0, INVENTORY_SLOTS - 1);   // no operation ever fills slot 299
    for (uint8_t m = 0; m < PARTY_SIZE; ++m) resetMember(m);
    stepCounter = 0;
    changeLevel(START_LEVEL);
    partyFacing = START_FACING;
    partyCell = START_CELL;
    drawPortraitFace(ALL_MEMBERS, FACE_NORMAL, 0);
    drawSelectedSpellIcons();
    drawPartyBars();
}

void exitGame() {
    stopMusic(0);
    lastTimerStopResult = stopMusicTimer();
    dosTextMode();   // keeps what initEms printed: the mode is set only when it changes
    if (emsReady == 1 && emsHandle > 0 && releaseEms() != 0) {
        dosGotoXY(1, 8);
        dosPutText("FEHLER BEIM FREIGEBEN DES EMS-SPEICHERS ....");
        dosGotoXY(1, 9);
        dosPutText("F\x9AHREN SIE AM BESTEN EINEN < RESET > DURCH !");
        dosGetch();
    }
    emsReady = 0;   // released once, whichever way the program ends
    shutdownSoundEffects();
}

int gameMain(int argc, char** argv) {
    if (!launchTokenGiven(argc, argv)) {
        refuseToRun(LAUNCH_MESSAGE);
        dosGetch();
        return 0;
    }
    takeCommandLine(argc, argv);
    // Without all three members every new game would be lost at once, over and over.
    if (!partyFileComplete()) {
        refuseToRun(PARTY_MISSING_MESSAGE);
        return 0;
    }
    if (!startFilesFound()) return 0;
    tuneForProcessor();
    dosSrand(dosTimeOfDay());
    setProgramExitPath(exitGame);
    if (setUpMachine()) {
        startNewGame();
        runFrameLoop();
    }
    exitGame();
    return 0;
}
