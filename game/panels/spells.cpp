// The fifteen spells. Energy is spent before the effect, so a spell that finds nothing
// to act on still costs it; only "no spell ready", "too little energy" and a teleport
// without a usable target refuse.
#include "spells.h"

#include <cstdio>
#include <cstring>

#include "cell_values.h"
#include "combat.h"
#include "dos.h"
#include "ems_slots.h"
#include "ems_store.h"
#include "font.h"
#include "game_state.h"
#include "levels.h"
#include "mouse.h"
#include "music.h"
#include "party_panel.h"
#include "pictures.h"
#include "projectiles.h"
#include "random.h"
#include "screen_buffers.h"
#include "spell_book.h"
#include "view_cells.h"
#include "view_renderer.h"
#include "world_tick.h"

namespace {

// Loaded into statusTextTimer by say and castSpell; a new message starts the count again even if
// the last one has not run out.
constexpr uint8_t MESSAGE_FRAMES = 40;
constexpr uint8_t HAPPY_FRAMES = 50;
constexpr uint8_t MISSILE_RANGE = 5;
constexpr int16_t FAST_PROCESSOR = 9;
constexpr int16_t RESURRECTION_HIT_POINTS = 10;
constexpr uint8_t TEXT_COLOUR = 0, SIGHT_TEXT_COLOUR = 7;

// strncpy writes no terminator when the text fills its limit, so the last byte is set by hand. The
// new text replaces whatever stood in the status line.
void say(const char* text) {
    std::strncpy(statusText, text, STATUS_TEXT_SIZE - 1);
    statusText[STATUS_TEXT_SIZE - 1] = '\0';
    statusTextTimer = MESSAGE_FRAMES;
}

// strncat's limit does not count the terminator, so the room left is the size less one less the
// text already there. The timer is not restarted: the addition shares the time of the line it
// extends.
void appendToStatus(const char* text) {
    std::strncat(statusText, text, STATUS_TEXT_SIZE - 1 - std::strlen(statusText));
}

void makeHappy(uint8_t member) {
    drawPortraitFace(member, FACE_HAPPY, 0);
    partyMembers[member].faceTimer = HAPPY_FRAMES;
}

// Members at 0 hit points or below are passed over, so healing cannot bring anyone back; that is
// left to resurrect. The sum is capped at the maximum: 45 of 50 plus 12 gives 50, not 57.
void heal(int16_t amount) {
    for (uint8_t m = 0; m < PARTY_SIZE; ++m) {
        PartyMember& member = partyMembers[m];
        if (member.hitPoints <= 0) continue;
        member.hitPoints = int16_t(member.hitPoints + amount > member.maxHitPoints ? member.maxHitPoints
                                                                                     : member.hitPoints + amount);
        makeHappy(m);
    }
}

void resurrect() {
    loadFileToEmsPage(EXPLOSION_SLOT, EMS_LOAD_PAGE, "REX1.PIC");
    for (uint8_t m = 0; m < PARTY_SIZE; ++m) {
        if (partyMembers[m].hitPoints != 0) continue;
        // Set before the animation, so the world ticks in the frame loop already run with this
        // member alive. The members are raised one after the other, eight frames each.
        partyMembers[m].hitPoints = RESURRECTION_HIT_POINTS;
        for (int16_t f = 0; f < 8; ++f) {
            advanceWorldTick();
            // Mapped again after each tick, so the copy reads the explosion picture whatever the
            // tick left in that slot. Frames lie 32 pixels apart and are 31 wide: frame 3 starts
            // at x = 96.
            mapEmsPage(EXPLOSION_SLOT, EMS_LOAD_PAGE);
            copyEmsRectTransparent(EMS_LOAD_PAGE, int16_t(32 * f), 0, 31, 34, 5, partyPanelColumns.portraitX[m],
                                   PORTRAIT_Y);
            showBuffer(5);
            if (f == 3) drawPortraitFace(m, FACE_STARTLED, 0);
            if (f == 7) drawPortraitFace(m, FACE_SERIOUS, 0);
            waitScaled(20);
        }
    }
}

// The three cells ahead are tried nearest first, and the first door found ends the search, so one
// cast moves at most one door. Another cell value does not stop the search. A closed door passes 1
// as the second argument and an open one 2; the last argument is the kind of door.
void moveNearestDoor() {
    for (int slot : {SLOT_AHEAD, SLOT_TWO_AHEAD, SLOT_THREE_AHEAD}) {
        const int16_t c = viewCells[slot];
        switch (levelMap[c]) {
            case cell::DOOR1_CLOSED: startDoorAnimation(c, 1, 1); return;
            case cell::DOOR2_CLOSED: startDoorAnimation(c, 1, 2); return;
            case cell::DOOR1_OPEN: startDoorAnimation(c, 2, 1); return;
            case cell::DOOR2_OPEN: startDoorAnimation(c, 2, 2); return;
            default: break;
        }
    }
}

bool teleportTargetValid(const PartyMember& m) {
    return m.teleportLevel < LEVEL_COUNT && m.teleportCell >= FIRST_WALKABLE_CELL &&
           m.teleportCell <= LAST_WALKABLE_CELL;
}

// Runs until a click decides. The right button leaves with the energy spent; the left half of the
// box (x below 104) stores the present place, the right half (104 to 207) travels to the stored
// one. Clicks outside the box are ignored.
void teleportBox(uint8_t member) {
    PartyMember& m = partyMembers[member];
    if (loadPcxData(5, "RBOX7.QXB")) decodePcxRect(5, 0, uint16_t(pcxPixelCount), uint16_t(pcxWidth), 0, 0);
    drawNumberRight(0, partyCell, 94, 56, TEXT_COLOUR, -1);
    // Levels count from 0 in the data and from 1 on the screen, so level 0 is shown as 1.
    drawNumberRight(0, currentLevel + 1, 94, 66, TEXT_COLOUR, -1);
    drawNumberRight(0, m.teleportCell, 190, 56, TEXT_COLOUR, -1);
    drawNumberRight(0, m.teleportLevel + 1, 190, 66, TEXT_COLOUR, -1);
    for (;;) {
        showMouse();
        waitForClick();
        hideMouse();
        if (mouseButtons == 2) {
            appendToStatus(" NICHT");
            return;
        }
        if (mouseY >= 120 || mouseX >= 208) continue;
        if (mouseX < 104) {
            m.teleportLevel = currentLevel;
            m.teleportCell = partyCell;
            // The scene pictures are stored with the place, because the party may come back from a
            // level where other pictures are loaded.
            m.teleportScenes[0] = sceneSlotPictures[0];
            m.teleportScenes[1] = sceneSlotPictures[1];
            appendToStatus(" SETZEN");
            return;
        }
        // A target never stored (or stored by another data set) would put the party into
        // a wall or off the map: nothing happens, and the energy is given back.
        if (!teleportTargetValid(m)) {
            // castSpell has already taken this cost, so adding the same table entry restores the
            // former energy. say then replaces the cast line, which would otherwise claim success.
            m.magicEnergy = int16_t(m.magicEnergy + spellCosts[SPELL_TELEPORT]);
            say(NO_TELEPORT_TARGET);
            return;
        }
        // This burst runs its world ticks while the party still stands in the old cell; the second
        // one, after changeLevel, plays at the target.
        playExplosion(EXPLOSION_BURST);
        sceneSlotPictures[0] = m.teleportScenes[0];
        sceneSlotPictures[1] = m.teleportScenes[1];
        reloadScenePictures();
        partyCell = m.teleportCell;
        changeLevel(m.teleportLevel);
        playExplosion(EXPLOSION_BURST);
        return;
    }
}

// The view without the wall ahead is only a picture: no world tick runs while the wall
// is gone, and no monster attacks during its drawing, so nothing walks or shoots
// through a wall that is not really open. What the tick would draw over it is drawn.
void drawViewThroughWall() {
    const uint8_t cooldown = monsterAttackCooldown;
    monsterAttackCooldown = 2;   // still above 0 after the view counts it down
    drawDungeonView();
    // Put back so that the extra drawing neither delays nor hastens the next monster attack.
    monsterAttackCooldown = cooldown;
    drawTickOverlays();
}

void magicSight() {
    // The cell number is kept in a local because computeViewCells runs twice below, and the same
    // map cell must get its value back.
    const int16_t ahead = viewCells[SLOT_AHEAD];
    const uint8_t kept = levelMap[ahead];
    levelMap[ahead] = 0;
    computeViewCells();
    drawViewThroughWall();
    levelMap[ahead] = kept;
    // The second computation makes the view tables match the real map again, so the small map
    // drawn below shows the wall ahead, while the picture already in buffer 5 looks through it.
    computeViewCells();
    showBuffer(5);
    // Buffer 5 is free for the coded picture only now that the finished view has been shown.
    if (loadPcxData(5, "RBOX8.QXB")) decodePcxRect(5, 0, uint16_t(pcxPixelCount), uint16_t(pcxWidth), 10, 10);
    for (int slot = 0; slot < 40; ++slot) {
        // Five slots to a row, six pixels apart: slot 22 is column 2, row 4 and lands at (262,
        // 54), where the fixed mark after the loop is copied.
        const int16_t x = int16_t(250 + 6 * (slot % 5)), y = int16_t(30 + 6 * (slot / 5));
        copyRect(2, viewValues[slot] < cell::WALL ? 179 : 173, 194, 6, 6, 0, x, y);
        if (viewValues[slot] == cell::ILLUSORY_WALL) copyRect(2, 185, 194, 6, 6, 0, x, y);
        // Copied last, so a monster's mark covers the floor, wall or illusory wall mark of its
        // cell.
        if (viewMonsters[slot] != 0) copyRect(2, 191, 194, 6, 6, 0, x, y);
    }
    copyRect(2, 17, 194, 6, 6, 0, 262, 54);
    typeText(TIME_STANDS_STILL, 5, 134, SIGHT_TEXT_COLOUR, -1);
    waitForClick();
}

// Runs after castSpell has taken the energy and written the status line. The missile spells share
// one call, with the spell's number telling the projectiles apart.
void effect(uint8_t member, uint8_t spell) {
    switch (spell) {
        case SPELL_POISON_BALL: case SPELL_FROST_BALL: case SPELL_FIRE_BALL: case SPELL_FIRE_TAIL:
        case SPELL_LIGHT_SWARM: case SPELL_HAMMER_BALL:
            spawnProjectile(partyCell, partyFacing, 1, MISSILE_RANGE, spell, 0);
            return;
        case SPELL_HEAL_WOUNDS: heal(int16_t(10 + randomBelow(6))); return;
        // The same roll as the smaller healing, tripled: a roll of 4 heals 14 there and 42 here.
        case SPELL_HEAL_INJURY: heal(int16_t(3 * (10 + randomBelow(6)))); return;
        case SPELL_RESURRECT: resurrect(); return;
        case SPELL_TELEPORT: teleportBox(member); return;
        case SPELL_CURE_DISEASE:
            for (uint8_t m = 0; m < PARTY_SIZE; ++m)
                if (partyMembers[m].hitPoints > 0 && partyMembers[m].disease != 0) {
                    // The happy face marks just the living members who were really cured.
                    partyMembers[m].disease = 0;
                    makeHappy(m);
                }
            return;
        case SPELL_MOVE_DOOR: moveNearestDoor(); return;
        case SPELL_MAGIC_SIGHT: magicSight(); return;
        case SPELL_CURE_POISON:
            for (uint8_t m = 0; m < PARTY_SIZE; ++m)
                if (partyMembers[m].hitPoints > 0 && partyMembers[m].poison != 0) {
                    partyMembers[m].poison = 0;
                    makeHappy(m);
                }
            return;
        case SPELL_FOOD:
            for (uint8_t m = 0; m < PARTY_SIZE; ++m) {
                // Sets the value instead of adding to it, and without the hit point test of the
                // cures.
                partyMembers[m].food = 100;
                makeHappy(m);
            }
            return;
        default: return;
    }
}

}  // namespace

