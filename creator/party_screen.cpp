// The party screen drawn over its background picture, and its click areas as one table
// tested in order. The row of member portraits is tested before the buttons above it,
// so a click there never reaches a button or the roll.
#include "party_screen.h"

#include "click_areas.h"
#include "font.h"
#include "member_edits.h"
#include "mouse.h"
#include "party_file.h"
#include "screen_buffers.h"

// Runs the party editor as a loop: the whole screen is composed in buffer 5 from the background in
// buffer 1 and the portraits in buffer 2, copied to buffer 0, and the next click is turned into
// one change of the party in memory. Both pictures must be loaded before the loop starts. Finding
// what a click means is kept apart from acting on it, so the lookup changes nothing.
// selectedMember links drawing and editing and indexes partyMembers unchecked, so it must stay
// below PARTY_SIZE. Saving is left to the caller.
uint8_t selectedMember = 0;

namespace {

constexpr ScreenBufferId BACKGROUND_BUFFER = 1;
constexpr ScreenBufferId PORTRAIT_STRIP_BUFFER = 2;
constexpr ScreenBufferId COMPOSE_BUFFER = 5;

constexpr int16_t PORTRAIT_WIDTH = 31;
constexpr int16_t PORTRAIT_HEIGHT = 32;
// Portraits start 32 pixels apart but 31 are copied, so the last column of each step is left out:
// portrait 2 comes from x 64 to 94.
constexpr int16_t PORTRAIT_STRIP_STEP = 32;

constexpr uint8_t SELECTED_NAME_COLOUR = 13;
constexpr uint8_t NAME_COLOUR = 26;
constexpr uint8_t VALUE_COLOUR = 255;

constexpr char FEMALE_TEXT[] = "WEIBLICH";
constexpr char MALE_TEXT[] = "MAENNLICH";

// Inclusive bounds, as every area of this screen.
constexpr ClickArea EXIT_CORNER = {.x0 = 293, .x1 = 319, .y0 = 175, .y1 = 199};
constexpr int16_t PORTRAIT_ROW_TOP = 81;
constexpr int16_t PORTRAIT_ROW_BOTTOM = 129;
constexpr int16_t PORTRAIT_CLICK_LEFT = 51;   // of member 0; the others one column step apart
constexpr int16_t PORTRAIT_CLICK_WIDTH = 30;

struct Button {
    ClickArea area;
    PartyAction action;
};

constexpr int BUTTON_COUNT = 8;
constexpr Button BUTTONS[] = {
    {{.x0 = 3, .x1 = 25, .y0 = 61, .y1 = 80}, PartyAction::PreviousMember},
    {{.x0 = 27, .x1 = 51, .y0 = 61, .y1 = 80}, PartyAction::NextMember},
    {{.x0 = 100, .x1 = 124, .y0 = 61, .y1 = 80}, PartyAction::PreviousPortrait},
    {{.x0 = 126, .x1 = 148, .y0 = 61, .y1 = 80}, PartyAction::NextPortrait},
    {{.x0 = 190, .x1 = 214, .y0 = 61, .y1 = 80}, PartyAction::Female},
    {{.x0 = 216, .x1 = 238, .y0 = 61, .y1 = 80}, PartyAction::Male},
    {{.x0 = 150, .x1 = 194, .y0 = 14, .y1 = 34}, PartyAction::Roll},
    {{.x0 = 5, .x1 = 98, .y0 = 14, .y1 = 33}, PartyAction::Name},
};
static_assert(sizeof BUTTONS / sizeof BUTTONS[0] == BUTTON_COUNT);

void drawPortrait(uint8_t portrait, int16_t x, int16_t y) {
    copyRect(PORTRAIT_STRIP_BUFFER, int16_t(PORTRAIT_STRIP_STEP * portrait), 0, PORTRAIT_WIDTH, PORTRAIT_HEIGHT,
             COMPOSE_BUFFER, x, y);
}

void drawMemberColumn(uint8_t i) {
    const PartyMember& m = partyMembers[i];
    const int16_t column = int16_t(MEMBER_COLUMN_STEP * i);
    drawText(COMPOSE_BUFFER, m.name, int16_t(50 + column), 140, i == selectedMember ? SELECTED_NAME_COLOUR : NAME_COLOUR,
             -1);
    drawPortrait(m.portrait, int16_t(51 + column), 100);
    drawNumber(COMPOSE_BUFFER, m.maxHitPoints, int16_t(106 + column), 104, VALUE_COLOUR, -1);
    drawNumber(COMPOSE_BUFFER, m.maxMagicEnergy, int16_t(106 + column), 121, VALUE_COLOUR, -1);
}

void drawDetailPanel() {
    const PartyMember& m = partyMembers[selectedMember];
    drawText(COMPOSE_BUFFER, m.name, 10, 22, VALUE_COLOUR, -1);
    // Members count from 0 in memory and from 1 on the screen.
    drawNumberRight(COMPOSE_BUFFER, selectedMember + 1, 62, 65, VALUE_COLOUR, -1);
    drawText(COMPOSE_BUFFER, m.gender == 0 ? FEMALE_TEXT : MALE_TEXT, 10, 42, VALUE_COLOUR, -1);
    drawPortrait(m.portrait, 110, 10);
    drawNumber(COMPOSE_BUFFER, m.maxHitPoints, 221, 21, VALUE_COLOUR, -1);
    drawNumber(COMPOSE_BUFFER, m.maxMagicEnergy, 259, 21, VALUE_COLOUR, -1);
}

}  // namespace

