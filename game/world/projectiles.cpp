// Projectiles and door animations: spawning them and their per-step update. A
// projectile looks one cell ahead: a monster there takes the hit, a wall or closed door
// ends the flight (a thrown item lands on the last free cell), the party's cell hurts a
// member; doors move one value per step towards their end value.
#include "projectiles.h"

#include "cell_events.h"
#include "cell_values.h"
#include "combat.h"
#include "ems_slots.h"
#include "game_state.h"
#include "random.h"
#include "sound_effects.h"

namespace {

constexpr uint8_t LAUNCH_SAMPLE = 30;
constexpr uint8_t DOOR_SAMPLE = 31;
constexpr int16_t FIRST_UNSOUNDED_TYPE = 7;
constexpr int16_t WALL_FLASH_MAX_AGE = 3;      // a missile ending this young flashes on the wall
constexpr uint8_t WALL_FLASH = 3;              // impactBangTimer for that short flash
constexpr int16_t EXPERIENCE_SPAN = 50;        // each member's extra share of a missile hit

constexpr int16_t STEP[5] = {0, -1, -int16_t(MAP_WIDTH), 1, int16_t(MAP_WIDTH)};

// Missile spells 1..6; every other type (thrown items, monster shots, traps) is entry 0.
constexpr int MISSILE_SPELL_TYPES = 6;
constexpr ProjectileDamage MONSTER_HIT_DAMAGE[MISSILE_SPELL_TYPES + 1] = {{5, 15},   {20, 20},  {40, 40}, {60, 60},
                                                   {80, 80},  {100, 100}, {150, 300}};
constexpr ProjectileDamage PARTY_HIT_DAMAGE[MISSILE_SPELL_TYPES + 1] = {{0, 15},  {10, 20},  {25, 40}, {40, 60},
                                                 {55, 80}, {80, 100}, {150, 300}};

int damageRow(int16_t type) { return type >= 1 && type <= MISSILE_SPELL_TYPES ? type : 0; }

int16_t rollDamage(ProjectileDamage d) { return int16_t(d.base + randomBelow(d.span)); }

bool onMap(int16_t cell) { return cell >= 0 && cell < int16_t(MAP_CELLS); }

void hitMonster(const Projectile& p, int16_t at, int16_t monster) {
    lastDamageDealt = rollDamage(monsterHitDamage(p.type));
    monsterHitTimer = 1;
    impactBangTimer = 1;
    MonsterRecord& m = monsters[monster];
    m.hitPoints = int16_t(m.hitPoints - lastDamageDealt);
    if (m.hitPoints <= 0) {
        m.hitPoints = 0;
        monsterMap[at] = 0;
        monsterKilled = 1;
    }
    for (PartyMember& member : partyMembers)
        member.experience += lastDamageDealt / 2 + randomBelow(EXPERIENCE_SPAN);
}

void landItem(int16_t item, int16_t here) { landThrownItem(item, here, PlateEvent::Run); }

void hitParty(const Projectile& p) {
    partyHitTimer = 1;
    partyBangTimer = 1;
    targetMember = uint8_t(randomBelow(PARTY_SIZE));
    lastDamageTaken = rollDamage(partyHitDamage(p.type));
    damagePartyMember(targetMember, lastDamageTaken);
}

void stepProjectile(Projectile& p) {
    ++p.age;
    const int16_t here = p.cell;
    if (!onMap(here)) {   // only a damaged save could bring one
        p.cell = 0;
        return;
    }
    int16_t next = here;
    if (p.direction >= 1 && p.direction <= 4) next = int16_t(here + STEP[p.direction]);
    if (next < FIRST_WALKABLE_CELL || next > LAST_WALKABLE_CELL) next = here;
    const uint8_t value = levelMap[next];
    // The barrier and the closed and locked doors count as wall, the illusory wall does
    // not stop; the flash of an early end is still shown against it.
    const bool stopped = stopsMissile(value);
    const bool wallAhead = stopped || value >= cell::WALL;
    const int16_t monster = monsterMap[next];
    if (monster > 0 && monster < int16_t(MONSTER_RECORD_COUNT)) {
        hitMonster(p, next, monster);
        next = here;
    }
    const int16_t range = int16_t(p.range - 1);
    if (range <= 0) next = here;
    if (stopped || next == here) {
        const int16_t item = p.item;
        p.cell = 0;
        if (item > 0)
            landItem(item, here);
        else if (wallAhead && p.age <= WALL_FLASH_MAX_AGE)
            impactBangTimer = WALL_FLASH;
        return;
    }
    if (next == partyCell) {
        const int16_t item = p.item;
        p.cell = 0;
        hitParty(p);
        // The party walked into its own throw: the item comes down where it stands.
        if (item > 0) landItem(item, next);
        return;
    }
    p.cell = next;
    p.range = range;
}

// Opening adds one to the value, closing takes one; the end value frees the slot. A
// value outside the kind's range jumps to the end value.
void stepDoor(DoorAnimation& door) {
    if (!onMap(door.cell)) {
        door.cell = 0;
        return;
    }
    const bool kind1 = door.doorKind == 1;
    const int16_t closed = kind1 ? cell::DOOR1_CLOSED : cell::DOOR2_CLOSED;
    const int16_t open = kind1 ? cell::DOOR1_OPEN : cell::DOOR2_OPEN;
    int16_t v = levelMap[door.cell];
    if (door.mode == DOOR_OPENING) {
        ++v;
        if (v >= open) v = open;
    } else if (door.mode == DOOR_CLOSING) {
        --v;
        if (v <= closed) v = closed;
    } else {
        return;
    }
    levelMap[door.cell] = uint8_t(v);
    if (v == (door.mode == DOOR_OPENING ? open : closed)) door.cell = 0;
}

bool updateRunning = false;

// Holds the flag for one step, and lets go of it even when the step ends the program.
struct UpdateGuard {
    UpdateGuard() { updateRunning = true; }
    ~UpdateGuard() { updateRunning = false; }
    UpdateGuard(const UpdateGuard&) = delete;
    UpdateGuard& operator=(const UpdateGuard&) = delete;
};

}  // namespace

// On level 0 a pit is floor: there is no level below for the item to fall to, and an
// item sent to level -1 would be lost for good.
void landThrownItem(int16_t item, int16_t here, PlateEvent plate) {
    if (item <= 0 || item >= int16_t(ITEM_RECORD_COUNT) || !onMap(here)) return;
    ItemRecord& record = items[item];
    record.cell = here;
    if (levelMap[here] == cell::PIT && currentLevel > 0) {
        record.level = int16_t(currentLevel - 1);
        return;
    }
    record.level = currentLevel;
    cellHasItems[here] = 1;
    // After the slot is freed and the item is down, so the event sees the world settled.
    if (levelMap[here] == cell::PLATE && plate == PlateEvent::Run) runCellEvent(currentLevel, here);
}

ProjectileDamage monsterHitDamage(int16_t type) { return MONSTER_HIT_DAMAGE[damageRow(type)]; }
ProjectileDamage partyHitDamage(int16_t type) { return PARTY_HIT_DAMAGE[damageRow(type)]; }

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

// A plate's event may advance the world, and the world's tick steps the projectiles: a
// nested step would move the slots again before this one has finished, without bound.
void updateProjectilesAndDoors() {
    if (updateRunning) return;
    const UpdateGuard guard;
    for (int k = 0; k < PROJECTILE_SLOTS_USED; ++k)
        if (projectiles[k].cell > 0) stepProjectile(projectiles[k]);
    for (DoorAnimation& door : doorAnimations)
        if (door.cell > 0) stepDoor(door);
}
