// The frame loop as far as the game is built: the screen of buffer 4 (the decor kit
// and the party panel) shown at every retrace with the music kept going, until the
// program is asked to end.
#include "frame_loop.h"

#include "music.h"
#include "screen_buffers.h"

void runFrameLoop() {
    for (;;) {
        keepMusicPlaying();
        copyBuffer(4, 5);
        showBuffer(5);
        waitVerticalRetrace();
    }
}
