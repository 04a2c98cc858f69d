// Spawning projectiles and door animations. Their per-step update comes with the world's
// movement.
#include "projectiles.h"

#include "ems_slots.h"
#include "game_state.h"
#include "sound_effects.h"

namespace {
constexpr uint8_t LAUNCH_SAMPLE = 30;
constexpr uint8_t DOOR_SAMPLE = 31;
constexpr int16_t FIRST_UNSOUNDED_TYPE = 7;
}  // namespace

bool spawnProjectile(int16_t cell, uint8_t direction, uint8_t spare, uint8_t range, int16_t type, int16_t item) {
    for (int k = 0; k < PROJECTILE_SLOTS_USED; ++k) {
        Projectile& p = projectiles[k];
        if (p.cell != 0) continue;
        if (type < FIRST_UNSOUNDED_TYPE) playSoundEffect(LAUNCH_SAMPLE);
        p = {cell, direction, spare, range, type, item, 0, p.unused14};
        return true;
    }
    return false;
}

void startDoorAnimation(int16_t cell, uint8_t mode, uint8_t doorKind) {
    for (DoorAnimation& door : doorAnimations) {
        if (door.cell != 0) continue;
        door = {cell, mode, doorKind};
        playSoundEffect(DOOR_SAMPLE);
        return;
    }
}
