// The view's background in a decor kit: ceiling and floor in perspective behind every
// wall, fading into the dark, and the floor pictures "RPGB0.PEM" .. "RPGB2.PEM" that the
// game shows over its lower half on every other step: the same floor, its pattern half a
// cell further on, as a step would carry it.
#include <algorithm>
#include <cmath>

#include "game_pictures.h"
#include "ems_page_layout.h"
#include "game_screen_places.h"
#include "view_geometry.h"

namespace {

using namespace view_geometry;

// The colour of the background at a view pixel; `floorShift` moves the floor's pattern
// (not its light) toward the party by that many cells.
uint8_t backgroundPixel(const ViewBackground& look, int x, int y, float floorShift) {
    const float sx = float(x) + 0.5f, sy = float(y) + 0.5f;
    const WallTheme ramps = WallTheme::Stone;   // every theme keeps its ramps in one place
    const float zf = floorDepthAtRow(sy), zc = ceilingDepthAtRow(sy);
    if (zf >= 0 && zf <= FARTHEST_Z) {
        const Surface s = floorAt(look.floor, ramps, (sx - CENTRE_X) / scaleAt(zf), zf + floorShift);
        const float level = s.level * torchLight(zf) * 0.92f + s.glow * std::min(1.0f, 1.4f - zf * 0.22f);
        return clearOfCurtain(ditheredShadeFromBlack(s.ramp, level, x, y), x, y);
    }
    if (zc >= 0 && zc <= FARTHEST_Z) {
        const Surface s = ceilingAt(look.ceiling, ramps, (sx - CENTRE_X) / scaleAt(zc), zc);
        const float level = s.level * torchLight(zc) * 0.8f + s.glow * std::min(1.0f, 1.3f - zc * 0.2f);
        return clearOfCurtain(ditheredShadeFromBlack(s.ramp, level, x, y), x, y);
    }
    return GAME_CONTOUR;   // beyond the torch: black that is not the transparent colour
}

}  // namespace

void paintViewBackground(Canvas& c, const ViewBackground& look) {
    using namespace game_screen;
    for (int y = VIEW_Y; y < VIEW_Y + VIEW_H; ++y)
        for (int x = VIEW_X; x < VIEW_X + VIEW_W; ++x) c.set(x, y, backgroundPixel(look, x, y, 0));
}

std::vector<uint8_t> paintFloorPage(FloorPattern floor) {
    using namespace game_screen;
    const ViewBackground look{floor, CeilingStyle::Beams};
    std::vector<uint8_t> pixels(size_t(FLOOR_PAGE_WIDTH) * FLOOR_PAGE_HEIGHT);
    for (int y = 0; y < FLOOR_PAGE_HEIGHT; ++y)
        for (int x = 0; x < FLOOR_PAGE_WIDTH; ++x)
            pixels[size_t(y * FLOOR_PAGE_WIDTH + x)] = backgroundPixel(look, VIEW_X + x, FLOOR_PAGE_ROW + y, 0.5f);
    return pixels;
}
