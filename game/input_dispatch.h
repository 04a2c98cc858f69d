// The last step of every frame pass: at most one key or one mouse press, turned into one
// action: a turn or a step of the party, or the effect of a click on the movement pad,
// the member buttons, the fixtures and doors in the view, the floor, the hand or the
// buttons below.
#pragma once

#include <cstdint>

enum PartyAction : uint8_t {
    ACTION_NONE = 0,
    ACTION_TURN_LEFT = 1,
    ACTION_FORWARD = 2,
    ACTION_TURN_RIGHT = 3,
    ACTION_STEP_LEFT = 4,
    ACTION_BACK = 5,
    ACTION_STEP_RIGHT = 6,
};

// What the pass does after the dispatch.
enum class DispatchResult : uint8_t { Continue, OpenOptions };

DispatchResult dispatchInput();
// After a modal screen: the keys and presses made while it was open are dropped and the
// mouse latched, so nothing acts again in the frame loop.
void afterModalScreen();
void performAction(uint8_t action);
// Steps the party onto the slot's cell when it may enter; says why not otherwise.
bool stepOnto(int slot, bool forward);

constexpr const char STEP_REFUSED[] = "Laufen unmoeglich";
constexpr const char OUT_OF_REACH[] = "DU KOMMST NICHT RAN";
constexpr const char DOOR_LOCKED[] = "HMM ABGESCHLOSSEN";
constexpr const char LEVER_JAMMED[] = "HMM.. KLEMMT";
