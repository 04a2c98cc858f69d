// Monster movement. The lists read the view snapshot taken before the step, so every
// move of a step sees the neighbourhood as it was; the map itself is read again at the
// source and target of each move, because a missile may have killed the mover since
// the snapshot and an earlier move may have taken the target.
#include "monster_movement.h"

#include "cell_values.h"
#include "combat.h"
#include "game_state.h"
#include "random.h"
#include "view_cells.h"

namespace {

struct Move {
    uint8_t from, to1, to2, to3;
};

constexpr Move LEFT_OUTER[] = {{15, 16, 20, 10}, {10, 15, 11, 5}, {5, 6, 10, 0}, {0, 1, 5, 40}};
constexpr Move LEFT_INNER[] = {{16, 17, 21, 15}, {11, 16, 12, 10}, {6, 11, 7, 1}, {1, 2, 6, 0}};
constexpr Move CENTRE[] = {{12, 17, 11, 13}, {7, 12, 6, 8}, {2, 7, 1, 3}, {45, 37, 37, 37}};
constexpr Move RIGHT_OUTER[] = {{19, 18, 24, 14}, {14, 19, 13, 9}, {9, 8, 14, 4}, {4, 3, 9, 41}};
constexpr Move RIGHT_INNER[] = {{18, 17, 23, 19}, {13, 18, 12, 14}, {8, 13, 7, 9}, {3, 2, 8, 4}, {46, 45, 45, 45}};
constexpr Move CENTRE_RIGHT_FIRST[] = {{12, 17, 13, 11}, {7, 12, 8, 6}, {2, 7, 3, 1}};
constexpr Move REAR_OUTER[] = {{35, 30, 36, 36}, {30, 25, 31, 35}, {25, 26, 20, 30},
                               {39, 38, 34, 34}, {34, 33, 29, 39}, {29, 28, 24, 34}};
constexpr Move REAR_INNER[] = {{36, 31, 37, 35}, {31, 32, 26, 30}, {26, 21, 27, 31}, {38, 33, 37, 39},
                               {33, 28, 32, 34}, {28, 23, 27, 29}, {24, 23, 29, 19}, {20, 21, 25, 15}};
constexpr Move REAR_CENTRE[] = {{37, 32, 36, 38}, {32, 27, 31, 33}, {42, 2, 2, 2},   {43, 20, 47, 20},
                                {44, 24, 48, 24}, {47, 43, 15, 15}, {48, 44, 19, 19}};

template <std::size_t N>
void runList(const Move (&list)[N]) {
    for (const Move& m : list) moveMonsterInView(m.from, m.to1, m.to2, m.to3);
}

// Roll bands of a move: up to 500 all three targets, up to 920 the first and third,
// above that the second and third.
constexpr int16_t ROLL_RANGE = 1000;
constexpr int16_t ALL_TARGETS_UP_TO = 500, FIRST_AND_THIRD_UP_TO = 920;
constexpr uint8_t CENTRE_COOLDOWN_AFTER_MOVE = 2;

bool acceptable(uint8_t slot) {
    if (slot >= VIEW_SLOTS) return false;
    if (viewMonsters[slot] != 0 || monsterMap[viewCells[slot]] != 0) return false;
    return monsterMayEnterValue(uint8_t(viewValues[slot]));
}

// What each entry of monsterSchedule runs when monsterTick equals it.
enum ScheduleEntry : uint8_t {
    CENTRE_RIGHT_FIRST_AT,   // 0: never reached, the tick is at least 1 when compared
    LEFT_OUTER_AT,
    RIGHT_OUTER_AT,
    CENTRE_AT,
    LEFT_INNER_AT,
    SIDE_ATTACK_AT,
    RIGHT_INNER_AT,
    REAR_AT,
    ANIMATION_A_AT,
    ANIMATION_B_AT,
    CYCLE_END,   // passed: the tick starts again from 0
};
static_assert(CYCLE_END + 1 == MONSTER_SCHEDULE_ENTRIES);

constexpr int16_t SIDE_ATTACK_BASE = 3;
constexpr uint8_t SIDE_SLOTS[] = {SLOT_LEFT, SLOT_BEHIND, SLOT_RIGHT};   // strike members 0, 1, 2

// As the moves do, the map is read again: a monster killed since the snapshot strikes
// no more.
bool livingMonsterIn(uint8_t slot) {
    const int16_t m = monsterMap[viewCells[slot]];
    return viewMonsters[slot] > 0 && m > 0 && m < int16_t(MONSTER_RECORD_COUNT) && monsters[m].hitPoints > 0;
}

}  // namespace

