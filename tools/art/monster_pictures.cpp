// The monster pictures: each creature's four frames at the three sizes, in the blocks
// the game cuts. The creatures grow more fearsome with the levels that show them:
// vermin near the start, the dead and the brutes further on, the deep ones last.
#include <cmath>

#include "monster_forms.h"
#include "view_sprites.h"

namespace {

struct Creature {
    const char* name;
    void (*build)(const Pose&, Form&);
};
constexpr Creature CREATURES[CREATURE_COUNT] = {
    {"rat swarm", buildRatSwarm},     {"giant spider", buildGiantSpider}, {"slime", buildSlime},
    {"stone golem", buildGolem},      {"cultist", buildCultist},          {"demon", buildDemon},
    {"vampire bat", buildGiantBat},   {"wraith", buildWraith},            {"orc", buildOrc},
    {"troll", buildTroll},            {"skeleton warrior", buildSkeleton}, {"ghoul", buildGhoul},
    {"dark knight", buildDarkKnight}, {"lich", buildLich},                {"dragon", buildDragon},
    {"the last horror", buildHorror},
};

}  // namespace

Pose creaturePose(int frame) {
    if (frame >= CREATURE_ATTACK_FRAME) return {CREATURE_ATTACK_FRAME, 0, 0, true};
    const float t = float(frame) * 2.0943951f;
    return {frame, std::sin(t), std::cos(t), false};
}

const char* creatureName(int creature) { return CREATURES[creature].name; }

void buildCreature(int creature, const Pose& pose, Form& form) { CREATURES[creature].build(pose, form); }

Canvas paintMonsterPicture(int n) {
    Canvas c;
    for (int set = 0; set < 2; ++set) {
        const int creature = 2 * (n - 1) + set;
        for (int frame = 0; frame < CREATURE_FRAMES; ++frame) {
            Form form;
            buildCreature(creature, creaturePose(frame), form);
            for (const MonsterCut& cut : MONSTER_CUTS)
                renderForm(c, cut.x0 + frame * cut.step + set * cut.setStep, cut.y0, cut.width, cut.height, form);
        }
    }
    return c;
}
