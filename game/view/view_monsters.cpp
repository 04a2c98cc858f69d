// Monsters and projectiles in view. A monster's frame comes from its record, so it is
// held to the four frames a sprite row has; projectile sprites come from EMS slots 2..7
// and 20, bangs from slot 21, all through the bounded EMS copies.
#include "view_monsters.h"

#include "combat.h"
#include "ems_slots.h"
#include "ems_store.h"
#include "font.h"
#include "game_state.h"
#include "projectiles.h"
#include "random.h"
#include "screen_buffers.h"
#include "view_cells.h"

// Places monsters, projectiles, bang flashes and the damage number in buffer 5, and lets the
// monsters ahead attack while they are drawn. beginViewFrame must run first in a view call,
// because it sets the roll, cooldown and jitter that the later functions read. drawMonsterInSlot
// turns the number in viewMonsters into a record, tries the attack, then looks up the slot's
// rectangle; drawProjectilesInSlot matches projectiles to the slot by cell number.
// drawViewOverlays comes last, so it covers the sprites and counts on the hit timer that a strike
// in the same call has started.
int16_t monsterJitterCounter = 0;
int16_t monsterJitter[2] = {};
int16_t monsterAttackRoll = 0;

namespace {

constexpr ScreenBufferId VIEW_BUFFER = 5;
constexpr ScreenBufferId MONSTER_PICTURES = 3;
constexpr int FAR = 0, MIDDLE = 1, NEAR = 2;
constexpr int16_t MONSTER_FRAME_X[3][4] = {{1, 20, 39, 58}, {1, 32, 63, 94}, {1, 40, 79, 118}};
constexpr int16_t SECOND_SET_OFFSET[3] = {76, 124, 156};
constexpr int16_t ATTACK_FRAME = 3;
constexpr int16_t SHOT_RANGE = 6;

struct MonsterPlace {
    int8_t slot;
    int8_t size;
    int16_t sourceDx;   // into the frame: the inner columns of a near monster to the side
    int16_t sourceY, width, height, x, y;
    int8_t jitter;      // which jitter shakes it, -1 none
};
// The near monsters to the side show only part of a frame 38 columns wide: slot 16 takes columns
// 18 to 37, slot 18 columns 0 to 19. Slot 18 ends at 188 + 20 = 208, the right edge of the view.
constexpr MonsterPlace MONSTER_PLACES[] = {
    {6, FAR, 0, 142, 18, 39, 47, 30, -1},     {7, FAR, 0, 142, 18, 39, 110, 30, 0},
    {8, FAR, 0, 142, 18, 39, 182, 30, -1},    {11, MIDDLE, 0, 82, 30, 58, 32, 22, -1},
    {12, MIDDLE, 0, 82, 30, 58, 100, 22, 1},  {13, MIDDLE, 0, 82, 30, 58, 178, 22, -1},
    {16, NEAR, 18, 1, 20, 79, 33, 19, -1},    {17, NEAR, 0, 1, 38, 79, 100, 19, 1},
    {18, NEAR, 0, 1, 20, 79, 188, 19, -1},
};

struct ProjectilePlace {
    int8_t slot;
    int16_t x, y, sourceX;
};
constexpr ProjectilePlace PROJECTILE_PLACES[] = {
    {2, 110, 21, 128}, {6, 70, 20, 96},  {7, 110, 20, 96},  {8, 154, 20, 96},  {11, 60, 18, 64},
    {12, 110, 18, 64}, {13, 164, 18, 64}, {16, 52, 14, 32}, {17, 110, 14, 32}, {18, 172, 14, 32},
    {21, 33, 14, 0},   {22, 110, 10, 0},  {23, 176, 14, 0},
};
constexpr int16_t PROJECTILE_FRAME_WIDTH = 32, PROJECTILE_FRAME_HEIGHT = 48;

// Indexed by the party's facing, so that a shot flies back at the party: facing 2 gives 4. Entry 0
// serves a facing outside 1 to 4.
constexpr uint8_t REVERSE_FACING[5] = {0, 3, 4, 1, 2};

bool monsterIn(int slot) { return viewMonsters[slot] > 0; }

MonsterRecord* monsterOf(int slot) {
    const int16_t m = viewMonsters[slot];
    return m > 0 && m < int16_t(MONSTER_RECORD_COUNT) ? &monsters[m] : nullptr;
}

// Ten to twenty-four, doubled on the outer levels and doubled again on the deepest.
int16_t strikeDamage() {
    // Level 5 gives 10 to 24, level 9 gives 20 to 48, and level 12, doubled twice, 40 to 96.
    int16_t damage = int16_t(10 + randomBelow(15));
    if (currentLevel > 7 || currentLevel < 4) damage = int16_t(damage * 2);
    if (currentLevel > 11) damage = int16_t(damage * 2);
    return damage;
}

// A monster ahead decides to shoot or strike; at most one attack per view call.
void tryAttack(int slot, MonsterRecord& m) {
    if (monsterAttackRoll <= monsterAttackThreshold || monsterAttackCooldown != 0) return;
    // True when a nearer monster stands in the centre column. Only the nearest one gets past this
    // test, which keeps a view call to one attack.
    const bool clearAhead = (slot <= SLOT_FOUR_AHEAD && (monsterIn(7) || monsterIn(12) || monsterIn(17))) ||
                            (slot == SLOT_THREE_AHEAD && (monsterIn(12) || monsterIn(17))) ||
                            (slot == SLOT_TWO_AHEAD && monsterIn(17));
    if (clearAhead) return;
    if (m.ranged == 1) {
        const uint8_t facing = partyFacing <= 4 ? partyFacing : 0;
        spawnProjectile(viewCells[slot], REVERSE_FACING[facing], 1, SHOT_RANGE, m.missileType, 0);
        monsterAttackCooldown = MONSTER_ATTACK_COOLDOWN;
        // Four ahead has no row in MONSTER_PLACES, so an attack frame would not show there.
        if (slot != SLOT_FOUR_AHEAD) m.frame = ATTACK_FRAME;
    } else if (slot == SLOT_AHEAD) {
        m.frame = ATTACK_FRAME;
        partyHitTimer = 1;
        targetMember = uint8_t(randomBelow(3));
        lastDamageTaken = strikeDamage();
        damagePartyMember(targetMember, lastDamageTaken);
    }
}

}  // namespace

