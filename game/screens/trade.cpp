// The trade screen: the character over the view in buffer 4, the talk in the box below,
// then the offer with the inventory bar and the hand as cursor until the wanted icon is
// given or the player leaves. Buffer 4 and the party panel are rebuilt on leaving.
#include "trade.h"

#include <cstdio>

#include "font.h"
#include "game_state.h"
#include "item_icons.h"
#include "items.h"
#include "levels.h"
#include "message_screens.h"
#include "messages.h"
#include "mouse.h"
#include "music.h"
#include "party_panel.h"
#include "pictures.h"
#include "screen_buffers.h"
#include "world_tick.h"

namespace {

constexpr ScreenBufferId MEETING_BUFFER = 4;   // the buffer behind the view
constexpr ScreenBufferId WORK_BUFFER = 5;
constexpr ScreenBufferId INTERFACE_KIT = 2;
constexpr int16_t BOX_Y = 121, BOX_HEIGHT = 58;
constexpr int16_t CHARACTER_X = 32, CHARACTER_Y = 0;
constexpr int16_t CURSOR_LIMIT_X = 303, CURSOR_LIMIT_Y = 183;
constexpr int16_t ARROW_X = 0, ARROW_Y = 190, ARROW_W = 11, ARROW_H = 10;
constexpr int16_t RIGHT_BUTTON = 2;
constexpr int16_t BAR_ROWS_BELOW = 180, BAR_COLUMNS_BEFORE = 232;
constexpr int16_t OFFER_FIRST_X = 33, OFFER_LAST_X = 207, BOX_TOP = 120;
constexpr int16_t TEXT_Y = 140;
constexpr uint8_t TEXT_COLOUR = 255;
constexpr int16_t ARRIVAL_MS = 600, REFUSAL_MS = 600, THANKS_MS = 800;
constexpr uint8_t SMILE_TICKS = 1;

void composeMeeting(uint8_t portrait) {
    loadRawPicture(WORK_BUFFER, "RSTR2.PIC");
    copyRect(WORK_BUFFER, 0, 0, SCREEN_WIDTH, BOX_HEIGHT, MEETING_BUFFER, 0, BOX_Y);
    std::snprintf(messageLines[1], MESSAGE_LINE_SIZE, "%u", unsigned(portrait));
    std::snprintf(messageLines[0], MESSAGE_LINE_SIZE, "RC%.5s.QXB", messageLines[1]);
    // A missing portrait leaves buffer 5's old bytes, which are no coded picture.
    if (loadPcxData(WORK_BUFFER, messageLines[0]))
        decodePcxRect(WORK_BUFFER, MEETING_BUFFER, uint16_t(pcxPixelCount), uint16_t(pcxWidth), CHARACTER_X,
                      CHARACTER_Y);
}

// The held item's icon is cut at the buffer's edges: at the pointer's limit it would
// reach two pixels past the right and the bottom edge.
void drawCursor() {
    readMousePosition();
    if (mouseY > CURSOR_LIMIT_Y) mouseY = CURSOR_LIMIT_Y;
    if (mouseX > CURSOR_LIMIT_X) mouseX = CURSOR_LIMIT_X;
    if (heldItemIcon == 0)
        copyRectTransparent(INTERFACE_KIT, ARROW_X, ARROW_Y, ARROW_W, ARROW_H, WORK_BUFFER, mouseX, mouseY);
    else
        drawItemIcon(heldItemIcon, WORK_BUFFER, mouseX, mouseY);
}

// The reward, once the wanted item is given. An item reward is carried from now on, so
// it is nowhere else in the world (and counts as carried for the quest); a number past
// the item table gives nothing rather than a hand no other code can look up.
void giveReward(int16_t kind, int16_t a, int16_t b) {
    if (kind == REWARD_ITEM && a > 0 && a < int16_t(ITEM_RECORD_COUNT)) {
        heldItem = a;
        heldItemIcon = b;
        items[a].cell = CARRIED_CELL;
    } else if (kind == REWARD_CELL && a >= 0 && a < int16_t(MAP_CELLS)) {
        levelMap[a] = uint8_t(b);
    }
}

enum class Offer : uint8_t { Again, Left, Traded };

Offer offerPass(int16_t wanted, bool& latched) {
    copyBuffer(MEETING_BUFFER, WORK_BUFFER);
    drawInventoryBar();
    drawCursor();
    showBuffer(WORK_BUFFER);
    mouseButtons = readMouseButtons();
    if (mouseButtons == 0) {
        latched = false;
        return Offer::Again;
    }
    if (latched) return Offer::Again;
    latched = true;
    if (mouseButtons == RIGHT_BUTTON) return Offer::Left;
    if (mouseY > BAR_ROWS_BELOW && mouseX < BAR_COLUMNS_BEFORE) {
        handleInventoryBarClick();
        return Offer::Again;
    }
    if (mouseX < OFFER_FIRST_X || mouseX > OFFER_LAST_X) return Offer::Again;
    if (heldItemIcon == wanted) {
        typeText(TRADE_MADE, -1, TEXT_Y, TEXT_COLOUR, -1);
        waitScaled(THANKS_MS);
        heldItem = 0;
        heldItemIcon = 0;
        return Offer::Traded;
    }
    if (mouseY < BOX_TOP) {
        typeText(TRADE_REFUSED, -1, TEXT_Y, TEXT_COLOUR, -1);
        waitScaled(REFUSAL_MS);
    }
    return Offer::Again;
}

}  // namespace

int16_t talkToCharacter(int16_t wantedIcon, int16_t portrait, int16_t messageFile, int16_t firstMessage,
                        int16_t rewardKind, int16_t rewardA, int16_t rewardB) {
    int16_t result = 0;
    bool latched = true;
    setPortraitFace(ALL_MEMBERS, FACE_HAPPY, SMILE_TICKS);
    advanceWorldTick();
    waitScaled(ARRIVAL_MS);

    composeMeeting(uint8_t(portrait));
    showBuffer(MEETING_BUFFER);
    typeBoxMessageOver(uint8_t(messageFile), uint8_t(firstMessage), MEETING_BUFFER);

    for (;;) {
        const Offer offer = offerPass(wantedIcon, latched);
        if (offer == Offer::Left) break;
        if (offer == Offer::Traded) {
            result = 1;
            giveReward(rewardKind, rewardA, rewardB);
            break;
        }
    }

    loadLevelDecorKit();
    for (uint8_t member = 0; member < PARTY_SIZE; ++member) {
        if (partyMembers[member].hitPoints > 0) continue;
        drawPortraitFace(member, FACE_DEAD, 0);
        partyMembers[member].faceTimer = 0;
    }
    return result;
}
