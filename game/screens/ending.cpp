// The ending. Picture 2's palette serves the whole show; the rises are not timed, they
// take as long as their 198 screen copies do.
#include "ending.h"

#include "mouse.h"
#include "music.h"
#include "palette.h"
#include "pictures.h"
#include "screen_buffers.h"

namespace {

constexpr uint8_t FIRST_ENDING_SONG = 20;
constexpr uint8_t SECOND_ENDING_SONG = 3;
constexpr char BANK[] = "RPGS.001";

// The last argument tells the bank loader whether to take the picture's palette too; the load
// itself does not call applyPalette.
void load(uint8_t picture, ScreenBufferId buffer, uint8_t withPalette) {
    scratchResult = loadBankPicture(picture, buffer, BANK, withPalette);
}

// The 220 pixels wide strip at column 100 of `source` rises over picture 2 in buffer 3.
void rise(ScreenBufferId source) {
    for (int16_t h = 1; h <= 198; ++h) {
        // Each step is built in buffer 4 from a fresh backdrop, so the former position leaves no
        // trail on the screen. At h = 50 the strip's top 50 rows cover rows 150 to 199; the last
        // step leaves its top at row 2.
        copyBuffer(3, 4);
        copyRectTransparent(source, 100, 0, 220, h, 4, 100, int16_t(200 - h));
        copyBuffer(4, 0);
    }
}

}  // namespace

void playEnding() {
    fadeOutPalette();
    fillBuffer(0, 0);
    do {
        playSong(FIRST_ENDING_SONG);
        load(0, 1, 0);
        load(1, 2, 0);
        load(2, 3, 1);
        applyPalette();
        dissolveToScreen(3);
        rise(1);
        waitForClick();
        dissolveToScreen(3);
        rise(2);
        // The next three pictures are loaded while the risen one still stands on the screen, so
        // the click is followed by the dissolve without a loading pause.
        load(6, 1, 0);
        load(7, 2, 0);
        load(8, 3, 0);
        waitForClick();
        playSong(SECOND_ENDING_SONG);
        dissolveToScreen(1);
        waitScaled(1000);
        showBuffer(2);
        waitForClick();
        dissolveToScreen(3);
        // Picture 8 is on the screen already; loading it into buffer 1 as well lets the sequence
        // go on from there while buffer 3 takes picture 10.
        load(8, 1, 0);
        load(9, 2, 0);
        load(10, 3, 0);
        showBuffer(1);
        waitScaled(1000);
        showBuffer(2);
        waitScaled(1000);
        showBuffer(3);
        waitScaled(500);
        load(10, 1, 0);
        load(11, 2, 0);
        load(12, 3, 0);
        showBuffer(1);
        waitScaled(500);
        showBuffer(2);
        waitForClick();
        showBuffer(3);
        waitScaled(1000);
        load(13, 1, 0);
        showBuffer(1);
        waitForClick();
        load(4, 1, 1);
        load(5, 2, 1);
        dissolveToScreen(1);
        waitScaled(200);
        dissolveToScreen(2);
        waitForClick();
    } while (mouseButtons == 2);
}
