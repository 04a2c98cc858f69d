// The moving things of the view: monster sprites by distance, the monsters ahead
// shooting or striking while the view is drawn, projectiles in flight, the bang
// flashes and the damage number of the last hit. All of it runs inside drawDungeonView.
#pragma once

#include <cstdint>

constexpr uint8_t MONSTER_ATTACK_COOLDOWN = 40;   // view calls without attacks after a shot

extern int16_t monsterJitterCounter;   // 0..16, a cycle of 17 view calls
extern int16_t monsterJitter[2];       // sideways shake: far monster; middle and near
extern int16_t monsterAttackRoll;      // this call's roll 0..9999 for every attack test

void beginViewFrame();                 // the roll, the cooldown, the jitter
void drawMonsterInSlot(int slot);      // attack first in the centre line, then the sprite
void drawProjectilesInSlot(int slot);
void drawViewOverlays();               // bangs, hit timers, the damage number

// The source x of a monster's frame in buffer 3 for a size (0 far, 1 middle, 2 near).
int16_t monsterFrameSourceX(int size, int16_t frame, int16_t spriteSet);