int16_t monsterFrameSourceX(int size, int16_t frame, int16_t spriteSet) {
    // A frame outside 0 to 3 is held to the nearer end; size must already be 0 to 2. Middle size,
    // frame 2, second set: 63 + 124 = 187.
    const int16_t f = frame < 0 ? 0 : frame > ATTACK_FRAME ? ATTACK_FRAME : frame;
    return int16_t(MONSTER_FRAME_X[size][f] + (spriteSet == 1 ? SECOND_SET_OFFSET[size] : 0));
}

void beginViewFrame() {
    monsterAttackRoll = randomBelow(10000);
    if (monsterAttackCooldown > 0) --monsterAttackCooldown;
    ++monsterJitterCounter;
    // Each offset is rolled once in the cycle and held until its next turn, so a sprite shifts now
    // and then instead of trembling on every call.
    if (monsterJitterCounter == 6) monsterJitter[0] = randomBelow(4);
    if (monsterJitterCounter == 11) monsterJitter[1] = randomBelow(4);
    if (monsterJitterCounter > 16) monsterJitterCounter = 0;
}

void drawMonsterInSlot(int slot) {
    MonsterRecord* record = monsterOf(slot);
    if (!record) return;
    MonsterRecord& m = *record;
    if (slot == SLOT_FOUR_AHEAD || slot == SLOT_THREE_AHEAD || slot == SLOT_TWO_AHEAD || slot == SLOT_AHEAD)
        tryAttack(slot, m);
    for (const MonsterPlace& p : MONSTER_PLACES) {
        if (p.slot != slot) continue;
        const int16_t sx = int16_t(monsterFrameSourceX(p.size, m.frame, m.spriteSet) + p.sourceDx);
        const int16_t x = int16_t(p.x + (p.jitter >= 0 ? monsterJitter[p.jitter] : 0));
        copyRectTransparent(MONSTER_PICTURES, sx, p.sourceY, p.width, p.height, VIEW_BUFFER, x, p.y);
    }
}

void drawProjectilesInSlot(int slot) {
    const int16_t cell = viewCells[slot];
    if (cell < int16_t(MAP_WIDTH)) return;
    const ProjectilePlace* place = nullptr;
    for (const ProjectilePlace& p : PROJECTILE_PLACES)
        if (p.slot == slot) place = &p;
    if (!place) return;
    for (int k = 0; k < PROJECTILE_SLOTS_USED; ++k) {
        const Projectile& p = projectiles[k];
        if (p.cell != cell) continue;
        uint8_t emsSlot;
        if (p.type >= 1 && p.type <= int16_t(MISSILE_SLOT_COUNT))
            emsSlot = uint8_t(FIRST_MISSILE_SLOT + p.type - 1);
        else if (p.type >= THROWN_ITEM)
            emsSlot = THROWN_ITEM_SLOT;
        else
            continue;
        // The load page is shared with other sprites, so the slot is mapped again for each
        // projectile before its pixels are read.
        mapEmsPage(emsSlot, EMS_LOAD_PAGE);
        const int16_t x = p.type == 1 ? place->x : int16_t(place->x - 8);
        copyEmsRectTransparent(EMS_LOAD_PAGE, place->sourceX, 0, PROJECTILE_FRAME_WIDTH, PROJECTILE_FRAME_HEIGHT,
                               VIEW_BUFFER, x, place->y);
    }
}

void drawViewOverlays() {
    if (partyBangTimer > 0) {
        if (partyBangTimer == 3 || partyBangTimer == 4)
            drawEmsSprite(BANG_SLOT, EMS_LOAD_PAGE, 0, VIEW_BUFFER, 60, 20);
        else
            drawEmsSprite(BANG_SLOT, EMS_LOAD_PAGE, 1, VIEW_BUFFER, 90, 40);
        // Counted from 1, the bang lasts six views: sprite 1 twice, sprite 0 twice, sprite 1
        // twice, then the timer is back at 0.
        if (++partyBangTimer > 6) partyBangTimer = 0;
    }
    if (impactBangTimer > 0) {
        drawEmsSprite(BANG_SLOT, EMS_LOAD_PAGE, impactBangTimer == 2 ? 3 : 2, VIEW_BUFFER, 100, 26);
        if (++impactBangTimer > 3) impactBangTimer = 0;
    }
    if (partyHitTimer > 0 && ++partyHitTimer > 10) partyHitTimer = 0;
    if (monsterHitTimer > 0) {
        // The timer is counted before the number is drawn, so the number still appears on the call
        // that resets it.
        if (++monsterHitTimer > 8) monsterHitTimer = 0;
        drawNumber(VIEW_BUFFER, lastDamageDealt, 135, 12, 31, -1);
    }
}
