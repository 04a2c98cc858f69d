// The death burst. Its sprites lie in EMS slot 19, seven 32 x 48 frames side by side.
// The two side points fly apart faster from wave to wave; the centre grows through the
// frames and throws two copies of itself in waves 3 to 6.
#include "death_burst.h"

#include <cstring>

#include "combat.h"
#include "ems_slots.h"
#include "ems_store.h"
#include "game_state.h"
#include "screen_buffers.h"
#include "world_tick.h"

namespace {

// Plays a seven-wave burst over the view after a kill, then tests the party for level-ups.
// deathBurstWave works out a wave's sprites from its number alone, keeping nothing between calls,
// and showMonsterDeath draws them into buffer 5 after advancing the world by a tick. The frames
// come from an EMS slot that is mapped again for each wave.
constexpr ScreenBufferId VIEW_BUFFER = 5;
constexpr int16_t FRAME_WIDTH = 32, FRAME_HEIGHT = 48;
constexpr int16_t CENTRE_X = 100, CENTRE_Y = 40;
constexpr int16_t LEFT_START_X = 90, RIGHT_START_X = 110;
constexpr int16_t FIRST_SPREAD = 8;
constexpr int FIRST_SPREADING_WAVE = 3;
constexpr int16_t FAST_PROCESSOR = 9;

// Each pair lies mirrored about the centre point 100, 40: the first is 5 left and 4 up, 5 right
// and 4 down.
struct CopyPair {
    int16_t x1, y1, x2, y2;
};
// The two extra copies of the centre in waves 3..6.
constexpr CopyPair CENTRE_COPIES[] = {{95, 36, 105, 44}, {93, 32, 107, 48}, {91, 25, 109, 55}, {89, 20, 111, 60}};
constexpr int FIRST_COPY_WAVE = 3, LAST_COPY_WAVE = 6;
static_assert(sizeof CENTRE_COPIES / sizeof CENTRE_COPIES[0] == LAST_COPY_WAVE - FIRST_COPY_WAVE + 1);

}  // namespace

BurstWave deathBurstWave(int wave) {
    BurstWave w{};
    // A wave outside 1 to 7 yields no sprites.
    if (wave < 1 || wave > DEATH_BURST_WAVES) return w;
    int16_t leftX = LEFT_START_X, rightX = RIGHT_START_X, leftY = CENTRE_Y, rightY = CENTRE_Y, spread = FIRST_SPREAD;
    // Waves 1 and 2 skip this loop and keep the starting points. Wave 3 moves the left point from
    // 90 to 82, wave 4 to 70, and wave 7 reaches 0 while the right point reaches 200.
    for (int k = FIRST_SPREADING_WAVE; k <= wave; ++k) {
        leftX = int16_t(leftX - spread);
        --leftY;
        rightX = int16_t(rightX + spread);
        ++rightY;
        spread = int16_t(spread + k + 1);   // grows by 4, 5, 6, 7, 8
    }
    const uint8_t centreFrame = uint8_t(wave - 1);
    w.sprites[w.count++] = {centreFrame, CENTRE_X, CENTRE_Y};
    if (wave >= FIRST_COPY_WAVE && wave <= LAST_COPY_WAVE) {
        const CopyPair& c = CENTRE_COPIES[wave - FIRST_COPY_WAVE];
        w.sprites[w.count++] = {centreFrame, c.x1, c.y1};
        w.sprites[w.count++] = {centreFrame, c.x2, c.y2};
    }
    if (wave >= 2) {
        // The sides run one frame behind the centre: in wave 7 the centre shows frame 6 and the
        // sides frame 5.
        const uint8_t sideFrame = uint8_t(wave - 2);
        w.sprites[w.count++] = {sideFrame, leftX, leftY};
        w.sprites[w.count++] = {sideFrame, rightX, rightY};
    }
    return w;
}

void showMonsterDeath() {
    // Cleared before the ticks, so a value set during them is not wiped.
    monsterKilled = 0;
    for (int wave = 1; wave <= DEATH_BURST_WAVES; ++wave) {
        advanceWorldTick();
        // Mapped after the tick, so the copies below do not depend on what the tick left in that
        // page.
        mapEmsPage(DEATH_BURST_SLOT, EMS_LOAD_PAGE);
        const BurstWave w = deathBurstWave(wave);
        for (int s = 0; s < w.count; ++s) {
            const BurstSprite& sprite = w.sprites[s];
            copyEmsRectTransparent(EMS_LOAD_PAGE, int16_t(FRAME_WIDTH * sprite.frame), 0, FRAME_WIDTH, FRAME_HEIGHT,
                                   VIEW_BUFFER, sprite.x, sprite.y);
        }
        if (cpuType == FAST_PROCESSOR) waitVerticalRetrace();
        showBuffer(VIEW_BUFFER);
    }
    uint8_t rose = 0;
    // The results are joined with a bitwise or, so every member is tested even after one has
    // risen.
    for (uint8_t member = 0; member < PARTY_SIZE; ++member) rose = uint8_t(rose | checkLevelUp(member));
    if (rose > 0) {
        // strncpy fills the rest of the copied length with zeros, which removes the tail of a
        // longer earlier line.
        std::strncpy(statusText, LEVEL_UP_TEXT, STATUS_TEXT_SIZE - 1);
        statusTextTimer = LEVEL_UP_TEXT_FRAMES;
    }
}
