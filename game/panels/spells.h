// Casting the ready spell of a member, and the burst animations that the teleport and
// two cell events use.
#pragma once

#include <cstdint>

constexpr uint8_t EXPLOSION_BURST = 1;    // over the view
constexpr uint8_t EXPLOSION_STRIKE = 2;   // falling on one member's column

constexpr const char NO_SPELL_READY[] = "KEIN ZAUBER PARAT";
constexpr const char TOO_LITTLE_ENERGY[] = "ZU WENIG MAGISCHE ENERGIE";
constexpr const char TIME_STANDS_STILL[] = "UND DIE ZEIT STEHT STILL";
constexpr const char NO_TELEPORT_TARGET[] = "KEIN ZIEL GESPEICHERT";

void castSpell(uint8_t member);
void playExplosion(uint8_t kind);
