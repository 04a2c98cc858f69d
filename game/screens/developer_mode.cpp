// The developer screen and its displays. Typed numbers are read as C's atol reads them:
// leading digits, nothing gives 0.
#include "developer_mode.h"

#include <cstdlib>
#include <cstring>

#include "dos.h"
#include "font.h"
#include "game_state.h"
#include "input_line.h"
#include "levels.h"
#include "messages.h"
#include "mouse.h"
#include "screen_buffers.h"
#include "view_cells.h"

#ifndef QOR_DEVELOPER_ACCESS_CODE
// Used when the build does not define the macro itself.
#define QOR_DEVELOPER_ACCESS_CODE 4837306
#endif
// The header's extern declaration gives this constant external linkage; without it a const at
// namespace scope would be private to its source file.
const int32_t DEVELOPER_ACCESS_CODE = QOR_DEVELOPER_ACCESS_CODE;

namespace {

constexpr uint8_t SCREEN_COLOUR = 20;
constexpr uint8_t NUMBER_COLOUR = 31, HAND_COLOUR = 15;
constexpr int16_t NUMBER_Y = 134;
constexpr int16_t LAST_JUMP_CELL = 869;

// The answer stays in messageLines[0] and the next question overwrites it, so a typed number has
// to be read before asking again. An empty answer returns false.
bool ask(const char* prompt, int16_t x, uint8_t y, uint8_t length) {
    std::strcpy(inputPrompt, prompt);
    inputLine(x, y, length, 40, y);
    return messageLines[0][0] != '\0';
}

long typedNumber() { return std::strtol(messageLines[0], nullptr, 10); }

// Returns true when the mode ends the screen itself (the jump rebuilds the game screen).
bool actOnMode(uint16_t mode) {
    // A mode typed without leading digits reads as 0 and so opens the level jump.
    switch (mode) {
        case 0: {
            if (!ask("Level 0-15", 140, 50, 2)) return false;
            long level = typedNumber();
            // Clamped while still a long, so 99 becomes 15 and cannot wrap in the later cast to
            // eight bits.
            level = level < 0 ? 0 : level > 15 ? 15 : level;
            ask("RAUM 31-869 RETURN=STAND", 140, 60, 3);
            long room = typedNumber();
            // An empty answer or 0 keeps the party's cell; other numbers are clamped, so 900
            // becomes 869.
            if (room != 0) partyCell = int16_t(room < FIRST_WALKABLE_CELL ? FIRST_WALKABLE_CELL : room > LAST_JUMP_CELL ? LAST_JUMP_CELL : room);
            changeLevel(uint8_t(level));
            return true;
        }
        // These modes stay on after the screen closes. Numbers without a case of their own, such
        // as 4, switch the display off.
        case 1: case 2: case 3: case 5: case 6: case 8: debugMode = uint8_t(mode); return false;
        case 7: levelMap[partyCell] = 0; return false;
        case 9:
            fillBuffer(0, 0);
            dosGotoXY(1, 1);
            dosPrintf("MEMORY: %lu bytes\n", static_cast<unsigned long>(conventionalBytesFree()));
            waitForClick();
            return false;
        default: debugMode = 0; return false;
    }
}

}  // namespace

// Each way out except the jump loads wall kit 1 again, since the question screen has used its
// buffer.
void runDeveloperMode() {
    fillBuffer(SCREEN_COLOUR, 0);
    if (developerUnlocked == 0) {
        const bool typed = ask("PASSCODE -", 200, 40, 8);
        fillBuffer(SCREEN_COLOUR, 0);
        // An empty answer is tested by itself, because typedNumber would turn it into 0.
        if (!typed || int32_t(typedNumber()) != DEVELOPER_ACCESS_CODE) {
            loadLevelWallKits(1);
            return;
        }
        developerUnlocked = 1;
    }
    if (ask("MODUS ??", 120, 40, 5) && actOnMode(uint16_t(typedNumber()))) return;
    loadLevelWallKits(1);
}

// Refills every member on each call, whatever the mode, so one at 0 hit points is raised as well.
// The numbers go into buffer 5 and appear when it is next shown.
void drawDeveloperDisplay() {
    if (debugMode == 0) return;
    for (PartyMember& m : partyMembers) {
        m.hitPoints = m.maxHitPoints;
        m.magicEnergy = m.maxMagicEnergy;
    }
    switch (debugMode) {
        case 1:
            drawNumber(5, partyCell, 2, NUMBER_Y, NUMBER_COLOUR, -1);
            drawNumber(5, currentLevel, 42, NUMBER_Y, NUMBER_COLOUR, -1);
            drawNumberRight(5, heldItemIcon, 82, NUMBER_Y, HAND_COLOUR, -1);
            drawNumberRight(5, heldItem, 122, NUMBER_Y, HAND_COLOUR, -1);
            return;
        case 2:
            drawNumber(5, viewValues[SLOT_PARTY], 2, NUMBER_Y, NUMBER_COLOUR, -1);
            drawNumber(5, viewValues[SLOT_AHEAD], 42, NUMBER_Y, NUMBER_COLOUR, -1);
            drawNumber(5, viewCells[SLOT_AHEAD], 82, NUMBER_Y, NUMBER_COLOUR, -1);
            drawNumber(5, viewCells[SLOT_PARTY], 122, NUMBER_Y, NUMBER_COLOUR, -1);
            return;
        case 3:
            drawNumber(5, mouseX, 2, NUMBER_Y, NUMBER_COLOUR, -1);
            drawNumber(5, mouseY, 42, NUMBER_Y, NUMBER_COLOUR, -1);
            return;
        case 8: {
            const int16_t monster = viewMonsters[SLOT_AHEAD];
            // Checked before the index is used, with 0 meaning no monster. The raw slot value is
            // drawn below in either case.
            if (monster > 0 && monster < int16_t(MONSTER_RECORD_COUNT)) {
                drawNumber(5, monster, 2, NUMBER_Y, NUMBER_COLOUR, -1);
                drawNumber(5, monsters[monster].hitPoints, 82, NUMBER_Y, NUMBER_COLOUR, -1);
            }
            drawNumber(5, monster, 122, NUMBER_Y, NUMBER_COLOUR, -1);
            return;
        }
        default: return;
    }
}
