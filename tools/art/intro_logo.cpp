// The logo sequence's pictures: our studio's sign ("KVT1.QXP"), the title parts that
// rise over black and over the backdrop ("KVT0.QXP": the title in rows 0..39, the
// subtitle in the 100 x 16 block at (0, 155)), and the backdrop ("KVT2.QXP"), which
// carries the title where the rise leaves it (rows 65..104).
#include "intro_pictures.h"

#include <cmath>

#include "lettering.h"
#include "noise.h"
#include "palettes.h"
#include "scenery.h"
#include "shapes.h"

namespace {

constexpr int TITLE_ROWS = 40;
constexpr int TITLE_REST_Y = 65;   // where the first rise leaves the title's top row
// The subtitle's part rises at screen x 135, 100 wide; "DAS VERLIES" is too wide to be
// centred on the screen inside it, so it starts at the part's left edge and the title,
// the mountain and the gate take its middle as their axis.
constexpr int SUBTITLE_RISE_X = 135;
constexpr LetterSize SUBTITLE_SIZE = LetterSize::Bold;
float titleAxisX() { return float(SUBTITLE_RISE_X) + float(textWidth("DAS VERLIES", SUBTITLE_SIZE)) / 2; }

// The title banner: "QOR" between two ornamented bars, on colour 0.
void paintTitleBanner(Canvas& c, int top) {
    const ArtPalette& p = introPalette();
    LetterStyle s;
    s.size = LetterSize::Huge;
    s.fill = &p.gold;
    s.fillTop = 1.0f;
    s.fillBottom = 0.3f;
    s.outline = p.red.at(2);
    s.shadow = p.grey.at(1);
    s.shadowOffset = 2;
    const int axis = int(titleAxisX());
    drawLetteringCentred(c, axis - 160, axis + 159, top + 5, "QOR", s);
    for (int side = -1; side <= 1; side += 2) {
        const float x0 = float(axis) + float(side) * 48, x1 = float(axis) + float(side) * 140;
        litCapsule(c, x0, float(top + 19), x1, float(top + 19), 2.2f, 0.8f, p.gold, 0.6f, 0.35f);
        for (int k = 0; k < 3; ++k) {
            const float dx = x0 + float(side) * (22.0f + 30.0f * float(k));
            fillPolygon(c, {{dx, float(top + 13)}, {dx + 4, float(top + 19)}, {dx, float(top + 25)}, {dx - 4, float(top + 19)}},
                        [&](int x, int y) { return int(ditheredShade(p.red, 0.75f - 0.05f * float(y - top - 13), x, y)); });
        }
    }
}

} // namespace

Canvas paintStudioLogo() {
    const ArtPalette& p = introPalette();
    Canvas c;
    // A faint violet glow behind a cut crystal.
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x) {
            const float d = std::hypot(float(x - 160) / 150.0f, float(y - 80) / 90.0f);
            if (d < 1) c.set(x, y, ditheredShadeFromBlack(p.violet, 0.3f * (1 - d) * (1 - d), x, y));
        }
    const float cx = 160, cy = 72;
    const Point facets[][3] = {
        {{cx, cy - 46}, {cx - 22, cy - 8}, {cx, cy}},   {{cx, cy - 46}, {cx, cy}, {cx + 22, cy - 8}},
        {{cx - 22, cy - 8}, {cx, cy + 40}, {cx, cy}},    {{cx + 22, cy - 8}, {cx, cy}, {cx, cy + 40}},
    };
    const float lights[] = {0.95f, 0.6f, 0.7f, 0.35f};
    for (int f = 0; f < 4; ++f)
        litPolygon(c, {facets[f][0], facets[f][1], facets[f][2]}, p.violet, lights[f], lights[f] - 0.25f);
    drawLine(c, int(cx), int(cy - 46), int(cx), int(cy + 40), p.violet.at(15));
    for (int k = 0; k < 4; ++k) {   // sparkles
        const int sx = int(cx) - 30 + k * 21, sy = int(cy) - 40 + (k % 2) * 60;
        drawLine(c, sx - 3, sy, sx + 3, sy, p.grey.at(13));
        drawLine(c, sx, sy - 3, sx, sy + 3, p.grey.at(13));
    }
    LetterStyle s;
    s.size = LetterSize::Large;
    s.fill = &p.steel;
    s.fillTop = 1.0f;
    s.fillBottom = 0.35f;
    s.outline = p.violet.at(2);
    drawLetteringCentred(c, 0, 319, 128, "QUARZMÜHLE", s);
    LetterStyle small;
    small.colour = p.violet.at(12);
    drawLetteringCentred(c, 0, 319, 150, "S O F T W A R E", small);
    return c;
}

Canvas paintTitleParts() {
    const ArtPalette& p = introPalette();
    Canvas c;
    paintTitleBanner(c, 0);
    LetterStyle s;
    s.size = SUBTITLE_SIZE;
    s.fill = &p.steel;
    s.fillTop = 1.0f;
    s.fillBottom = 0.5f;
    s.shadow = p.grey.at(1);
    drawLettering(c, 0, 159, "DAS VERLIES", s);
    return c;
}

Canvas paintTitleBackdrop() {
    const ArtPalette& p = introPalette();
    Canvas c;
    verticalGradient(c, {0, 0, 319, 150}, p.sky, 0.02f, 0.3f);
    starField(c, {0, 0, 319, 120}, 120, 41, p);
    moon(c, 262, 34, 11, p.grey);
    clouds(c, {0, 20, 319, 110}, p.violet, 9, 0.35f, 0.2f);
    mountainPeak(c, titleAxisX(), 48, 230, 199, p.stone, 3, 0.22f);
    mountainRange(c, 199, 140, 175, 0.02f, p.stone, 8, 0.12f);
    dungeonGate(c, int(titleAxisX()), 199, 40, 44, p, true, 0.75f);
    Canvas banner(320, TITLE_ROWS);
    paintTitleBanner(banner, 0);
    blit(c, banner, 0, TITLE_REST_Y, true);
    // Shade the rock where the subtitle comes to rest (x 135..234, rows 131..146).
    lightPool(c, titleAxisX(), 139, 70, 16, p.stone, -0.3f);
    return c;
}
