// The character sheet. Its pictures are decoded over buffer 4, so the party panel's
// places below them still work; closing puts the decor kit and the panel back.
#include "character_sheet.h"

#include <cstdio>

#include "combat.h"
#include "ems_slots.h"
#include "ems_store.h"
#include "font.h"
#include "game_state.h"
#include "item_classes.h"
#include "item_icons.h"
#include "items.h"
#include "levels.h"
#include "mouse.h"
#include "music.h"
#include "party_panel.h"
#include "pictures.h"
#include "screen_buffers.h"
#include "spell_book.h"

namespace {

// Runs the sheet as a loop of its own: each pass of showCharacterSheet draws the whole screen,
// reads the buttons and hands a click to the first area that claims it. Buffer 4 holds the page
// picture with the portrait on it, and drawSheet copies it to buffer 5 and adds values, icons and
// cursor, so a changed value shows on the next pass without further work. Clicks are tested at the
// mouse position drawSheet read and limited, so drawing has to come before the tests. Moving an
// item also recomputes the member's combat values.
constexpr ScreenBufferId SHEET_BUFFER = 4, DRAW_BUFFER = 5;
constexpr uint8_t BLACK = 0, WHITE = 255, TEXT = 31, COST_COLOUR = 65;
constexpr int16_t VALUE_RIGHT_X = 200;
constexpr int16_t CURSOR_LIMIT_X = 300, CURSOR_LIMIT_Y = 184;
constexpr uint8_t NAME_FRAMES = 60;
constexpr int16_t FOOD_BAR_X = 217, WATER_BAR_X = 269, BAR_ROW = 195;
constexpr int16_t SHEET_LAST_SPELL_INDEX = 15;

enum class Page { Sheet, Spells };

// Buffer 5 serves as scratch space for the packed file, which is then decoded into buffer 4. The
// next drawSheet rebuilds buffer 5. Each call has to be followed by drawPortrait, since the new
// picture replaces the one that carried the face.
void decodePage(Page page) {
    if (loadPcxData(DRAW_BUFFER, page == Page::Sheet ? "RBOX3.QXB" : "RBOX5.QXB"))
        decodePcxRect(DRAW_BUFFER, SHEET_BUFFER, uint16_t(pcxPixelCount), uint16_t(pcxWidth), 0, 0);
}

void drawPortrait(uint8_t member) {
    mapEmsPage(partyMembers[member].portraitSlot, EMS_LOAD_PAGE);
    copyEmsRect(EMS_LOAD_PAGE, 32 * FACE_SERIOUS, 0, FACE_WIDTH, FACE_HEIGHT, SHEET_BUFFER, 63, 7);
}

// Half a pixel per point, but never less than one: 100 gives 50 pixels, and 0 or 1 still gives 1.
void drawBar(int16_t sourceX, uint8_t value, int16_t y) {
    const int16_t length = int16_t(value / 2 > 1 ? value / 2 : 1);
    copyRect(2, sourceX, BAR_ROW, length, 4, DRAW_BUFFER, 116, y);
}

void drawSheet(uint8_t member, Page page) {
    const PartyMember& m = partyMembers[member];
    copyBuffer(SHEET_BUFFER, DRAW_BUFFER);
    char name[PARTY_NAME_SIZE];
    // At most 20 characters are read, so a name field without a terminator is not read past them.
    std::snprintf(name, sizeof name, "%.20s", m.name);
    drawText(DRAW_BUFFER, name, 76, 114, BLACK, -1);
    drawText(DRAW_BUFFER, name, 75, 113, WHITE, -1);
    const int32_t values[] = {m.attack, m.defence, m.level, m.experience, m.hitPoints, m.maxHitPoints, m.magicEnergy,
                              m.maxMagicEnergy};
    // Paired with values by index: a value added above needs its row here and a higher count in
    // the loop.
    const int16_t rows[] = {8, 16, 26, 34, 42, 50, 58, 66};
    for (int k = 0; k < 8; ++k) drawNumberRight(DRAW_BUFFER, values[k], VALUE_RIGHT_X, rows[k], BLACK, -1);
    drawNumber(DRAW_BUFFER, m.food, 116, 84, BLACK, -1);
    drawBar(FOOD_BAR_X, m.food, 91);
    drawNumber(DRAW_BUFFER, m.water, 116, 99, BLACK, -1);
    drawBar(WATER_BAR_X, m.water, 106);
    if (m.poison != 0) {
        drawText(DRAW_BUFFER, "VERGIFTET", 100, 72, BLACK, -1);
        drawNumber(DRAW_BUFFER, m.poison, 100, 78, WHITE, -1);
    }
    if (m.disease != 0) {
        drawText(DRAW_BUFFER, "KRANK", 160, 72, BLACK, -1);
        drawNumber(DRAW_BUFFER, m.disease, 160, 78, WHITE, -1);
    }
    for (int s = 0; s < 6; ++s) {
        const uint8_t item = m.equipment[s];
        if (item != 0)
            drawItemIcon(items[item].icon, DRAW_BUFFER, equipmentSlotPlaces[s].iconX, equipmentSlotPlaces[s].iconY);
    }
    if (page == Page::Spells) {
        // An index past the spell list falls back to entry 0, and knownSpell turns an unknown
        // number into spell 0, so both table lookups below stay in range.
        const uint8_t index = m.selectedSpell < PARTY_SPELL_ENTRIES ? m.selectedSpell : 0;
        const uint8_t spell = knownSpell(m.spells[index]);
        drawNumber(DRAW_BUFFER, m.selectedSpell, 264, 94, TEXT, -1);
        drawText(DRAW_BUFFER, spellNames[spell], 225, 30, BLACK, -1);
        drawNumber(DRAW_BUFFER, spellCosts[spell], 225, 58, COST_COLOUR, -1);
    }
    drawInventoryBar();
    if (heldItem > 0 && heldItem < int16_t(ITEM_RECORD_COUNT) && items[heldItem].itemClass == ITEM_CLASS_SCROLL)
        drawText(DRAW_BUFFER, spellNames[knownSpell(items[heldItem].value)], 5, 134, TEXT, -1);
    readMousePosition();
    // The limits hold for clicks too, as the loop tests these same variables. With y never above
    // 184, the inventory bar is reached only through rows 181 to 184.
    if (mouseX > CURSOR_LIMIT_X) mouseX = CURSOR_LIMIT_X;
    if (mouseY > CURSOR_LIMIT_Y) mouseY = CURSOR_LIMIT_Y;
    if (heldItemIcon == 0)
        copyRectTransparent(2, 0, 190, 11, 10, DRAW_BUFFER, mouseX, mouseY);
    else
        drawItemIcon(heldItemIcon, DRAW_BUFFER, mouseX, mouseY);
    // Counted in drawn passes: a timer of 60 shows the text in 60 passes, the last one being the
    // pass that brings it to 0.
    if (statusTextTimer > 0) {
        --statusTextTimer;
        drawText(DRAW_BUFFER, statusText, 5, 126, TEXT, -1);
    }
    keepMusicPlaying();
    showBuffer(DRAW_BUFFER);
}

void waitForRelease() {
    while (readMouseButtons() != 0) {
    }
}

// The picture goes into buffer 0 and leaves buffer 4 alone, so later redraws do not repeat it.
// Loading it overwrites buffer 5, which the next drawSheet fills again. The panel's spell icons
// are renewed here because the ready spell has just changed.
void flashSpellChange() {
    if (loadPcxData(DRAW_BUFFER, "RBOX6.QXB"))
        decodePcxRect(DRAW_BUFFER, 0, uint16_t(pcxPixelCount), uint16_t(pcxWidth), 244, 0);
    drawSelectedSpellIcons();
}

// Both edges count, which makes a box 22 pixels wide and high: slot 0 with its icon at (22, 13)
// answers from x 19 to 40 and y 10 to 31.
bool inSlotBox(int s, int16_t x, int16_t y) {
    const EquipmentSlotPlace& p = equipmentSlotPlaces[s];
    return x >= p.iconX - 3 && x <= p.iconX + 18 && y >= p.iconY - 3 && y <= p.iconY + 18;
}

// Which member's portrait lies under x in the panel row, or -1.
int portraitAt(int16_t x) {
    if (x >= 9 && x <= 39) return 0;
    if (x >= 84 && x <= 116) return 1;
    if (x >= 159 && x <= 190) return 2;
    return -1;
}

}  // namespace

