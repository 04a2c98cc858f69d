// One pass of the frame loop: music, the end of the game, the step count and upkeep,
// the view, the world's motion, the panel's timers, the cursor, the screen, then the
// after-step checks and one input. Every game timer counts these passes.
#include "frame_loop.h"

#include <cstring>

#include "cell_events.h"
#include "cell_values.h"
#include "death_burst.h"
#include "developer_mode.h"
#include "dos.h"
#include "ending.h"
#include "font.h"
#include "game_main.h"
#include "game_over.h"
#include "game_state.h"
#include "input_dispatch.h"
#include "item_icons.h"
#include "items.h"
#include "levels.h"
#include "monster_movement.h"
#include "mouse.h"
#include "music.h"
#include "options_box.h"
#include "party_panel.h"
#include "pictures.h"
#include "projectiles.h"
#include "random.h"
#include "screen_buffers.h"
#include "sound_effects.h"
#include "traps.h"
#include "view_cells.h"
#include "view_renderer.h"
#include "world_tick.h"

namespace {

// Drives the game through shared state, one pass at a time. partyMoved takes a step through its
// stages: 1 when a move, a fixture or a fall asks for it, 2 once countStep has counted it, 0 when
// runAfterStepChecks begins. countStep reads the stored view values before computeViewCells renews
// them and the checks read them afterwards, so the order of these calls decides which cell each
// test sees.
constexpr ScreenBufferId VIEW_BUFFER = 5;
constexpr int16_t FAST_PROCESSOR = 9;
constexpr uint8_t STEP_COUNTED = 2;
constexpr int16_t CURSOR_LIMIT_X = 303, CURSOR_LIMIT_Y = 183;
constexpr int16_t ARROW_X = 0, ARROW_Y = 190, ARROW_W = 11, ARROW_H = 10;
constexpr int16_t BUTTON_AREA_X = 235, BUTTON_AREA_Y = 125;
constexpr uint8_t FALL_SAMPLE = 24, PLATE_SAMPLE = 25;
constexpr unsigned FALL_PAUSE_MS = 200, FALL_FRAME_MS = 100;
constexpr uint8_t STARTLED_FRAMES = 30;
constexpr const char* FALL_PICTURES[] = {"RG0.QXB", "RG1.QXB", "RG2.QXB", "RG3.QXB"};

bool partyAlive() {
    for (const PartyMember& m : partyMembers)
        if (m.hitPoints > 0) return true;
    return false;
}

bool questItemCarried() {
    return questItem > 0 && questItem < int16_t(ITEM_RECORD_COUNT) && items[questItem].cell == CARRIED_CELL;
}

// Losses may take the hit points below zero, so they are set back to 0 here. For a member already
// dead this runs again in every round and changes nothing more.
void killIfSpent(uint8_t member) {
    PartyMember& m = partyMembers[member];
    if (m.hitPoints > 0) return;
    m.hitPoints = 0;
    m.magicEnergy = 0;
    drawPortraitFace(member, FACE_DEAD, 0);
    m.faceTimer = 0;
    drawPartyBars();
}

// The cell tests of a counted step see the cell of the frame before: after a plain step
// the one just left, after the stairs or a fall the one reached.
void testStepCell() {
    // Turning reverses the party within the facings 1 to 4: 1 becomes 3, 4 becomes 2.
    const int16_t v = viewValues[SLOT_PARTY];
    if (v == cell::STEP_EVENT_C || v == cell::STEP_EVENT_A || v == cell::STEP_EVENT_B)
        runCellEvent(currentLevel, viewCells[SLOT_PARTY]);
    else if (v == cell::TURNING)
        partyFacing = uint8_t(partyFacing > 2 ? partyFacing - 2 : partyFacing + 2);
}

// The after-step checks see the cell reached. Returns false when the pass ends early.
bool runAfterStepChecks() {
    // Cleared before the checks, since a fall sets it to 1 again and that new step must survive
    // into the next pass.
    partyMoved = 0;
    if (viewValues[SLOT_AHEAD] == cell::SCENE_OBJECT) {
        runCellEvent(currentLevel, viewCells[SLOT_AHEAD]);
        return false;
    }
    const int16_t v = viewValues[SLOT_PARTY];
    const int16_t here = viewCells[SLOT_PARTY];
    if (v == cell::ARRIVAL_EVENT) runCellEvent(currentLevel, here);
    if (v == cell::PLATE) {
        playSoundEffect(PLATE_SAMPLE);
        waitScaled(10);
        runCellEvent(currentLevel, here);
        waitScaled(20);
    }
    if (v == cell::POISON_TRAP) {
        springTrap(TRAP_POISON, uint8_t(randomBelow(3)));
        waitScaled(20);
    }
    if (v == cell::DISEASE_TRAP) {
        springTrap(TRAP_DISEASE, uint8_t(randomBelow(3)));
        waitScaled(20);
    }
    // On level 0 a pit does nothing. After a fall the pass ends, so input waits until the level
    // reached has been drawn.
    if ((v == cell::PIT || v == cell::HIDDEN_PIT) && currentLevel > 0) {
        fallThroughPit();
        return false;
    }
    return true;
}

enum class PassResult : uint8_t { Continue, EndGame };

PassResult runPass() {
    keepMusicPlaying();
    // When upkeep takes the last hit points, the rest of that pass still runs; the game over comes
    // at the start of the next one.
    if (!partyAlive()) {
        runGameOver();
        afterModalScreen();
        startNewGame();
        return PassResult::Continue;
    }
    if (questItemCarried()) {
        playEnding();
        return PassResult::EndGame;
    }
    if (partyMoved == 1) countStep();
    if (stepFrameCounter == 2) stepFrameCounter = 0;
    computeViewCells();
    drawDungeonView();
    // A divider of 3 lets projectiles and doors move in every fourth pass: the tick reaches 1, 2,
    // 3, then 4, which exceeds it and starts again from 0.
    if (++projectileTick > projectileStepDivider) {
        updateProjectilesAndDoors();
        projectileTick = 0;
    }
    drawFrameOverlays();
    stepMonsterSchedule(SIDE_ATTACK_SPAN_FRAME_LOOP);
    drawDeveloperDisplay();
    drawCursor();
    if (cpuType == FAST_PROCESSOR) waitVerticalRetrace();
    showBuffer(VIEW_BUFFER);
    // Returns before the checks and the input. A partyMoved still at 2 then keeps the checks due
    // in a later pass without the step being counted twice.
    if (monsterKilled != 0) {
        showMonsterDeath();
        return PassResult::Continue;
    }
    if (partyMoved != 0 && !runAfterStepChecks()) return PassResult::Continue;
    if (dispatchInput() == DispatchResult::OpenOptions) {
        const ScreenExit exit = runOptionsBox();
        afterModalScreen();
        if (exit == ScreenExit::Quit) return PassResult::EndGame;
        if (exit == ScreenExit::NewGame) startNewGame();
    }
    return PassResult::Continue;
}

}  // namespace

