// The fifteen spells by number: their names and their cost in magic energy.
#pragma once

#include <cstdint>

#include "record_ranges.h"   // SPELL_COUNT

enum Spell : uint8_t {
    SPELL_NONE = 0,
    SPELL_POISON_BALL = 1,
    SPELL_FROST_BALL = 2,
    SPELL_FIRE_BALL = 3,
    SPELL_FIRE_TAIL = 4,
    SPELL_LIGHT_SWARM = 5,
    SPELL_HAMMER_BALL = 6,
    SPELL_HEAL_WOUNDS = 7,
    SPELL_HEAL_INJURY = 8,
    SPELL_RESURRECT = 9,
    SPELL_TELEPORT = 10,
    SPELL_CURE_DISEASE = 11,
    SPELL_MOVE_DOOR = 12,
    SPELL_MAGIC_SIGHT = 13,
    SPELL_CURE_POISON = 14,
    SPELL_FOOD = 15,
};

constexpr const char* spellNames[SPELL_COUNT] = {
    "KEIN ZAUBER",      "GIFTBALL",        "FROSTBALL",     "FEUERBALL",        "FEUERSCHWEIF", "LICHTSCHWARM",
    "HAMMERKUGEL",      "HEILE WUNDEN",    "HEILE VERLETZUNG", "WIEDERBELEBEN", "TELEPORTATION", "KRANKHEIT HEILEN",
    "TOR BEWEGEN",      "MAGISCHE SICHT",  "ENTGIFTUNG",    "NAHRUNGSZAUBER",
};
constexpr uint8_t spellCosts[SPELL_COUNT] = {0, 10, 18, 25, 36, 50, 88, 25, 45, 120, 66, 55, 33, 12, 75, 99};

// A spell number from outside (a record, a scroll) as an index: anything else is no spell.
constexpr uint8_t knownSpell(int value) { return spellInRange(value) ? uint8_t(value) : 0; }
