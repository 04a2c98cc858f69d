// A meeting with a character who talks, wants an item of a certain icon and gives a
// reward for it. 1 traded, 0 left with the right mouse button (the event stays armed).
#pragma once

#include <cstdint>

#include "event_kinds.h"

constexpr const char TRADE_REFUSED[] = "DAS WILL ICH NUN GANZ BESTIMMT NICHT!";
constexpr const char TRADE_MADE[] = "DANKE FUER EURE MUEHE UND FUER DIESEN GEGENSTAND!";

int16_t talkToCharacter(int16_t wantedIcon, int16_t portrait, int16_t messageFile, int16_t firstMessage,
                        int16_t rewardKind, int16_t rewardA, int16_t rewardB);
