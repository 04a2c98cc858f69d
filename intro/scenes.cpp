// The scenes as the intro plays them: pictures composed in the five buffers, each
// scene's rise given by one row of a table, the loads and dissolves around it in the
// order of the scene list. Buffer 5 is the raw buffer of every load.
#include "scenes.h"

#include "dos.h"
#include "mouse.h"
#include "music.h"
#include "palette.h"
#include "pictures.h"
#include "screen_buffers.h"
#include "screen_effects.h"

// drawFigureFrame leaves the last drawn position here, twitch included; the speech bubble is
// placed from it.
int16_t figureX = 0;
int16_t figureY = 0;
int16_t jitterCounter = 0;

namespace {

// One scene's arguments for risePicture, without the composition buffer, which rise() supplies for
// all scenes.
struct SceneRise {
    ScreenBufferId source;
    int16_t sx, sy, width, dx;
    ScreenBufferId over;
    int16_t maxHeight, startY, stopY;
};

// Indexes SCENE_RISES, so both must keep the same order. S7 has no row, because runFigureAnimation
// plays it; S8 therefore takes index 6.
enum SceneIndex : uint8_t { S1, S2, S3, S4, S5, S6, S8, S9, S10, RISING_SCENES };

constexpr SceneRise SCENE_RISES[RISING_SCENES] = {
    {.source = 2, .sx = 0, .sy = 0, .width = 200, .dx = 64, .over = 1, .maxHeight = 110, .startY = 180, .stopY = 40},
    {.source = 2, .sx = 0, .sy = 110, .width = 200, .dx = 64, .over = 1, .maxHeight = 50, .startY = 180, .stopY = 80},
    {.source = 3, .sx = 0, .sy = 0, .width = 200, .dx = 64, .over = 2, .maxHeight = 53, .startY = 180, .stopY = 80},
    {.source = 3, .sx = 0, .sy = 80, .width = 220, .dx = 54, .over = 2, .maxHeight = 36, .startY = 180, .stopY = 80},
    {.source = 3, .sx = 0, .sy = 120, .width = 220, .dx = 54, .over = 2, .maxHeight = 46, .startY = 180, .stopY = 80},
    {.source = 3, .sx = 0, .sy = 0, .width = 220, .dx = 58, .over = 2, .maxHeight = 63, .startY = 180, .stopY = 80},
    {.source = 2, .sx = 0, .sy = 0, .width = 320, .dx = 0, .over = 1, .maxHeight = 198, .startY = 199, .stopY = 1},
    {.source = 1, .sx = 0, .sy = 0, .width = 320, .dx = 0, .over = 2, .maxHeight = 198, .startY = 199, .stopY = 1},
    {.source = 2, .sx = 0, .sy = 0, .width = 320, .dx = 0, .over = 1, .maxHeight = 198, .startY = 199, .stopY = 1},
};

// Both names mean buffer 5, so a load destroys the composed frame. Pictures for an overlay have to
// be loaded before the frame is built, and a frame needed later has to be copied out before the
// next load.
constexpr ScreenBufferId RAW = 5;
constexpr ScreenBufferId COMPOSITION = 5;

// S7's figure and the part that slides in from the right, in the sprite sheet.
constexpr int16_t FIGURE_X = 80, FIGURE_Y = 96, FIGURE_WIDTH = 120;
constexpr int16_t FIGURE_ROWS = 85;
constexpr int16_t JITTER_PERIOD = 12;   // the figure twitches one frame in thirteen
constexpr int16_t SLIDE_SHEET_X = 100, SLIDE_Y = 60, SLIDE_ROWS = 140, SLIDE_STOP_X = 100;
constexpr int16_t BUBBLE_SHEET_Y = 180, BUBBLE_WIDTH = 106, BUBBLE_ROWS = 20;
constexpr int WAVE_REPEATS = 7;

void load(const char* name, ScreenBufferId buffer) { loadPcxPicture(RAW, buffer, name, 0); }
void loadWithPalette(const char* name, ScreenBufferId buffer) { loadPcxPicture(RAW, buffer, name, 1); }

void rise(SceneIndex scene) {
    const SceneRise& r = SCENE_RISES[scene];
    risePicture(r.source, r.sx, r.sy, r.width, r.dx, r.over, COMPOSITION, r.maxHeight, r.startY, r.stopY);
}

// Waits for the click first. The comparison is exact, so both buttons together do not skip.
bool clickSkips() {
    waitForClick();
    return mouseButtons == SKIP_BUTTONS;
}

void overlay(ScreenBufferId buffer) { copyRectTransparent(buffer, 0, 0, 320, 200, COMPOSITION, 0, 0); }

void figureFrame() { drawFigureFrame(FIGURE_X, 0, FIGURE_ROWS); }

}  // namespace