void runUpkeep() {
    for (uint8_t m = 0; m < PARTY_SIZE; ++m) {
        PartyMember& member = partyMembers[m];
        if (member.food >= 1)
            --member.food;
        else if (member.hitPoints >= 1) {
            --member.hitPoints;
            drawPartyBars();
        }
        // Water goes two at a time, so a last single unit stays and already counts as thirst. With
        // food and water gone, 3 hit points fall to 2 and then to 0 in one round.
        if (member.water >= 2)
            member.water = uint8_t(member.water - 2);
        else if (member.hitPoints >= 2) {
            member.hitPoints = int16_t(member.hitPoints - 2);
            drawPartyBars();
        }
        // The illness grows before it hurts: a disease of 1 costs 2 hit points in this round and 3
        // in the next. Poison follows the same rule, and the two losses add up.
        if (member.disease > 0) {
            ++member.disease;
            member.hitPoints = int16_t(member.hitPoints - member.disease);
        }
        if (member.poison > 0) {
            ++member.poison;
            member.hitPoints = int16_t(member.hitPoints - member.poison);
        }
        killIfSpent(m);
    }
}

void countStep() {
    partyMoved = STEP_COUNTED;
    ++stepCounter;
    if (stepCounter >= FOOD_ROUND_STEPS) {
        runUpkeep();
        stepCounter = 0;
    }
    testStepCell();
}

void drawFrameOverlays() {
    countDownCooldowns();
    countDownFaceTimers();
    if (statusTextTimer > 0) {
        --statusTextTimer;
        drawStatusText();
    }
    drawInventoryBar();
}

void drawCursor() {
    readMousePosition();
    // The limits are written back to the shared pointer, so dispatchClick tests the same position
    // at which the cursor was drawn.
    if (mouseY > CURSOR_LIMIT_Y) mouseY = CURSOR_LIMIT_Y;
    if (mouseX > CURSOR_LIMIT_X) mouseX = CURSOR_LIMIT_X;
    const bool overButtons = mouseX > BUTTON_AREA_X && mouseY > BUTTON_AREA_Y;
    if (overButtons || heldItemIcon == 0)
        copyRectTransparent(2, ARROW_X, ARROW_Y, ARROW_W, ARROW_H, VIEW_BUFFER, mouseX, mouseY);
    else if (heldItemIcon > 0)
        drawItemIcon(heldItemIcon, VIEW_BUFFER, mouseX, mouseY);
}

void fallThroughPit() {
    dosDelay(FALL_PAUSE_MS);
    for (int k = 0; k < 4; ++k) {
        if (loadPcxData(5, FALL_PICTURES[k])) decodePcxRect(5, 0, uint16_t(pcxPixelCount), uint16_t(pcxWidth), 32, 0);
        if (k < 3) dosDelay(FALL_FRAME_MS);
    }
    setPortraitFace(ALL_MEMBERS, FACE_STARTLED, STARTLED_FRAMES);
    changeLevel(LEVEL_DOWN);
    // The next pass runs testStepCell before it computes the view again, so the values must
    // already belong to the level reached.
    computeViewCells();
    partyMoved = 1;
    playSoundEffect(FALL_SAMPLE);
}

bool runFramePass() { return runPass() == PassResult::Continue; }

void runFrameLoop() {
    while (runFramePass()) {
    }
}