void moveMonsterInView(uint8_t from, uint8_t to1, uint8_t to2, uint8_t to3) {
    const int16_t roll = randomBelow(ROLL_RANGE);
    const int16_t monster = from < VIEW_SLOTS ? viewMonsters[from] : 0;
    // A monster no longer where the snapshot saw it (killed since) stays off the map.
    if (monster > 0 && monsterMap[viewCells[from]] == monster) {
        uint8_t candidates[3] = {to1, to2, to3};
        int count = 3;
        if (roll > FIRST_AND_THIRD_UP_TO) {
            candidates[0] = to2, candidates[1] = to3, count = 2;
        } else if (roll > ALL_TARGETS_UP_TO) {
            candidates[1] = to3, count = 2;
        }
        for (int c = 0; c < count; ++c) {
            if (!acceptable(candidates[c])) continue;
            monsterMap[viewCells[from]] = 0;
            monsterMap[viewCells[candidates[c]]] = monster;
            break;
        }
    }
    if (monsterAttackCooldown == 0) monsterAttackCooldown = CENTRE_COOLDOWN_AFTER_MOVE;
}

void moveLeftOuterMonsters() { runList(LEFT_OUTER); }
void moveLeftInnerMonsters() { runList(LEFT_INNER); }
void moveCentreMonsters() { runList(CENTRE); }
void moveRightOuterMonsters() { runList(RIGHT_OUTER); }
void moveRightInnerMonsters() { runList(RIGHT_INNER); }
void moveCentreMonstersRightFirst() { runList(CENTRE_RIGHT_FIRST); }
void moveRearOuterMonsters() { runList(REAR_OUTER); }
void moveRearInnerMonsters() { runList(REAR_INNER); }
void moveRearCentreMonsters() { runList(REAR_CENTRE); }

void monsterSideAttack(int16_t span) {
    bool any = false;
    for (uint8_t member = 0; member < PARTY_SIZE; ++member) {
        if (!livingMonsterIn(SIDE_SLOTS[member])) continue;
        targetMember = member;
        any = true;
    }
    if (!any || partyHitTimer != 0) return;
    partyHitTimer = 1;
    lastDamageTaken = int16_t(SIDE_ATTACK_BASE + randomBelow(span));
    damagePartyMember(targetMember, lastDamageTaken);
}

void animateMonsters() {
    for (MonsterRecord& m : monsters) {
        ++m.frame;
        if (uint16_t(m.frame) > 2) m.frame = 0;
    }
}

void stepMonsterSchedule(int16_t sideAttackSpan) {
    ++monsterTick;
    for (int entry = 0; entry < MONSTER_SCHEDULE_ENTRIES; ++entry) {
        const int16_t at = monsterSchedule[entry];
        if (entry == CYCLE_END) {
            if (monsterTick > at) {
                monsterTick = 0;
                animateMonsters();
            }
            continue;
        }
        if (monsterTick != at) continue;
        switch (entry) {
            case CENTRE_RIGHT_FIRST_AT: moveCentreMonstersRightFirst(); break;
            case LEFT_OUTER_AT: moveLeftOuterMonsters(); break;
            case RIGHT_OUTER_AT: moveRightOuterMonsters(); break;
            case CENTRE_AT: moveCentreMonsters(); break;
            case LEFT_INNER_AT: moveLeftInnerMonsters(); break;
            case SIDE_ATTACK_AT: monsterSideAttack(sideAttackSpan); break;
            case RIGHT_INNER_AT: moveRightInnerMonsters(); break;
            case REAR_AT:
                moveRearOuterMonsters();
                moveRearInnerMonsters();
                moveRearCentreMonsters();
                break;
            default: animateMonsters(); break;
        }
    }
}
