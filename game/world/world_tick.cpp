// The world tick of modal screens. It shares every counter with the frame loop, so a
// screen open for n ticks moves monsters and timers on as n frames would; only the
// projectiles keep their own pace of one step in three.
#include "world_tick.h"

#include "font.h"
#include "game_state.h"
#include "items.h"
#include "monster_movement.h"
#include "party_panel.h"
#include "projectiles.h"
#include "screen_buffers.h"
#include "view_cells.h"
#include "view_renderer.h"

namespace {
constexpr ScreenBufferId VIEW_BUFFER = 5;
constexpr ScreenBufferId INTERFACE_KIT = 2;
constexpr int16_t COOLDOWN_COVER_X = 300, COOLDOWN_COVER_Y = 59;
constexpr int16_t COOLDOWN_COVER_WIDTH = 20, COOLDOWN_COVER_HEIGHT = 32;
constexpr int16_t STATUS_X = 5, STATUS_Y = 126;
constexpr uint8_t STATUS_COLOUR = 31;
}  // namespace

void countDownCooldowns() {
    for (uint8_t m = 0; m < PARTY_SIZE; ++m) {
        PartyMember& member = partyMembers[m];
        if (member.cooldown == 0) continue;
        --member.cooldown;
        copyRectTransparent(INTERFACE_KIT, COOLDOWN_COVER_X, COOLDOWN_COVER_Y, COOLDOWN_COVER_WIDTH,
                            COOLDOWN_COVER_HEIGHT, VIEW_BUFFER, partyPanelColumns.spellIconX[m], PORTRAIT_Y);
    }
}

void drawStatusText() { drawText(VIEW_BUFFER, statusText, STATUS_X, STATUS_Y, STATUS_COLOUR, -1); }

void drawTickOverlays() {
    countDownCooldowns();
    if (statusTextTimer > 0) drawStatusText();
    drawInventoryBar();
}

namespace {
WorldTickObserver worldTickObserver = nullptr;
}  // namespace

void advanceWorldTick() {
    if (++projectileTick > WORLD_TICK_PROJECTILE_DIVIDER) {
        updateProjectilesAndDoors();
        projectileTick = 0;
    }
    computeViewCells();
    drawDungeonView();
    drawTickOverlays();
    stepMonsterSchedule(SIDE_ATTACK_SPAN_WORLD_TICK);
    if (worldTickObserver) worldTickObserver();
}

void setWorldTickObserver(WorldTickObserver observer) { worldTickObserver = observer; }