bool clickEquipmentSlot(uint8_t member, int s) {
    PartyMember& m = partyMembers[member];
    const uint8_t item = m.equipment[s];
    if (item == 0 && heldItemIcon == 0) return false;
    // A slot with a negative class takes any item. An item of class 12, for example, fits slot 1
    // and the two hand slots, 2 and 3.
    const bool fits = heldItem > 0 && heldItem < int16_t(ITEM_RECORD_COUNT) &&
                      (equipmentSlotPlaces[s].accepts < 0 || items[heldItem].itemClass == equipmentSlotPlaces[s].accepts);
    if (item != 0 && heldItemIcon == 0) {
        m.equipment[s] = 0;
        takeIntoHand(item);
        showItemName(item, NAME_FRAMES);
    } else if (fits && heldItem <= LARGEST_STORABLE_ITEM) {
        // The old item was read before this line overwrites the slot, so a full slot and a full
        // hand trade places. An item that does not fit changes nothing, yet the click still counts
        // as handled.
        m.equipment[s] = uint8_t(heldItem);
        if (item == 0) {
            heldItem = 0;
            heldItemIcon = 0;
        } else {
            takeIntoHand(item);
            showItemName(item, NAME_FRAMES);
        }
    } else if (fits) {
        sayCannotStore();   // too large a number for a byte slot: kept in the hand
    }
    computeCombatValues(member);
    return true;
}

