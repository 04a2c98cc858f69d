// The party screen: the three members side by side, the detail panel of the selected
// one, and the click areas of its buttons. One pass draws, waits for a click and acts.
#pragma once

#include <cstdint>

constexpr int16_t MEMBER_COLUMN_STEP = 98;   // pixels between the three member columns

// The member shown in the detail panel and changed by the buttons, 0..2.
extern uint8_t selectedMember;

enum class PartyAction : uint8_t {
    None,             // only redraws
    Leave,            // the exit corner
    SelectMember,     // a member's portrait in the row of portraits
    PreviousMember,
    NextMember,
    PreviousPortrait,
    NextPortrait,
    Female,
    Male,
    Roll,
    Name,
};

struct PartyClick {
    PartyAction action;
    uint8_t member;   // for SelectMember
};

// The first area (bounds inclusive) that holds screen pixel (x, y).
PartyClick partyClickAt(int16_t x, int16_t y);
// Does what a click at (x, y) asks; true when it asks to leave.
bool actOnPartyClick(int16_t x, int16_t y);
// Composes the screen into buffer 5 from the background in buffer 1 and the portrait
// strip in buffer 2.
void drawPartyScreen();
// Until the exit corner is clicked.
void runPartyScreen();
