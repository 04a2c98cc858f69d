// A meeting with a character who talks, wants an item of a certain icon and gives a
// reward for it. 1 traded, 0 left with the right mouse button (the event stays armed).
#pragma once

#include <cstdint>

enum RewardKind : int16_t {
    REWARD_ITEM = 1,   // item A comes into the hand, shown with icon B
    REWARD_CELL = 2,   // cell A of the current level takes the value B
};

constexpr const char TRADE_REFUSED[] = "DAS WILL ICH NUN GANZ BESTIMMT NICHT!";
constexpr const char TRADE_MADE[] = "DANKE FUER EURE MUEHE UND FUER DIESEN GEGENSTAND!";

int16_t talkToCharacter(int16_t wantedIcon, int16_t portrait, int16_t messageFile, int16_t firstMessage,
                        int16_t rewardKind, int16_t rewardA, int16_t rewardB);