void castSpell(uint8_t member) {
    if (member >= PARTY_SIZE) return;
    PartyMember& m = partyMembers[member];
    // Entry 0 means that no spell is chosen, and the upper bound keeps the index inside the
    // member's spell list.
    if (m.selectedSpell == 0 || m.selectedSpell >= PARTY_SPELL_ENTRIES) {
        say(NO_SPELL_READY);
    } else {
        const uint8_t spell = knownSpell(m.spells[m.selectedSpell]);
        // Energy equal to the cost is enough: 12 points pay for a spell of 12 and leave 0.
        if (m.magicEnergy < spellCosts[spell]) {
            say(TOO_LITTLE_ENERGY);
        } else {
            m.magicEnergy = int16_t(m.magicEnergy - spellCosts[spell]);
            // Written before the effect, because teleportBox appends its outcome to this line or
            // replaces it.
            std::snprintf(statusText, STATUS_TEXT_SIZE, "%.20s ZAUBERT %s", m.name, spellNames[spell]);
            statusTextTimer = MESSAGE_FRAMES;
            effect(member, spell);
        }
    }
    // Drawn after the effect, so that spent, refunded and healed points all show.
    drawPartyBars();
}

// Both animations draw into buffer 5 after each world tick and then show it, so the game goes on
// beneath them. An unknown kind does nothing.
void playExplosion(uint8_t kind) {
    if (kind == EXPLOSION_BURST) {
        loadFileToEmsPage(EXPLOSION_SLOT, EMS_LOAD_PAGE, "REX2.PIC");
        setPortraitFace(ALL_MEMBERS, FACE_STARTLED, 20);
        constexpr int16_t PLACES[5][2] = {{65, 20}, {95, 30}, {145, 25}, {101, 45}, {125, 60}};
        for (int round = 0; round < 2; ++round)
            for (int16_t f = 0; f < 10; ++f) {
                advanceWorldTick();
                mapEmsPage(EXPLOSION_SLOT, EMS_LOAD_PAGE);
                for (const auto& p : PLACES)
                    copyEmsRectTransparent(EMS_LOAD_PAGE, int16_t(32 * f), 0, 31, 48, 5, p[0], p[1]);
                showBuffer(5);
                // Just the processor type equal to FAST_PROCESSOR gets a pause; on others the
                // twenty frames run as fast as they are drawn.
                if (cpuType == FAST_PROCESSOR) waitScaled(10);
            }
    } else if (kind == EXPLOSION_STRIKE) {
        // Without its file the slot still holds the last burst's pixels, which are no
        // sprite table: the strike then falls unseen.
        const bool drawn = dosFileExists("REX3.PEM");
        loadFileToEmsPage(EXPLOSION_SLOT, EMS_LOAD_PAGE, "REX3.PEM");
        const uint8_t m = uint8_t(randomBelow(3));
        // Columns are 72 pixels apart: members 0, 1 and 2 are struck at x = 42, 114 and 186.
        const int16_t x = int16_t(42 + 72 * m);
        for (int round = 0; round < 3; ++round) {
            for (uint8_t sprite = 0; sprite < 3; ++sprite) {
                advanceWorldTick();
                if (drawn) drawEmsSprite(EXPLOSION_SLOT, EMS_LOAD_PAGE, sprite, 5, x, 0);
                showBuffer(5);
                // The damage falls once, in the fourth of the nine frames, and also when the
                // sprite file is missing. A roll of 7 costs 32 hit points.
                if (sprite == 0 && round == 1) damagePartyMember(m, int16_t(25 + randomBelow(20)));
            }
        }
    }
}
