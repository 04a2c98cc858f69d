// The game-over sequence, all drawn in buffer 5 and shown after each step: the curtain
// is two lines closing in from the view's edges, the picture comes from buffer 2 in
// columns one pixel wide opening from the middle and stops a pixel short of the
// curtain's outer lines and bottom row.
#include "game_over.h"

#include "game_songs.h"
#include "game_state.h"
#include "line_drawing.h"
#include "mouse.h"
#include "music.h"
#include "pictures.h"
#include "screen_buffers.h"
#include "world_tick.h"

namespace {

constexpr ScreenBufferId VIEW_BUFFER = 5;
constexpr ScreenBufferId PICTURE_DATA = 3;
constexpr ScreenBufferId PICTURE_BUFFER = 2;
constexpr int16_t RIGHT_BUTTON = 2;
// The two columns of each step walk apart from 120 to the left and 119 to the right.
constexpr int16_t LEFTWARD_START = 120, RIGHTWARD_START = 119;
constexpr int16_t REVEAL_HEIGHT = VIEW_BOTTOM;              // rows 0..118

void closeCurtain() {
    const FarPtr plane{bufferSegment(VIEW_BUFFER), 0};
    for (int16_t k = 0; k < CURTAIN_STEPS; ++k) {
        drawLine(int16_t(VIEW_LEFT + k), 0, int16_t(VIEW_LEFT + k), VIEW_BOTTOM, CURTAIN_COLOUR, plane);
        drawLine(int16_t(VIEW_RIGHT - k), 0, int16_t(VIEW_RIGHT - k), VIEW_BOTTOM, CURTAIN_COLOUR, plane);
        showBuffer(VIEW_BUFFER);
        waitScaled(CURTAIN_STEP_MS);
    }
}

void revealPicture() {
    loadPcxData(PICTURE_DATA, GAME_OVER_PICTURE);
    decodePcxRect(PICTURE_DATA, PICTURE_BUFFER, uint16_t(pcxPixelCount), uint16_t(pcxWidth), VIEW_LEFT, 0);
    for (int16_t k = 0; k < CURTAIN_STEPS; ++k) {
        const int16_t left = int16_t(LEFTWARD_START - k), right = int16_t(RIGHTWARD_START + k);
        copyRect(PICTURE_BUFFER, left, 0, 1, REVEAL_HEIGHT, VIEW_BUFFER, left, 0);
        copyRect(PICTURE_BUFFER, right, 0, 1, REVEAL_HEIGHT, VIEW_BUFFER, right, 0);
        showBuffer(VIEW_BUFFER);
        waitScaled(CURTAIN_STEP_MS);
    }
}

}  // namespace

ScreenExit runGameOver() {
    do {
        playSong(GAME_OVER_SONG);
        for (int k = 0; k < GAME_OVER_WORLD_TICKS; ++k) {
            advanceWorldTick();
            showBuffer(VIEW_BUFFER);
        }
        closeCurtain();
        revealPicture();
        waitForClick();
    } while (mouseButtons == RIGHT_BUTTON);
    partyHitTimer = 0;
    lastDamageTaken = 0;
    monsterHitTimer = 0;
    lastDamageDealt = 0;
    monsterKilled = 0;
    return ScreenExit::NewGame;
}
