// The box kit's surfaces and labels, all in the shared colours 0..127 so every box
// looks the same under every level's palette.
#include "box_kit.h"

#include <cmath>

#include "noise.h"
#include "palettes.h"
#include "shapes.h"

namespace box_kit {

namespace {
// Painters for boxes call these functions on their own canvas, and each one paints straight over
// what is there, so backgrounds such as oak or stone must come before the fields, buttons and
// letters on them. Colours come from the game palette through one accessor, and rectangles include
// their last row and column. Shapes and lettering are left to the shared helpers, with the styles
// set here.
const ArtPalette& P() { return gamePalette(); }
}  // namespace

void oakPanel(Canvas& c, Rect r, uint32_t seed, int frame) {
    const ArtPalette& p = P();
    woodPlanks(c, r, p.wood, 12, true, seed, 0.3f);
    if (frame > 0) bevel(c, r, frame, p.gold, true);
    if (frame > 1) {
        // The second edge starts just inside the brass: with a frame of 3, a panel over 0..99 gets
        // it at 3..96. A frame of 1 has brass alone, 0 bare planks.
        const Rect inner{r.x0 + frame, r.y0 + frame, r.x1 - frame, r.y1 - frame};
        bevel(c, inner, 1, p.wood, false);
    }
}

void stoneWall(Canvas& c, Rect r, uint32_t seed, float base) {
    stoneBlocks(c, r, P().grey, 20, 10, seed, base);
}

void brassButton(Canvas& c, Rect r, const std::string& text, LetterSize size) {
    const ArtPalette& p = P();
    fillRect(c, r.x0, r.y0, r.x1, r.y1, GAME_CONTOUR);
    buttonFace(c, {r.x0 + 1, r.y0 + 1, r.x1 - 1, r.y1 - 1}, p.gold, 0.5f);
    const int h = textHeight(size);
    // One row below the exact middle: on rows 10..24, letters 7 high start at (35 - 7) / 2 + 1 =
    // 15.
    engrave(c, r.x0, r.x1, (r.y0 + r.y1 + 1 - h) / 2 + 1, text, size);
}

void ironButton(Canvas& c, Rect r) {
    const ArtPalette& p = P();
    fillRect(c, r.x0, r.y0, r.x1, r.y1, GAME_CONTOUR);
    buttonFace(c, {r.x0 + 1, r.y0 + 1, r.x1 - 1, r.y1 - 1}, p.grey, 0.45f);
}

void parchmentField(Canvas& c, Rect r, uint32_t seed) {
    const ArtPalette& p = P();
    for (int y = r.y0; y <= r.y1; ++y)
        for (int x = r.x0; x <= r.x1; ++x) {
            const float stain = fractalNoise(float(x) * 0.08f, float(y) * 0.1f, 3, seed);
            // A stain of 0.5 gives shade 0.72; 0 gives 0.545 and 1 gives 0.895, so the blotches
            // stay light under dark text.
            shadePixel(c, x, y, p.parchment, 0.72f + (stain - 0.5f) * 0.35f);
        }
    // Comes last, as the loop above also paints the border pixels.
    bevel(c, r, 1, p.wood, false);
}

void darkWell(Canvas& c, Rect r) {
    const ArtPalette& p = P();
    recess(c, r, p.grey, 0.08f);
    // Flattens all but the outermost ring of r, so bright text gets one even colour behind it.
    fillRect(c, r.x0 + 1, r.y0 + 1, r.x1 - 1, r.y1 - 1, p.grey.at(0));
}

void engrave(Canvas& c, int x0, int x1, int y, const std::string& text, LetterSize size) {
    LetterStyle s;
    s.size = size;
    s.colour = GAME_CONTOUR;
    s.shadow = P().gold.at(14);
    drawLetteringCentred(c, x0, x1, y, text, s);
}

void giltTitle(Canvas& c, int x0, int x1, int y, const std::string& text, LetterSize size) {
    const ArtPalette& p = P();
    LetterStyle s;
    s.size = size;
    s.fill = &p.gold;
    s.fillTop = 1.0f;
    s.fillBottom = 0.4f;
    s.outline = GAME_CONTOUR;
    s.shadow = GAME_CONTOUR;
    drawLetteringCentred(c, x0, x1, y, text, s);
}

void label(Canvas& c, int x, int y, const std::string& text, uint8_t colour, int shadow) {
    LetterStyle s;
    s.colour = colour;
    s.shadow = shadow;
    drawLettering(c, x, y, text, s);
}

// The direction indexes both tables, so it must be 0..3. With dir 1, size 5 and centre (10, 10),
// the head's corners are (15, 10), (10, 15) and (10, 5).
void arrow(Canvas& c, float cx, float cy, int dir, float size) {
    const ArtPalette& p = P();
    static constexpr float UX[] = {0, 1, 0, -1}, UY[] = {-1, 0, 1, 0};
    const float ux = UX[dir], uy = UY[dir], vx = -uy, vy = ux;
    auto at = [&](float along, float across, float o) {
        return Point{cx + ux * along + vx * across + o, cy + uy * along + vy * across + o};
    };
    // The contour copy, one pixel right and down, goes first; in the other order it would cover
    // the brass.
    for (int pass = 0; pass < 2; ++pass) {
        const float o = pass == 0 ? 1.0f : 0.0f;
        const PixelPainter paint = pass == 0 ? solid(GAME_CONTOUR) : PixelPainter([&](int x, int y) {
            return int(ditheredShade(p.gold, 0.8f - ((float(x) - cx) + (float(y) - cy)) / (3 * size), x, y));
        });
        fillPolygon(c, {at(size, 0, o), at(0, size, o), at(0, -size, o)}, paint);
        // The shaft reaches half a pixel into the head, so no seam opens between them.
        fillPolygon(c, {at(0.5f, size * 0.4f, o), at(0.5f, -size * 0.4f, o), at(-size, -size * 0.4f, o), at(-size, size * 0.4f, o)},
                    paint);
    }
}

void rivets(Canvas& c, Rect r, int inset) {
    const ArtPalette& p = P();
    for (const Point q : {Point{float(r.x0 + inset), float(r.y0 + inset)}, Point{float(r.x1 - inset), float(r.y0 + inset)},
                          Point{float(r.x0 + inset), float(r.y1 - inset)}, Point{float(r.x1 - inset), float(r.y1 - inset)}}) {
        litEllipse(c, q.x + 0.5f, q.y + 0.5f, 1.6f, 1.6f, p.gold, 0.6f);
    }
}

}  // namespace box_kit
