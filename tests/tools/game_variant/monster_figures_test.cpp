// The figures the levels give their named foes: each must look like the person the
// events show, in the level's own monster picture (the game's level table picks it).
#include <gtest/gtest.h>

#include <algorithm>

#include "dungeon_levels.h"
#include "levels.h"
#include "palettes.h"
#include "view_sprites.h"

namespace {

// The share of a figure's near idle frame painted from `ramp`.
double shareOf(const Canvas& picture, int spriteSet, const Ramp& ramp) {
    constexpr int NEAR_X = 1, NEAR_Y = 1, NEAR_W = 38, NEAR_H = 79, SECOND_SET_NEAR = 156;
    int painted = 0, inRamp = 0;
    for (int y = NEAR_Y; y < NEAR_Y + NEAR_H; ++y)
        for (int x = NEAR_X; x < NEAR_X + NEAR_W; ++x) {
            const uint8_t v = picture.get(x + spriteSet * SECOND_SET_NEAR, y);
            if (v == 0) continue;
            ++painted;
            inRamp += v >= ramp.first && v < ramp.first + ramp.count;
        }
    return painted ? double(inRamp) / painted : 0;
}

// Morgrath's shadow, the crown hall's strongest, wears his purple hood (his bust, his
// rising), not the red demon beside him.
TEST(MonsterFigures, MorgrathsShadowWearsHisPurpleHood) {
    const dungeon::LevelSource level = dungeon::level0();
    const auto shadow = std::max_element(level.monsters.begin(), level.monsters.end(),
                                         [](const auto& a, const auto& b) { return a.hitPoints < b.hitPoints; });
    ASSERT_NE(shadow, level.monsters.end());
    const Canvas picture = paintMonsterPicture(LEVEL_MONSTER_PICTURES[0]);
    EXPECT_GT(shareOf(picture, shadow->spriteSet, gamePalette().violet), 0.5) << "sprite set " << shadow->spriteSet;
}

}  // namespace
