// Where the game's boxes and modal screens take their clicks and write their texts, in
// the pictures' own coordinates: each box's painter puts its buttons, parchment fields
// and dark wells here, and the tests hold the game's click regions against them.
#pragma once

#include "surfaces.h"

namespace box_places {

// "RBOX4.QXB", the options box, shown at (0, 0).
constexpr int OPTIONS_W = 208, OPTIONS_H = 120;
constexpr Rect OPTIONS_NEW_GAME{10, 14, 100, 30}, OPTIONS_LOAD{10, 37, 100, 56}, OPTIONS_SAVE{10, 62, 100, 81},
    OPTIONS_CLOSE{10, 93, 100, 107};
constexpr Rect OPTIONS_MUSIC{108, 37, 197, 56}, OPTIONS_SOUND{108, 62, 197, 81}, OPTIONS_QUIT{108, 93, 197, 109};
constexpr Rect OPTIONS_MUSIC_STATE{151, 39, 178, 51}, OPTIONS_SOUND_STATE{151, 64, 178, 76};   // "AN" / "AUS"

// "RBOX3.QXB" and "RBOX5.QXB", the character sheet's two pages, over buffer 4 at (0, 0):
// they leave the party panel and the inventory bar below them.
constexpr int SHEET_W = 320, SHEET_H = 144;
constexpr int EQUIPMENT_SLOTS = 6;
constexpr int SLOT_ICON_X[EQUIPMENT_SLOTS] = {22, 11, 14, 71, 14, 67};
constexpr int SLOT_ICON_Y[EQUIPMENT_SLOTS] = {13, 38, 64, 53, 90, 79};
constexpr Rect SHEET_PORTRAIT{62, 6, 94, 39};          // the face is copied to (63, 7), 31 x 32
constexpr Rect SHEET_VALUES{97, 3, 206, 112};          // parchment: values end at x 200
// "VERGIFTET" (100, 72), "KRANK" (160, 72) on the band, rows 72..78; their white values
// (100, 78), (160, 78) share the words' last row and sit in wells from the row after,
// apart from the black food number (116, 84) beside
constexpr Rect SHEET_AFFLICTIONS{98, 72, 205, 78};
constexpr Rect SHEET_POISON_WELL{98, 79, 113, 85}, SHEET_DISEASE_WELL{158, 79, 173, 85};
constexpr Rect SHEET_FOOD_BAR{115, 91, 166, 95}, SHEET_WATER_BAR{115, 106, 166, 110};   // bars at y 91, 106, under numbers at 84, 99
constexpr Rect SHEET_NAME{70, 111, 206, 123};          // the name at (75, 113) in white
constexpr Rect SHEET_STATUS{2, 124, 231, 142};         // status line (5, 126), held scroll (5, 134)
constexpr Rect SHEET_SPELL_AREA{211, 2, 318, 115};     // the click that turns to the spell page
constexpr Rect SHEET_CLOSE{234, 125, 319, 143};
constexpr Rect SPELL_NAME{222, 27, 318, 38}, SPELL_COST{222, 55, 262, 66}, SPELL_NUMBER{256, 91, 280, 102};
constexpr Rect SPELL_NEXT{223, 84, 251, 112}, SPELL_PREVIOUS{281, 84, 310, 112};
// "RBOX6.QXB", the flash at (244, 0) when the ready spell changes.
constexpr int FLASH_X = 244, FLASH_W = 74, FLASH_H = 24;

// "RBOX7.QXB", the teleport box at (0, 0): the numbers end at x 94 and 190, rows 56 and 66.
constexpr int TELEPORT_W = 208, TELEPORT_H = 120;
constexpr Rect TELEPORT_STORE{0, 0, 103, 119}, TELEPORT_GO{104, 0, 207, 119};
constexpr Rect TELEPORT_HERE_NUMBERS{56, 53, 97, 75}, TELEPORT_THERE_NUMBERS{152, 53, 193, 75};

// "RBOX8.QXB", the magic sight box at (10, 10); the map lands at (240 + 6 c, 20 + 6 r) in it.
constexpr int SIGHT_X = 10, SIGHT_Y = 10, SIGHT_W = 300, SIGHT_H = 106;
constexpr Rect SIGHT_MAP{238, 18, 271, 69};

// "RBOX9.QXB", the take-or-leave box at (32, 0): rows 100..108 answer.
constexpr int FIND_W = 176, FIND_H = 120;
constexpr Rect FIND_TAKE{11, 97, 63, 111}, FIND_LEAVE{79, 97, 165, 111};

// "RBOX10.QXB", the game-over picture at (32, 0).
constexpr int GAME_OVER_W = 176, GAME_OVER_H = 120;

// "FILKIT1.PIC", the load and save dialog.
constexpr Rect DIALOG_NUMBER{6, 5, 30, 17}, DIALOG_TITLE{244, 18, 314, 34}, DIALOG_LIST{17, 30, 195, 95};
constexpr Rect DIALOG_CHOSEN{17, 109, 195, 122};
constexpr Rect DIALOG_ROW_UP{204, 19, 218, 29}, DIALOG_PAGE_UP{204, 29, 218, 39}, DIALOG_FIRST{204, 40, 218, 50},
    DIALOG_LAST{204, 74, 218, 84}, DIALOG_PAGE_DOWN{204, 85, 218, 95}, DIALOG_ROW_DOWN{204, 96, 218, 105};
constexpr Rect DIALOG_ACTION{6, 123, 60, 137}, DIALOG_NEW{62, 123, 116, 137}, DIALOG_CANCEL{187, 123, 242, 137};
constexpr Rect DIALOG_PROMPT{8, 150, 311, 162}, DIALOG_INPUT{164, 163, 234, 176}, DIALOG_COUNT{8, 182, 311, 195};

// "RKARTE.PIC", the automap: tiles at (12 + 6 c, 14 + 6 r), texts on row 4.
constexpr Rect MAP_TILES{11, 13, 192, 194}, MAP_TEXTS{10, 2, 298, 12};
constexpr Rect MAP_LEVEL_DOWN{300, 1, 318, 19}, MAP_LEVEL_UP{300, 179, 318, 198};

// "RSTR2.PIC" text box and "RYEAH.PIC" buttons, both shown at row 121.
constexpr int BOX_ROWS = 58, YES_NO_ROWS = 57, BOX_SCREEN_Y = 121;
constexpr Rect YES_BUTTON{60, 12, 259, 26}, NO_BUTTON{60, 28, 259, 42};   // screen rows 134..146, 150..162
// "RSTR3.PIC": the riddle's text and its answer, typed ending at x 180 on row 128.
constexpr Rect RIDDLE_TEXT{12, 6, 202, 118}, RIDDLE_ANSWER{120, 124, 194, 139};

// "REXT1.PIC": the lock's parts; "RK001.PIC": the wire board.
constexpr int LOCK_FACE_W = 177, LOCK_FACE_H = 120, LOCK_FRAME_X = 181, LOCK_FRAME_W = 109, LOCK_FRAME_H = 44;
constexpr int LOCK_PART_Y = 157, LOCK_PART_W = 52, LOCK_PART_H = 43;
constexpr int LOCK_BUTTON_FACE_X[3] = {6, 62, 117}, LOCK_BUTTON_FACE_Y = 68;   // in the face: screen x - 31
constexpr Rect WIRE_EXIT{293, 95, 318, 116}, WIRE_PROGRESS{225, 101, 284, 110};

}  // namespace box_places
