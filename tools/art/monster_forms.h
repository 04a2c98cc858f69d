// The sixteen creatures of the monster pictures "RMON1.PIC".."RMON8.PIC", two to a
// picture, each built as a form for one of its four frames: three idle frames of a
// breathing, swaying cycle and the attack pose.
#pragma once

#include "sprite_forms.h"

constexpr int CREATURE_COUNT = 16;   // creature 2 (n - 1) + set is sprite set `set` of "RMON" n
constexpr int CREATURE_FRAMES = 4;
constexpr int CREATURE_ATTACK_FRAME = 3;

struct Pose {
    int frame;
    float breath;   // -1..1 over the idle cycle, 0 in the attack
    float sway;     // -1..1, a third of a cycle behind
    bool attack;
};
Pose creaturePose(int frame);

const char* creatureName(int creature);
void buildCreature(int creature, const Pose& pose, Form& form);

// The builders, by the two files that hold them.
void buildRatSwarm(const Pose& p, Form& f);
void buildGiantSpider(const Pose& p, Form& f);
void buildGiantBat(const Pose& p, Form& f);
void buildSlime(const Pose& p, Form& f);
void buildGolem(const Pose& p, Form& f);
void buildTroll(const Pose& p, Form& f);
void buildDragon(const Pose& p, Form& f);
void buildHorror(const Pose& p, Form& f);
void buildSkeleton(const Pose& p, Form& f);
void buildGhoul(const Pose& p, Form& f);
void buildOrc(const Pose& p, Form& f);
void buildWraith(const Pose& p, Form& f);
void buildCultist(const Pose& p, Form& f);
void buildDemon(const Pose& p, Form& f);
void buildDarkKnight(const Pose& p, Form& f);
void buildLich(const Pose& p, Form& f);