void showCharacterSheet(uint8_t member) {
    if (member >= PARTY_SIZE) return;
    Page page = Page::Sheet;
    decodePage(page);
    drawPortrait(member);
    // Once this loop runs, the ways out are the breaks, which lead to loadLevelDecorKit below. A
    // return from inside would leave the sheet's picture in buffer 4.
    for (;;) {
        drawSheet(member, page);
        const int16_t buttons = readMouseButtons();
        if (buttons == 0) continue;
        if (buttons == 2) break;
        const int16_t x = mouseX, y = mouseY;
        if (x >= 64 && x <= 92 && y >= 8 && y <= 37) {
            // This call waits for the button's release itself, so one press uses the item once.
            useHeldItemOnMember(member);
            drawPortrait(member);
            continue;
        }
        if (x >= 211 && y <= 115) {
            PartyMember& m = partyMembers[member];
            if (page == Page::Sheet) {
                page = Page::Spells;
                // Without the wait, the same press would be seen again on the spell page and could
                // change the ready spell at once.
                waitForRelease();
                decodePage(page);
                drawPortrait(member);
                continue;
            }
            if (x >= 223 && x <= 251) {
                // The index stays below 15 before the step, so the entry looked at is 15 at most.
                // An empty entry stops the walk: with spell 3 ready and entry 4 empty, the choice
                // stays at 3.
                if (m.selectedSpell < SHEET_LAST_SPELL_INDEX && m.spells[m.selectedSpell + 1] != 0) {
                    ++m.selectedSpell;
                    flashSpellChange();
                }
                waitForRelease();
                continue;
            }
            if (x >= 281) {
                // The lowest choice reached by stepping back is entry 1; entry 0 is left out.
                if (m.selectedSpell > 1) {
                    --m.selectedSpell;
                    flashSpellChange();
                }
                waitForRelease();
                continue;
            }
        }
        if (x >= 234 && y >= 125) break;
        bool slotClicked = false;
        for (int s = 0; s < 6 && !slotClicked; ++s)
            if (inSlotBox(s, x, y)) slotClicked = clickEquipmentSlot(member, s);
        if (slotClicked) {
            waitForRelease();
            continue;
        }
        if (y >= 181 && x < 232) {
            handleInventoryBarClick();
            waitForRelease();
            continue;
        }
        if (y >= 144 && y <= 175) {
            const int other = portraitAt(x);
            if (other >= 0) {
                // The page stays as it is, so the spell page can be walked from member to member.
                // No wait is needed: a button held down just picks the same member again.
                member = uint8_t(other);
                drawPortrait(member);
            }
            continue;
        }
    }
    loadLevelDecorKit();
}
