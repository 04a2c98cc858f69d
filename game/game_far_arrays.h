// The game's own static far arrays in conventional memory. All of the game's far arrays,
// the libraries' too, are reserved together in `game_far_arrays.cpp`, in one fixed order.
#pragma once

#include "address_space.h"

extern const FarPtr samplePlayBuffer;   // 16000 bytes the DMA plays from
