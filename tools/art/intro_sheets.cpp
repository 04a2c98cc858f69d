// The intro's sheets: pictures whose parts the scenes cut out and lay over a background
// with colour 0 as transparency. Caption scrolls sit exactly in the rectangles the rises
// take; the sprite sheet of the road scene keeps each part inside its own rectangle.
#include "intro_pictures.h"

#include <cmath>

#include "figures.h"
#include "lettering.h"
#include "palettes.h"
#include "scenery.h"
#include "shapes.h"

Canvas paintOpeningCaptions() {
    const ArtPalette& p = introPalette();
    Canvas c;
    storyScroll(c, {0, 0, 199, 109},
                {"IM TAL VON ELDMOOR", "LEBTEN DIE MENSCHEN LANGE", "IN FRIEDEN. DOCH SEIT DEM", "LETZTEN WINTER STEIGEN AUS",
                 "DEN GÄNGEN UNTER DEM BERG", "QOR SCHATTEN HERAUF.", "WER HINABSTIEG, KEHRTE", "NIE ZURÜCK."},
                p, 1, true);
    storyScroll(c, {0, 110, 199, 159}, {"DA RIEF DER RAT DER STADT", "NACH TAPFEREN, DIE DAS", "DUNKEL BEZWINGEN."}, p, 2);
    return c;
}

Canvas paintHeroCaptions() {
    const ArtPalette& p = introPalette();
    Canvas c;
    storyScroll(c, {0, 0, 199, 52}, {"IN DER SCHENKE ZUM GRAUEN", "KEILER MELDETEN SICH DREI,", "DIE DEN MUT DAZU HATTEN."}, p,
                3);
    storyScroll(c, {0, 80, 219, 115}, {"EIN KRIEGER -", "STARK WIE EIN BÄR."}, p, 4, true);
    storyScroll(c, {0, 120, 219, 165}, {"EINE MAGIERIN -", "KUNDIG DER ALTEN ZEICHEN", "UND DES FEUERS."}, p, 5, true);
    return c;
}

Canvas paintScoutCaption() {
    const ArtPalette& p = introPalette();
    Canvas c;
    storyScroll(c, {0, 0, 219, 62},
                {"UND EIN SPÄHER -", "SEIN PFEIL FEHLT NIE.", "IM MORGENGRAUEN BRACHEN", "DIE DREI AUF."}, p, 6, true);
    return c;
}

// The companions as they stand once they have walked in, in screen places.
void drawCompanions(Canvas& c, const ArtPalette& p, Pose magePose) {
    drawFigure(c, 228, 181, 70, mageLook(p), magePose, -1);
    drawFigure(c, 282, 182, 72, scoutLook(p), Pose::Stand, -1);
}

Canvas paintRoadSpriteSheet() {
    const ArtPalette& p = introPalette();
    Canvas c;
    // The leader in the normal frame (0, 0, 120 x 85): inside columns 0..99, feet on row 84.
    {
        Canvas f(100, 85);
        drawFigure(f, 46, 83, 76, warriorLook(p), Pose::Stand, 1);
        blit(c, f, 0, 0);
    }
    // The leader with raised sword (0, 90, 120 x 95): rows 90..179 only, so the bubble's
    // rows below stay clear; drawn 10 pixels further left, the feet keep their place.
    {
        Canvas f(100, 90);
        drawFigure(f, 56, 83, 76, warriorLook(p), Pose::Raise, 1);
        blit(c, f, 0, 90);
    }
    // The speech bubble (0, 180, 106 x 20), within columns 0..99 and below row 184,
    // where the raised pose's rectangle ends.
    {
        Canvas b(100, 15);
        fillEllipse(b, 50, 6, 49, 6, solid(p.grey.at(14)));
        fillPolygon(b, {{70, 10}, {80, 10}, {86, 15}}, solid(p.grey.at(14)));
        LetterStyle s;
        s.colour = p.grey.at(1);
        drawLetteringCentred(b, 0, 99, 3, "AUF, FREUNDE!", s);
        outlineSprite(b, p.grey.at(1));
        blit(c, b, 0, 185);
    }
    // The companions walking in (100, 60, 220 x 140): columns 120..319 in their screen places.
    {
        Canvas f(320, 200);
        drawFigure(f, 228, 181, 70, mageLook(p), Pose::Walk, -1);
        drawFigure(f, 282, 182, 72, scoutLook(p), Pose::Walk, -1);
        blitPart(c, f, 120, 60, 200, 140, 120, 60, true);
    }
    return c;
}

Canvas paintCompanionsOverlay(int glowFrame) {
    const ArtPalette& p = introPalette();
    Canvas c;
    drawCompanions(c, p, glowFrame > 0 ? Pose::Raise : Pose::Stand);
    if (glowFrame > 0) {   // the mage's light, flickering between two frames
        const float ox = 228 - 0.02f * 70, oy = 181 - 70 + 0.08f * 70 - 0.5f * 70 - 1.5f;
        const float r = glowFrame == 1 ? 9.0f : 13.0f;
        fillEllipse(c, ox, oy, r, r, [&](int x, int y) {
            const float d = std::hypot(float(x) - ox, float(y) - oy) / r;
            if (c.get(x, y) != 0 && d < 0.4f) return -1;
            return d < 1 && (d < 0.5f || ((x + y + glowFrame) & 1)) ? int(ditheredShade(p.gold, 1.0f - d * 0.6f, x, y)) : -1;
        });
        for (int k = 0; k < 8; ++k) {
            const float a = float(k) * 0.785f + float(glowFrame) * 0.39f;
            const int sx = int(ox + std::cos(a) * r * 1.6f), sy = int(oy + std::sin(a) * r * 1.6f);
            c.set(sx, sy, p.gold.at(15));
            c.set(sx + 1, sy, p.gold.at(10));
        }
    }
    return c;
}

Canvas paintJourneyCaption() {
    const ArtPalette& p = introPalette();
    Canvas c;
    // At the top: risen, it rests above the heroes of the road scene instead of over them.
    storyScroll(c, {10, 4, 309, 60},
                {"DREI TAGE WANDERTEN SIE DURCH WALD", "UND FELS, BIS DER BERG QOR", "VOR IHNEN AUFRAGTE."}, p, 7);
    return c;
}

Canvas paintGateCaption() {
    const ArtPalette& p = introPalette();
    Canvas c;
    storyScroll(c, {20, 8, 299, 62},
                {"AM ABEND STANDEN SIE VOR DEM", "ALTEN TOR. DER KRIEGER HOB DIE HAND,", "UND DAS TOR ÖFFNETE SICH ..."},
                p, 8);
    return c;
}

Canvas paintDepthCaption() {
    const ArtPalette& p = introPalette();
    Canvas c;
    storyScroll(c, {30, 6, 289, 64},
                {"HINTER IHNEN FIEL DAS TOR INS", "SCHLOß. WAS SIE IN DER TIEFE", "ERWARTET, LIEGT IN EUREN HÄNDEN."},
                p, 9);
    return c;
}
