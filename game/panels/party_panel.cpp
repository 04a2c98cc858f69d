// The party panel. Faces and spell icons come from the members' portrait pages in EMS,
// the bars from the interface kit in buffer 2; everything is drawn into buffer 4.
#include "party_panel.h"

#include "ems_slots.h"
#include "ems_store.h"
#include "screen_buffers.h"

namespace {

constexpr ScreenBufferId PANEL_BUFFER = 4;
constexpr ScreenBufferId INTERFACE_KIT = 2;
constexpr int16_t FACE_FRAME_STRIDE = 32;
constexpr int16_t SPELL_ICON_ROW = 32;   // the band of icons below the faces
constexpr int16_t BAR_BACKGROUND_X = 301, BAR_BACKGROUND_Y = 91;
constexpr int16_t BAR_BACKGROUND_WIDTH = 13, BAR_BACKGROUND_HEIGHT = 34;
constexpr int16_t HIT_POINT_BAR_X = 314, HIT_POINT_BAR_Y = 143;
constexpr int16_t MAGIC_BAR_X = 314, MAGIC_BAR_Y = 92;
constexpr int16_t BAR_WIDTH = 5, BAR_FULL = 32;
constexpr int16_t BAR_BOTTOM = PORTRAIT_Y + BAR_FULL;   // a bar stands on row 175

void drawFace(uint8_t member, int16_t x) {
    PartyMember& m = partyMembers[member];
    mapEmsPage(m.portraitSlot, EMS_LOAD_PAGE);
    copyEmsRect(EMS_LOAD_PAGE, x, 0, FACE_WIDTH, FACE_HEIGHT, PANEL_BUFFER, partyPanelColumns.portraitX[member],
                PORTRAIT_Y);
    m.faceX = x;
}

// The icon of the member's ready spell; a spell list entry or index that names no icon
// shows the empty one.
uint8_t readySpellIcon(const PartyMember& m) {
    if (m.selectedSpell >= PARTY_SPELL_ENTRIES) return 0;
    const uint8_t spell = m.spells[m.selectedSpell];
    return spell < SPELL_ICONS ? spell : 0;
}

void drawBar(int16_t value, int16_t maximum, int16_t graphicX, int16_t graphicY, int16_t x) {
    const int16_t height = partyBarHeight(value, maximum);
    if (height == 0) return;
    copyRect(INTERFACE_KIT, graphicX, graphicY, BAR_WIDTH, height, PANEL_BUFFER, x, int16_t(BAR_BOTTOM - height));
}

}  // namespace

void drawPortraitFace(uint8_t who, uint8_t face, uint8_t keep) {
    for (uint8_t m = 0; m < PARTY_SIZE; ++m) {
        if (who != m && who != ALL_MEMBERS) continue;
        drawFace(m, keep == 1 ? partyMembers[m].faceX : int16_t(FACE_FRAME_STRIDE * face));
    }
}

void setPortraitFace(uint8_t who, uint8_t face, uint8_t ticks) {
    for (uint8_t m = 0; m < PARTY_SIZE; ++m) {
        if (who != m && who != ALL_MEMBERS) continue;
        if (partyMembers[m].hitPoints <= 0) continue;
        drawFace(m, int16_t(FACE_FRAME_STRIDE * face));
        partyMembers[m].faceTimer = ticks;
    }
}

void drawSelectedSpellIcons() {
    mapEmsPage(partyMembers[0].portraitSlot, EMS_LOAD_PAGE);
    for (uint8_t m = 0; m < PARTY_SIZE; ++m)
        copyEmsRect(EMS_LOAD_PAGE, int16_t(SPELL_ICON_WIDTH * readySpellIcon(partyMembers[m])), SPELL_ICON_ROW,
                    SPELL_ICON_WIDTH, SPELL_ICON_HEIGHT, PANEL_BUFFER, partyPanelColumns.spellIconX[m], SPELL_ICON_Y);
}

void drawPartyBars() {
    for (uint8_t m = 0; m < PARTY_SIZE; ++m) {
        const PartyMember& member = partyMembers[m];
        const int16_t hitPointX = partyPanelColumns.hitPointBarX[m];
        copyRect(INTERFACE_KIT, BAR_BACKGROUND_X, BAR_BACKGROUND_Y, BAR_BACKGROUND_WIDTH, BAR_BACKGROUND_HEIGHT,
                 PANEL_BUFFER, int16_t(hitPointX - 1), int16_t(PORTRAIT_Y - 1));
        drawBar(member.hitPoints, member.maxHitPoints, HIT_POINT_BAR_X, HIT_POINT_BAR_Y, hitPointX);
        drawBar(member.magicEnergy, member.maxMagicEnergy, MAGIC_BAR_X, MAGIC_BAR_Y, partyPanelColumns.magicBarX[m]);
    }
}

// Single precision at both steps, as the bars were always measured: 9 of 30 gives a
// percent of 29.999998 and so 9 pixels, not 10. A maximum of 0 has no bar at all.
int16_t partyBarHeight(int16_t value, int16_t maximum) {
    if (maximum == 0) return 0;
    const float scale = float(double(maximum) / 100.0);
    const float percent = float(double(value) / double(scale));
    const int32_t p = int32_t(percent);
    int32_t height = p / 3;
    if (height < 1) height = 1;
    if (height > BAR_FULL) height = BAR_FULL;
    return int16_t(height);
}

// A dead member's timer (a trap or the food spell starts one) ends on the dead face:
// the unwell or the normal one would stand over a dead member until revived.
void countDownFaceTimers() {
    for (uint8_t m = 0; m < PARTY_SIZE; ++m) {
        PartyMember& member = partyMembers[m];
        if (member.faceTimer <= 0 || --member.faceTimer != 0) continue;
        const bool afflicted = member.poison != 0 || member.disease != 0;
        drawPortraitFace(m, member.hitPoints <= 0 ? FACE_DEAD : afflicted ? FACE_UNWELL : FACE_NORMAL, 0);
    }
}
