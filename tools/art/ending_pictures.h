// The ending's picture bank "RPGS.001": fourteen full screens telling how the three
// heroes carry the crown out of the depths and home to Eldmoor. The show applies picture
// 2's palette once, so every record is painted under, and carries, the intro's palette:
// the story ends in the colours it began in.
#pragma once

#include <string>
#include <vector>

#include "canvas.h"
#include "figures.h"
#include "shapes.h"

constexpr int ENDING_PICTURES = 14;
// Pictures 0 and 1 rise over picture 2: only their strip of columns RISE_X.. (RISE_W
// wide) is shown, rows 0..RISE_ROWS - 1 placed two rows down, colour 0 transparent.
constexpr int RISE_X = 100, RISE_W = 220, RISE_ROWS = 198, RISE_DROP = 2;

const ArtPalette& endingPalette();

// What the pictures share: the crown, figures cut out as dark shapes against a light,
// and a hero holding something up in his raised hand.
void drawCrown(Canvas& c, float cx, float baseY, float width, const ArtPalette& p);
void crownGlow(Canvas& c, float cx, float cy, float radius, const ArtPalette& p, bool overBlack);
FigureLook silhouetteLook(const FigureLook& look, const ArtPalette& p);
// Alwine, Grimbart (his hand raised, with his sword or, for crown, empty) and Finno as
// dark shapes, from x0 to the right.
void heroSilhouettes(Canvas& c, const ArtPalette& p, float x0, float spacing, float footY, float height,
                     bool crown = false);
// Where a figure drawn with Pose::Raise and no weapon holds its hand.
Point raisedHand(float footX, float footY, float height, const FigureLook& look, int facing);
void drawCrownBearer(Canvas& c, float footX, float footY, float height, const ArtPalette& p, int facing);

Canvas paintHeroesRising();    // 0
Canvas paintCrownRising();     // 1
Canvas paintCrownHall();       // 2
Canvas paintEmptyHall();       // 3, never shown
Canvas paintNightOverQor();    // 4
Canvas paintGameOverCredits(); // 5
Canvas paintStairsOut();       // 6
Canvas paintLongClimb();       // 7
Canvas paintLightAhead();      // 8
Canvas paintGateFromWithin();  // 9
Canvas paintDawnAtTheGate();   // 10
Canvas paintRoadHome();        // 11
Canvas paintFeast();           // 12
Canvas paintEndTableau();      // 13

// The fourteen pictures in bank order.
std::vector<Canvas> endingPictures();
bool writeEndingPictures(const std::string& dataDir);
