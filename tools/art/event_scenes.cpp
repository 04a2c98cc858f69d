// stub
#include "event_art.h"
Canvas paintCrownOnPedestal() { return Canvas(176, 120, 0); }
Canvas paintFallenAdventurer() { return Canvas(176, 120, 0); }
Canvas paintCarvedMap() { return Canvas(176, 120, 0); }
Canvas paintDragonHoard() { return Canvas(176, 120, 0); }
