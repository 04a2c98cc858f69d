// The rest runs on world ticks: monsters move, shoot and strike through every phase, and
// a hit wakes the party. Dead members only take part in the level check.
#include "rest.h"

#include <cstring>

#include "combat.h"
#include "death_burst.h"
#include "game_state.h"
#include "mouse.h"
#include "party_panel.h"
#include "screen_buffers.h"
#include "sound_effects.h"
#include "view_cells.h"
#include "world_tick.h"

namespace {

// restParty either greets a party that is already fit or puts it to sleep in a loop that heals
// every few ticks and ends on a hit, a monster next to the party, full fitness or a mouse button.
// The pauses that show a happy or startled face run on the same ticks, so monsters keep acting
// during them. Both paths then restore the normal faces and check for new levels.
constexpr int16_t FAST_PROCESSOR = 9;
constexpr uint8_t FIT_SOUND = 15;   // "R15.REV"
constexpr uint8_t FIT_FRAMES = 20;

bool alive(const PartyMember& m) { return m.hitPoints > 0; }

bool fit(const PartyMember& m) { return m.hitPoints >= m.maxHitPoints && m.magicEnergy >= m.maxMagicEnergy; }

// strncpy writes no terminator when the text fills the buffer, hence the explicit one. World ticks
// draw the line without counting its timer, so it outlasts a settle and the frames start counting
// in the frame loop.
void say(const char* text, uint8_t frames) {
    std::strncpy(statusText, text, STATUS_TEXT_SIZE - 1);
    statusText[STATUS_TEXT_SIZE - 1] = '\0';
    statusTextTimer = frames;
}

void faceOfTheLiving(uint8_t face) {
    for (uint8_t m = 0; m < PARTY_SIZE; ++m)
        if (alive(partyMembers[m])) drawPortraitFace(m, face, 0);
}

void tick() {
    advanceWorldTick();
    showBuffer(5);
}

void settle(uint8_t face, int ticks) {
    faceOfTheLiving(face);
    for (int k = 0; k < ticks; ++k) tick();
}

// A twentieth of the maximum, at least 1: a maximum of 50 gives 2, one of 19 gives 1. The sum is
// capped, so 98 of 100 becomes 100 and a magic maximum of 0 stays at 0.
void healTheLiving() {
    for (PartyMember& m : partyMembers) {
        if (!alive(m)) continue;
        const int16_t hp = int16_t(m.maxHitPoints / 20 > 1 ? m.maxHitPoints / 20 : 1);
        const int16_t mp = int16_t(m.maxMagicEnergy / 20 > 1 ? m.maxMagicEnergy / 20 : 1);
        m.hitPoints = int16_t(m.hitPoints + hp > m.maxHitPoints ? m.maxHitPoints : m.hitPoints + hp);
        m.magicEnergy = int16_t(m.magicEnergy + mp > m.maxMagicEnergy ? m.maxMagicEnergy : m.magicEnergy + mp);
    }
}

// True as well when nobody is alive, which lets sleep end instead of looping on.
bool livingAllFit() {
    for (const PartyMember& m : partyMembers)
        if (alive(m) && !fit(m)) return false;
    return true;
}

bool monsterBeside() {
    for (int slot : {SLOT_AHEAD, SLOT_LEFT, SLOT_RIGHT, SLOT_BEHIND})
        if (viewMonsters[slot] > 0) return true;
    return false;
}

enum class Ending { Woken, Fit, Clicked };

Ending sleep(int healInterval) {
    int counter = 0;
    for (;;) {
        tick();
        if (++counter >= healInterval) {
            counter = 0;
            healTheLiving();
        }
        // Tested before fitness, so a hit in the tick that completes the healing still counts as
        // being woken.
        if (partyHitTimer > 0) return Ending::Woken;
        drawPartyBars();
        if (livingAllFit()) {
            playEventSound(FIT_SOUND);
            return Ending::Fit;
        }
        if (monsterBeside()) return Ending::Woken;
        if (readMouseButtons() != 0) return Ending::Clicked;
    }
}

}  // namespace

void restParty() {
    const bool fast = cpuType == FAST_PROCESSOR;
    const int healInterval = fast ? 23 : 5;
    const int settleTicks = fast ? 50 : 28;
    bool everyoneFit = true;
    for (const PartyMember& m : partyMembers) everyoneFit = everyoneFit && fit(m);
    if (everyoneFit) {
        say(WE_ARE_FIT, FIT_FRAMES);
        settle(FACE_HAPPY, settleTicks);
    } else {
        for (PartyMember& m : partyMembers) {
            if (!alive(m)) continue;
            if (m.disease != 0) ++m.disease;
            if (m.poison != 0) ++m.poison;
        }
        faceOfTheLiving(FACE_ASLEEP);
        // Waits for the button to be released; one still held down would end the sleep after its
        // first tick.
        while (readMouseButtons() != 0) {
        }
        switch (sleep(healInterval)) {
            case Ending::Woken: settle(FACE_STARTLED, settleTicks); break;
            case Ending::Fit: settle(FACE_HAPPY, settleTicks); break;
            case Ending::Clicked: break;
        }
    }
    for (uint8_t m = 0; m < PARTY_SIZE; ++m) {
        PartyMember& member = partyMembers[m];
        if (!alive(member)) continue;
        drawPortraitFace(m, FACE_NORMAL, 0);
        // springTrap sets the same timer value when it afflicts a member.
        if (member.poison != 0 || member.disease != 0) member.faceTimer = 1;
    }
    bool rose = false;
    // checkLevelUp stands left of the || so that it runs for each member even after one has risen.
    for (uint8_t m = 0; m < PARTY_SIZE; ++m) rose = checkLevelUp(m) != 0 || rose;
    if (rose) say(LEVEL_UP_TEXT, LEVEL_UP_TEXT_FRAMES);
    drawPartyBars();
}
