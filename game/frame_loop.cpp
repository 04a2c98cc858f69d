// The frame loop as far as the game is built: the view of the party's place drawn into
// buffer 5 and shown at every retrace with the music kept going, until the program is
// asked to end.
#include "frame_loop.h"

#include "music.h"
#include "screen_buffers.h"
#include "view_cells.h"
#include "view_renderer.h"

void runFrameLoop() {
    for (;;) {
        keepMusicPlaying();
        computeViewCells();
        drawDungeonView();
        waitVerticalRetrace();
        showBuffer(5);
    }
}
