// What the event tests share: the screens' machine with a small level of walls and one
// corridor, the party in it facing east, a sample card whose ten slots hold samples of
// ten different lengths (so each played block names its slot), and the message screens'
// backgrounds in colours of their own.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "cell_values.h"
#include "game_state.h"
#include "screen_fixture.h"

constexpr uint8_t SCROLL_COLOUR = 41, BOX_COLOUR = 42, BUTTONS_COLOUR = 43, RIDDLE_COLOUR = 44;
constexpr uint8_t PORTRAIT_COLOUR = 45, PICTURE_COLOUR = 46, ANIMATION_COLOUR = 47;
constexpr uint8_t TEXT_COLOUR = 31;
constexpr uint8_t EVENT_LEVEL = 3;
constexpr int CORRIDOR_ROW = 10, CORRIDOR_FIRST = 5, CORRIDOR_LAST = 20;
constexpr int16_t PARTY_AT = CORRIDOR_ROW * 30 + 10;   // 310
constexpr uint8_t PARTY_FACING = 3;                    // east: the cell ahead is 311
constexpr int16_t AHEAD = PARTY_AT + 1;

constexpr int16_t cellAt(int row, int column) { return int16_t(row * 30 + column); }

// The length of the sample each slot 24..33 holds: a played block's length names it.
constexpr uint16_t slotSampleLength(uint8_t slot) { return uint16_t(1000 + 100 * (slot - 24)); }

// A ".REV" file whose sample is `length` bytes long.
void writeSoundFile(const std::string& name, uint16_t length);
// The event record k of the current test level.
void setEvent(int k, int16_t cell, uint8_t kind, std::initializer_list<int16_t> p, int16_t level = EVENT_LEVEL);

class EventTest : public ScreenTest {
protected:
    void SetUp() override;
    // Slots played since the last call (or the set-up), in order.
    std::vector<int> playedSlots();

private:
    int blocksSeen_ = 0;
};
