// The party panel in buffer 4: each member's portrait face, hit-point and magic-energy
// bars and ready-spell icon. Drawn only when something on it changes; the view copies
// buffer 4 into buffer 5 every frame.
#pragma once

#include <cstdint>

#include "game_state.h"
#include "record_ranges.h"

enum PortraitFace : uint8_t {
    FACE_ASLEEP = 0,
    FACE_NORMAL = 1,
    FACE_SERIOUS = 2,
    FACE_HAPPY = 3,
    FACE_STARTLED = 4,
    FACE_UNWELL = 5,
    FACE_DEAD = 7,
    FACE_HURT = 8,
};
constexpr uint8_t ALL_MEMBERS = 3;

// x of each member's spell icon, hit-point bar, magic-energy bar and portrait.
struct PanelColumns {
    int16_t spellIconX[PARTY_SIZE];
    int16_t hitPointBarX[PARTY_SIZE];
    int16_t magicBarX[PARTY_SIZE];
    int16_t portraitX[PARTY_SIZE];
};
constexpr PanelColumns partyPanelColumns = {{54, 129, 204}, {42, 117, 192}, {48, 123, 198}, {10, 85, 160}};
constexpr int16_t PORTRAIT_Y = 144;
constexpr int16_t FACE_HEIGHT = 32;   // FACE_WIDTH with the record ranges
constexpr int16_t SPELL_ICON_Y = 160;
constexpr int16_t SPELL_ICON_WIDTH = 20, SPELL_ICON_HEIGHT = 16;
constexpr uint8_t SPELL_ICONS = SPELL_COUNT;   // one per spell number

void drawPortraitFace(uint8_t who, uint8_t face, uint8_t keep);
void setPortraitFace(uint8_t who, uint8_t face, uint8_t ticks);
void drawSelectedSpellIcons();
void drawPartyBars();
// 1..32 pixels, computed in single precision as the bars always were; 0 for a maximum of 0.
int16_t partyBarHeight(int16_t value, int16_t maximum);
// Once per frame: a face timer running out puts back the normal or the unwell face.
void countDownFaceTimers();
