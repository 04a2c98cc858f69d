// Monsters near the party: the nine movement lists over the view slots, the schedule
// that runs them with the side attack and the animation step, once per frame of the
// frame loop and once per world tick of a modal screen. Moves change only monsterMap.
#pragma once

#include <cstdint>

// The side attack's damage is 3 + a roll below this span: stronger in the frame loop
// than in a modal screen's world tick.
constexpr int16_t SIDE_ATTACK_SPAN_FRAME_LOOP = 14;   // 3..16
constexpr int16_t SIDE_ATTACK_SPAN_WORLD_TICK = 8;    // 3..10

// One schedule step: monsterTick + 1, then what the schedule holds for that tick. Reads
// the view snapshot of the last computeViewCells.
void stepMonsterSchedule(int16_t sideAttackSpan);

// Moves the monster of view slot `from`, if any, to the first acceptable target its roll
// picks; then monsterAttackCooldown becomes 2 when it was 0. The roll is drawn even when
// nothing moves.
void moveMonsterInView(uint8_t from, uint8_t to1, uint8_t to2, uint8_t to3);

void moveLeftOuterMonsters();
void moveLeftInnerMonsters();
void moveCentreMonsters();
void moveRightOuterMonsters();
void moveRightInnerMonsters();
void moveCentreMonstersRightFirst();
void moveRearOuterMonsters();
void moveRearInnerMonsters();
void moveRearCentreMonsters();

// The monsters beside (slots 21, 23) or behind (27) strike member 0, 2 or 1 when the
// party's hit timer is idle.
void monsterSideAttack(int16_t span);
// Every monster record, on every level, living or dead, to its next walking frame.
void animateMonsters();
