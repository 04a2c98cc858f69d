// The frames of "RPGS.000": the board's stone surround with a door in the view's place,
// its two wings drawing apart a little more in every frame while a warm light grows in
// the passage behind them.
#include "puzzle_bank.h"

#include <cmath>

#include "game_screen_places.h"
#include "noise.h"
#include "palettes.h"
#include "shapes.h"
#include "surfaces.h"

namespace {

// A wing of iron-bound planks over [x0, x1] of the view, its edge toward the seam lit.
void doorWing(Canvas& c, const ArtPalette& p, int x0, int x1, int y0, int y1, bool left) {
    if (x1 < x0) return;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const int plank = (x - (left ? x1 : x0) + 400) / 11;
            const float grain = (fractalNoise(float(x) * 0.5f, float(y) * 0.05f, 2, uint32_t(plank)) - 0.5f) * 0.2f;
            float level = 0.32f + grain + (hashNoise(plank, 0, 3) - 0.5f) * 0.1f;
            if ((x - x0) % 11 == 0) level = 0.1f;
            c.set(x, y, ditheredShade(p.wood, level, x, y));
        }
    for (int band : {y0 + 14, (y0 + y1) / 2, y1 - 16})
        for (int y = band; y < band + 4; ++y)
            for (int x = x0; x <= x1; ++x) c.set(x, y, ditheredShade(p.grey, y == band ? 0.6f : 0.32f, x, y));
    const int edge = left ? x1 : x0;
    for (int y = y0; y <= y1; ++y) c.set(edge, y, p.grey.at(left ? 3 : 9));
}

}  // namespace

Canvas paintDoorOpening(int frame) {
    namespace gs = game_screen;
    const ArtPalette& p = gamePalette();
    Canvas c(PICTURE_WIDTH, PICTURE_HEIGHT, GAME_CONTOUR);
    stoneBlocks(c, {0, 0, 319, PUZZLE_SHOWN_ROWS - 1}, p.grey, 26, 13, 301, 0.32f);
    const int x0 = gs::VIEW_X + 16, x1 = gs::VIEW_X + gs::VIEW_W - 17, y0 = 12, y1 = PUZZLE_SHOWN_ROWS - 1;
    const float open = float(frame) / float(PUZZLE_BANK_FRAMES - 1);
    // The passage behind: a warm glow that fills it as the door opens.
    const float cx = float(x0 + x1) / 2;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const float d = std::hypot((float(x) - cx) / float(x1 - x0), float(y - y0) / float(y1 - y0) - 0.45f);
            c.set(x, y, ditheredShade(p.gold, (0.25f + 0.75f * open) * (1.1f - d * 1.4f), x, y));
        }
    const int gap = int(open * float(x1 - x0) * 0.46f);
    const int seam = (x0 + x1) / 2;
    doorWing(c, p, x0, seam - gap, y0, y1, true);
    doorWing(c, p, seam + 1 + gap, x1, y0, y1, false);
    // The frame of the doorway and its lintel.
    bevel(c, {x0 - 6, y0 - 6, x1 + 6, y1 + 6}, 6, p.grey, true);
    // Sparks running along the seam while the lock lets go.
    if (frame <= 2) {
        ArtRandom rng(uint32_t(310 + frame));
        for (int k = 0; k < 30; ++k) {
            const int y = rng.range(y0, y1), x = seam + rng.range(-2, 2) + (rng.range(0, 1) ? gap : -gap);
            c.set(x, y, p.sky.at(rng.range(10, 15)));
        }
    }
    return c;
}

bool writePuzzleBank(const std::string& dataDir) {
    std::vector<PictureBankRecord> records;
    for (int k = 0; k < PUZZLE_BANK_FRAMES; ++k) records.push_back({gamePalette().rgb, paintDoorOpening(k).pixels});
    return writePictureBank(dataDir + "/RPGS.000", records);
}