void drawFigureFrame(int16_t baseX, int16_t sy, int16_t h) {
    // The fresh background removes the previous figure and its overlays, so overlays have to be
    // drawn again after each call.
    copyBuffer(1, COMPOSITION);
    figureX = baseX;
    figureY = FIGURE_Y;
    // Twelve calls count up without a twitch; the thirteenth reaches 13, shifts the figure and
    // starts again at 0.
    if (++jitterCounter > JITTER_PERIOD) {
        // Adds 0, 1 or 2 columns: the top value gives 32767 * 3 / 32768 = 2. The next call starts
        // from `baseX` again, so shifts do not add up.
        figureX = int16_t(figureX + int32_t(dosRand()) * 3 / 32768);
        jitterCounter = 0;
    }
    copyRectTransparent(2, 0, sy, FIGURE_WIDTH, h, COMPOSITION, figureX, figureY);
}

void runFigureAnimation() {
    loadWithPalette("RPGT009.QXP", 1);
    applyPalette();
    load("RPGT010.QXP", 2);
    // x + w stays 320, so the copy ends exactly at the row's end: from 319 and 1 down to 100 and
    // 220, in 220 frames.
    int16_t x = 319, w = 1;
    jitterCounter = 0;

    // The part slides in from the right edge; its right edge stays at column 319.
    for (;;) {
        figureFrame();
        copyRectTransparent(2, SLIDE_SHEET_X, SLIDE_Y, w, SLIDE_ROWS, COMPOSITION, x, SLIDE_Y);
        showBuffer(COMPOSITION);
        // Tested after the frame is shown, so the final position at column 100 still reaches the
        // screen.
        if (x <= SLIDE_STOP_X) break;
        --x;
        ++w;
    }

    // The speech bubble goes onto the screen only, so showing buffer 5 takes it away.
    copyRectTransparent(2, 0, BUBBLE_SHEET_Y, BUBBLE_WIDTH, BUBBLE_ROWS, 0, int16_t(figureX - 30),
                        int16_t(figureY - 10));
    waitScaled(800);
    showBuffer(COMPOSITION);

    load("RPGT011.QXP", 3);
    figureFrame();
    overlay(3);
    showBuffer(COMPOSITION);

    load("RPGT012.QXP", 3);
    load("RPGT013.QXP", 4);
    for (int i = 0; i < WAVE_REPEATS; ++i) {
        figureFrame();
        overlay(3);
        showBuffer(COMPOSITION);
        waitScaled(100);
        figureFrame();
        overlay(4);
        showBuffer(COMPOSITION);
        waitScaled(100);
    }

    load("RPGT011.QXP", 3);
    drawFigureFrame(70, 90, 95);
    overlay(3);
    showBuffer(COMPOSITION);
    copyBuffer(COMPOSITION, 1);   // the background of S8
}

void runScenes() {
    loadWithPalette("RPGT000.QXP", 1);
    load("RPGT001.QXP", 2);
    applyPalette();
    dissolveToScreen(1);
    rise(S1);
    if (clickSkips()) return;

    dissolveToScreen(1);
    // S1 and S2 share the sheet in buffer 2: S1 takes its picture from row 0, S2 from row 110.
    rise(S2);
    if (clickSkips()) return;

    dissolveToScreen(1);
    loadWithPalette("RPGT002.QXP", 2);
    load("RPGT003.QXP", 3);
    applyPalette();
    dissolveToScreen(1);
    rise(S3);
    if (clickSkips()) return;

    loadWithPalette("RPGT004.QXP", 2);   // its palette is loaded but never applied
    rise(S4);
    if (clickSkips()) return;

    dissolveToScreen(1);
    loadWithPalette("RPGT005.QXP", 2);
    applyPalette();
    rise(S5);
    if (clickSkips()) return;

    dissolveToScreen(1);
    loadWithPalette("RPGT006.QXP", 2);
    load("RPGT008.QXP", 3);
    applyPalette();
    dissolveToScreen(1);
    rise(S6);
    if (clickSkips()) return;

    // Waits for no click and loads new pictures into buffers 1 to 4; it leaves its last frame in
    // buffer 1, over which S8 rises.
    runFigureAnimation();

    load("RPGT014.QXP", 2);
    rise(S8);
    if (clickSkips()) return;

    // Loaded without its palette, so it appears in the colours of RPGT009, the last ones applied.
    load("RPGT000.QXP", 1);
    dissolveToScreen(1);
    load("RPGT007.QXP", 1);
    load("RPGT015.QXP", 2);
    load("RPGT016.QXP", 3);
    loadWithPalette("RPGT017.QXP", 4);
    applyPalette();
    rise(S9);
    // The button is not tested here, so a right click goes on to S10 as well.
    waitForClick();
    dissolveToScreen(3);
    waitScaled(500);
    showBuffer(4);
    waitScaled(500);
    showBuffer(3);
    // Buffer 1 is blanked for the melt, which is why S10 has to load its background anew.
    fillBuffer(0, 1);
    meltReveal(1);

    load("RPGT021.QXP", 1);
    dissolveToScreen(1);
    load("RPGT020.QXP", 2);
    rise(S10);
    waitForClick();
}
