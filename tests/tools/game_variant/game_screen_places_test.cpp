// The places our decor kit is painted to are the ones the game's party panel draws at:
// portraits, bars and spell icons of each member land in the frames painted for them.
#include <gtest/gtest.h>

#include "game_pictures.h"
#include "game_screen_places.h"
#include "party_panel.h"

namespace {

TEST(GameScreenPlacesTest, DecorKitPlacesAreThePanelsColumns) {
    for (int m = 0; m < game_screen::MEMBERS; ++m) {
        EXPECT_EQ(game_screen::PORTRAIT_X[m], partyPanelColumns.portraitX[m]) << m;
        EXPECT_EQ(game_screen::HIT_POINT_BAR_X[m], partyPanelColumns.hitPointBarX[m]) << m;
        EXPECT_EQ(game_screen::MAGIC_BAR_X[m], partyPanelColumns.magicBarX[m]) << m;
        EXPECT_EQ(game_screen::SPELL_ICON_X[m], partyPanelColumns.spellIconX[m]) << m;
    }
    EXPECT_EQ(game_screen::PANEL_Y, PORTRAIT_Y);
    EXPECT_EQ(game_screen::SPELL_ICON_Y, SPELL_ICON_Y);
    EXPECT_EQ(PORTRAIT_FACE_W, FACE_WIDTH);
    EXPECT_EQ(PORTRAIT_FACE_H, FACE_HEIGHT);
    EXPECT_EQ(SPELL_ICON_W, SPELL_ICON_WIDTH);
    EXPECT_EQ(SPELL_ICON_H, SPELL_ICON_HEIGHT);
}

}  // namespace
