// Resting: the living members sleep and heal while the world goes on, until everyone is
// fit or something wakes them; then experience turns into levels.
#pragma once

constexpr const char WE_ARE_FIT[] = "WIR SIND FIT";

void restParty();