// The member in the result has a meaning only with SelectMember; every other action carries 0.
PartyClick partyClickAt(int16_t x, int16_t y) {
    if (clickHits(EXIT_CORNER, x, y)) return {PartyAction::Leave, 0};
    if (y >= PORTRAIT_ROW_TOP && y <= PORTRAIT_ROW_BOTTOM) {
        for (uint8_t i = 0; i < PARTY_SIZE; ++i) {
            const int16_t left = int16_t(PORTRAIT_CLICK_LEFT + MEMBER_COLUMN_STEP * i);
            // Bounds are inclusive, hence the - 1: member 0 answers to x 51 to 80.
            const ClickArea portrait = {.x0 = left, .x1 = int16_t(left + PORTRAIT_CLICK_WIDTH - 1),
                                        .y0 = PORTRAIT_ROW_TOP, .y1 = PORTRAIT_ROW_BOTTOM};
            if (clickHits(portrait, x, y)) return {PartyAction::SelectMember, i};
        }
        // A click between two portraits ends here as None instead of going on to the buttons.
        return {PartyAction::None, 0};
    }
    const Button* button = clickedEntry(BUTTONS, x, y);
    return {button ? button->action : PartyAction::None, 0};
}

bool actOnPartyClick(int16_t x, int16_t y) {
    const PartyClick click = partyClickAt(x, y);
    // Bound before the switch, so it stays the member selected before this click even when the
    // click selects another.
    PartyMember& m = partyMembers[selectedMember];
    switch (click.action) {
    case PartyAction::None: break;
    case PartyAction::Leave: return true;
    case PartyAction::SelectMember: selectedMember = click.member; break;
    case PartyAction::PreviousMember:
        // Stops at the first member: the index is unsigned, and one step below 0 would give 255,
        // far outside the array.
        if (selectedMember > 0) --selectedMember;
        break;
    case PartyAction::NextMember:
        if (selectedMember < PARTY_SIZE - 1) ++selectedMember;
        break;
    case PartyAction::PreviousPortrait:
        if (m.portrait > 0) --m.portrait;
        break;
    case PartyAction::NextPortrait:
        // A portrait number read from the file above the last one is not raised further, while
        // PreviousPortrait still brings it down one at a time, 9 to 8.
        if (m.portrait < PORTRAIT_COUNT - 1) ++m.portrait;
        break;
    case PartyAction::Female: m.gender = 0; break;
    case PartyAction::Male: m.gender = 1; break;
    case PartyAction::Roll: rollMember(selectedMember); break;
    // The prompt is drawn straight into buffer 0; the full redraw of the next turn wipes it,
    // whether or not the name was accepted.
    case PartyAction::Name: enterMemberName(selectedMember); break;
    }
    return false;
}

void drawPartyScreen() {
    // The background goes first and covers the whole buffer, which erases the old names and
    // numbers.
    copyBuffer(BACKGROUND_BUFFER, COMPOSE_BUFFER);
    for (uint8_t i = 0; i < PARTY_SIZE; ++i) drawMemberColumn(i);
    drawDetailPanel();
}

void runPartyScreen() {
    for (;;) {
        drawPartyScreen();
        // Hidden during the copy because a mouse driver puts back the pixels it saved under the
        // cursor, which would be those of the previous picture.
        hideMouse();
        copyBuffer(COMPOSE_BUFFER, 0);
        showMouse();
        waitForClick();
        if (actOnPartyClick(mouseX, mouseY)) return;
    }
}
