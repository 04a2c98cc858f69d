// Where the game draws on its screen and where its mouse regions lie: the decor kit is
// painted to them (buttons under their click areas, wells under the drawn parts), and
// the preview of a composed screen draws the panel's parts at them.
#pragma once

namespace game_screen {
constexpr int VIEW_X = 32, VIEW_Y = 0, VIEW_W = 176, VIEW_H = 120;
constexpr int COMPASS_X = 5, COMPASS_Y = 22;
constexpr int MEMBERS = 3;
constexpr int PORTRAIT_X[MEMBERS] = {10, 85, 160};
constexpr int HIT_POINT_BAR_X[MEMBERS] = {42, 117, 192};
constexpr int MAGIC_BAR_X[MEMBERS] = {48, 123, 198};
constexpr int SPELL_ICON_X[MEMBERS] = {54, 129, 204};
constexpr int PANEL_Y = 144;           // portraits, attack buttons and the tops of full bars
constexpr int SPELL_ICON_Y = 160;
constexpr int BAR_BOTTOM = 175;
constexpr int STATUS_X = 5, STATUS_Y = 126, STATUS_LINE2_Y = 134;
// The inventory bar: nine 18 x 18 icons at x 24 + 21 k, y 182; arrows answer at x 3..21
// and 214..231, the whole bar from y 181 down.
constexpr int INVENTORY_Y = 181, INVENTORY_ICON_Y = 182, INVENTORY_ICON = 18;
constexpr int INVENTORY_SLOTS = 9, INVENTORY_SLOT_X = 24, INVENTORY_SLOT_STEP = 21;
constexpr int LEFT_ARROW_X0 = 3, LEFT_ARROW_X1 = 21, RIGHT_ARROW_X0 = 214, RIGHT_ARROW_X1 = 231;
// The movement pad: three columns and two rows of fields.
constexpr int PAD_COLUMN_X0[3] = {241, 265, 290}, PAD_COLUMN_X1[3] = {264, 289, 314};
constexpr int PAD_ROW_Y0[2] = {130, 151}, PAD_ROW_Y1[2] = {150, 171};
// The buttons along the bottom edge, from y 179 down.
constexpr int BUTTONS_Y = 179;
constexpr int REST_X0 = 242, REST_X1 = 261, MAP_X0 = 263, MAP_X1 = 289, OPTIONS_X0 = 291, OPTIONS_X1 = 319;
// The door ahead opens to a click on its right post, x 163..169, y 36..43: the post's
// push-button is painted there.
constexpr int DOOR_BUTTON_X0 = 163, DOOR_BUTTON_X1 = 169, DOOR_BUTTON_Y0 = 36, DOOR_BUTTON_Y1 = 43;
}  // namespace game_screen
