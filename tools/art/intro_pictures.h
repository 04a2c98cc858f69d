// Painters of the intro's pictures, one per file or per family of files; the list of
// files and what each holds is put together in intro_pictures.cpp.
#pragma once

#include "canvas.h"

Canvas paintSoundSetup();      // RPGSOU
Canvas paintStudioLogo();      // KVT1
Canvas paintTitleParts();      // KVT0: the rising title and subtitle
Canvas paintTitleBackdrop();   // KVT2

Canvas paintValleyAtDusk();
Canvas paintTavern();
Canvas paintWarrior();
Canvas paintMage();
Canvas paintScout();
Canvas paintMorningRoad();
Canvas paintGateFromAfar();
Canvas paintGateCloseUp(bool flash);
Canvas paintCorridor();
Canvas paintClosing();

Canvas paintOpeningCaptions();
Canvas paintHeroCaptions();
Canvas paintScoutCaption();
Canvas paintRoadSpriteSheet();
Canvas paintCompanionsOverlay(int glowFrame);   // 0: still, 1 and 2: the two light frames
Canvas paintJourneyCaption();
Canvas paintGateCaption();
Canvas paintDepthCaption();
