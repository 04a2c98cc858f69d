// The hand, the floor pile at the party's feet, the inventory bar and the use of a held
// item on a member: food, water, potions and the scrolls that teach spells.
#pragma once

#include <cstdint>

constexpr int16_t EMPTY_BOTTLE_ICON = 11;   // also its name index
constexpr int16_t FULL_FLASK_ICON = 7;      // 8, 9 and 10 are the flask's lower levels
constexpr int16_t LAST_FLASK_ICON = 10;
constexpr int16_t INVENTORY_SCROLL_LIMIT = 280;
constexpr uint8_t LARGEST_STORABLE_ITEM = 255;   // inventory and equipment hold a byte

constexpr const char NOT_ILL[] = "ICH BIN NICHT KRANK";
constexpr const char SPELL_KNOWN[] = "DENN KENNE ICH SCHON !";
constexpr const char CANNOT_STORE[] = "DAS LAESST SICH NICHT EINPACKEN";

// The nine slots from inventoryScroll at y 182 of buffer 5, as every screen draws them.
void drawInventoryBar();
void takeOrDropFloorItem();
void handleInventoryBarClick();
void useHeldItemOnMember(uint8_t member);

// The item's name into the status line for `frames`; an item whose name index lies
// outside the name table shows no name.
void showItemName(int16_t item, uint8_t frames);
// The hand keeps an item numbered past a byte: the status line says it cannot be stored.
void sayCannotStore();
// Puts the item into the hand (its icon becomes the cursor).
void takeIntoHand(int16_t item);
