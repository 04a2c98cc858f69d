// One step of the world around the party: projectiles, doors, monsters and their attacks.
#pragma once

void advanceWorldTick();
