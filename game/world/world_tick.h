// One tick of the world for the screens that keep it going while they run: projectiles
// and doors, the view, cooldown covers, the status line, the inventory bar and the
// monster schedule, all drawn into buffer 5.
#pragma once

void advanceWorldTick();
