// The pictures events bring into the view: the fall through a pit in four frames (the
// shaft's walls rushing up, the light above shrinking to nothing), the event pictures
// ("RE" n ".QXB", colour 0 transparent) and the hellish palette of effect 20. The people
// the party meets ("RC" n ".QXB") are painted in event_people, the later halls' pictures
// in event_scenes.
#include <array>
#include <cmath>

#include "box_kit.h"
#include "event_art.h"
#include "modal_pictures.h"
#include "noise.h"
#include "palettes.h"
#include "shapes.h"

namespace {

const ArtPalette& P() { return gamePalette(); }

constexpr int VIEW_W = 176, VIEW_H = 120;

}  // namespace

Canvas paintFall(int frame) {
    const ArtPalette& p = P();
    Canvas c(VIEW_W, VIEW_H, 0);
    // Looking up the shaft: the opening above grows smaller and dimmer frame by frame, the
    // rock around it streaks upward with the speed of the fall.
    const float cx = 88, cy = 30 - float(frame) * 6, hole = 34 - float(frame) * 10;
    const float light = 1.0f - float(frame) * 0.3f;
    for (int y = 0; y < VIEW_H; ++y)
        for (int x = 0; x < VIEW_W; ++x) {
            const float dx = float(x) + 0.5f - cx, dy = float(y) + 0.5f - cy, d = std::hypot(dx, dy * 1.3f);
            if (d < hole) {
                c.set(x, y, ditheredShadeFromBlack(p.grey, 0.45f * light * (1 - d / hole * 0.5f), x, y));
                continue;
            }
            const float a = std::atan2(dy, dx);
            const float streak = fractalNoise(a * 9.0f, d * 0.02f * (1 + float(frame)), 3, 13 + uint32_t(frame));
            const float fade = std::max(0.0f, 1 - (d - hole) / (70 - float(frame) * 10));
            c.set(x, y, ditheredShadeFromBlack(p.grey, (0.12f + streak * 0.3f) * fade * light, x, y));
        }
    if (frame == 3) {
        LetterStyle s;
        s.colour = p.grey.at(9);
        drawLetteringCentred(c, 0, VIEW_W - 1, 96, "TIEFER ...", s);
    }
    return c;
}

Canvas paintCharacterPortrait(int person) {
    switch (person) {
    case 1: return paintHermit();
    case 2: return paintDwarf();
    case 3: return paintMerchant();
    case 4: return paintKingsGhost();
    case 5: return paintCaptiveSorceress();
    default: return paintShadowLord();
    }
}

Canvas paintEventPicture(int n) {
    switch (n) {
    case 3: return paintCrownOnPedestal();
    case 4: return paintFallenAdventurer();
    case 5: return paintCarvedMap();
    case 6: return paintDragonHoard();
    case 1: return paintTunnelGhost();
    default: break;
    }
    const ArtPalette& p = P();
    Canvas c(VIEW_W, VIEW_H, 0);
    // The glowing sign on a wall: a rune in gold light.
    for (int y = 0; y < VIEW_H; ++y)
        for (int x = 0; x < VIEW_W; ++x) {
            const float d = std::hypot(float(x) - 88, float(y) - 60) / 60;
            if (d < 1 && hashNoise(x, y, 3) < (1 - d) * 0.6f) c.set(x, y, ditheredShade(p.gold, 0.3f + (1 - d) * 0.5f, x, y));
        }
    for (const auto& l : {std::array<int, 4>{88, 24, 88, 96}, {88, 24, 112, 48}, {88, 60, 64, 84}, {88, 60, 112, 84}})
        for (int w = -2; w <= 2; ++w) drawLine(c, l[0] + w, l[1], l[2] + w, l[3], w == 0 ? p.gold.at(15) : p.gold.at(12));
    return c;
}

// The cult's light reddens the view alone: the panel, the bars, the inventory bar, the
// automap and the message screens keep the shared colours, so they stay readable until
// the next level change. One file serves every level whose event loads it, so each kit
// entry takes its brightness averaged over the themes, then the light's hue.
Palette6 hellishPalette() {
    Palette6 out = gamePalette().rgb;
    for (int i = GAME_SHARED_COLOURS; i < GAME_WHITE; ++i) {
        if (i == GAME_CURTAIN) continue;   // the curtain keeps its velvet under this light too
        float l = 0;
        for (int t = 0; t < WALL_THEME_COUNT; ++t) {
            const Palette6& rgb = gamePalette(WallTheme(t)).rgb;
            l += 0.3f * rgb[size_t(i * 3)] + 0.59f * rgb[size_t(i * 3 + 1)] + 0.11f * rgb[size_t(i * 3 + 2)];
        }
        l /= WALL_THEME_COUNT;
        out[size_t(i * 3)] = uint8_t(std::min(63.0f, l * 1.6f + 6));
        out[size_t(i * 3 + 1)] = uint8_t(std::min(63.0f, l * 0.55f));
        out[size_t(i * 3 + 2)] = uint8_t(std::min(63.0f, l * 0.2f));
    }
    return out;
}
