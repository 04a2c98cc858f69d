// The death of a monster on screen: seven waves of a burst spreading over the view
// while the world goes on, then the party's level-up test with its status line.
#pragma once

#include <cstdint>

constexpr int DEATH_BURST_WAVES = 7;
constexpr int DEATH_BURST_MAX_SPRITES = 5;   // per wave: the centre, two copies, two sides
constexpr const char LEVEL_UP_TEXT[] = "LEVELAUFSTIEG !";
constexpr uint8_t LEVEL_UP_TEXT_FRAMES = 50;

struct BurstSprite {
    uint8_t frame;   // 0..6 of "EMS19.PIC"
    int16_t x, y;    // in buffer 5
};
struct BurstWave {
    int count;
    BurstSprite sprites[DEATH_BURST_MAX_SPRITES];   // in drawing order
};

// The sprites of wave 1..DEATH_BURST_WAVES: centre first, then left, then right.
BurstWave deathBurstWave(int wave);

// Clears monsterKilled, plays the seven waves (one world tick each, shown from buffer 5)
// and runs checkLevelUp for the three members; any rise shows "LEVELAUFSTIEG !".
void showMonsterDeath();
