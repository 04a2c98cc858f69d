// stub
#include "event_art.h"
#include "modal_pictures.h"
#include "palettes.h"
const ArtPalette& eventAnimationPalette() { return introPalette(); }
Canvas paintEventAnimation(int) { return Canvas(); }
Canvas paintChasmBridge() { return Canvas(); }
Canvas paintThroneHall() { return Canvas(); }
Canvas paintMorgrathRising() { return Canvas(); }
