// What the means' tests share: the screens' machine with the EMS store ready, a party of
// three living members with distinct names, a few items of every class with their names
// and icons painted into the icon pages, and helpers for the hand and the faces.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "address_space.h"
#include "dos.h"
#include "ems_store.h"
#include "game_state.h"
#include "item_classes.h"
#include "party_panel.h"
#include "screen_fixture.h"

constexpr uint32_t MEANS_SEED = 4321;
constexpr int16_t PARTY_CELL = 435, PARTY_LEVEL = 3;

// Items of the fixture, each with its own icon and name index.
enum MeansItem : int16_t {
    BREAD = 3, FLASK = 4, ANTIDOTE = 5, MANA = 6, HEALING = 7, CURE = 8, SCROLL = 9,
    SWORD = 10, SHIELD = 17, HELMET = 12, ARMOUR = 13, BOOTS = 14, GLOVES = 15, KEY = 16, BIG = 260,
};
constexpr int16_t BREAD_VALUE = 30, SWORD_VALUE = 12, SHIELD_VALUE = 5;
constexpr int16_t HELMET_VALUE = 3, ARMOUR_VALUE = 7, BOOTS_VALUE = 2, GLOVES_VALUE = 4;
constexpr int16_t SCROLL_SPELL = 5;

// The colour an icon is painted in: its number + 100, so a drawn icon tells which it is.
constexpr uint8_t iconColour(int16_t icon) { return uint8_t(100 + icon); }

// The icon's 18 x 18 in its EMS page, in its colour.
inline void paintIcon(int16_t icon) {
    mapEmsPage(uint8_t(10 + icon / 32), 0);
    uint8_t* page = memoryAt(FarPtr{physicalPageSegment(0), 0});
    const int x = 20 * (icon % 16) + 1, y = 20 * (icon % 32 / 16) + 1;
    for (int row = 0; row < 18; ++row) std::memset(page + (y + row) * SCREEN_WIDTH + x, iconColour(icon), 18);
}

class MeansTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        currentLevel = PARTY_LEVEL;
        partyCell = PARTY_CELL;
        partyFacing = 2;
        const char* names[PARTY_SIZE] = {"ARAN", "BELA", "CORD"};
        for (uint8_t k = 0; k < PARTY_SIZE; ++k) {
            PartyMember& m = partyMembers[k];
            std::strcpy(m.name, names[k]);
            m.hitPoints = m.maxHitPoints = 100;
            m.magicEnergy = m.maxMagicEnergy = 200;
            m.level = 1;
            m.food = m.water = 50;
            m.portraitSlot = uint8_t(13 + k);
        }
        struct Made {
            int16_t item, icon, itemClass, value;
            const char* name;
        };
        const Made made[] = {
            {BREAD, 20, ITEM_CLASS_FOOD, BREAD_VALUE, "BROT"},     {FLASK, 7, ITEM_CLASS_WATER, 0, "FLASCHE"},
            {ANTIDOTE, 21, ITEM_CLASS_ANTIDOTE, 0, "GEGENGIFT"},  {MANA, 22, ITEM_CLASS_MAGIC_POTION, 0, "MANA"},
            {HEALING, 23, ITEM_CLASS_HEALING_POTION, 0, "HEILTRANK"}, {CURE, 24, ITEM_CLASS_CURE_DISEASE, 0, "ARZNEI"},
            {SCROLL, 25, ITEM_CLASS_SCROLL, SCROLL_SPELL, "ROLLE"}, {SWORD, 30, ITEM_CLASS_WEAPON, SWORD_VALUE, "SCHWERT"},
            {SHIELD, 31, ITEM_CLASS_SHIELD, SHIELD_VALUE, "SCHILD"}, {HELMET, 32, ITEM_CLASS_WEAR_0, HELMET_VALUE, "HELM"},
            {ARMOUR, 33, ITEM_CLASS_WEAR_1, ARMOUR_VALUE, "PANZER"}, {BOOTS, 34, ITEM_CLASS_WEAR_4, BOOTS_VALUE, "STIEFEL"},
            {GLOVES, 35, ITEM_CLASS_WEAR_5, GLOVES_VALUE, "HANDSCHUHE"}, {KEY, 40, 30, 0, "SCHLUESSEL"},
            {BIG, 41, ITEM_CLASS_WEAR_0, 9, "KRONE"},
        };
        for (const Made& m : made) {
            const int16_t name = int16_t(m.item % 100);
            items[m.item] = {PARTY_LEVEL, CARRIED_CELL, m.icon, name, m.itemClass, m.value};
            std::strcpy(itemNames[name], m.name);
            paintIcon(m.icon);
        }
        std::strcpy(itemNames[11], "LEERE FLASCHE");
        for (int16_t stage = 8; stage <= 11; ++stage) paintIcon(stage);
        dosSrand(MEANS_SEED);
    }

    static void hold(int16_t item) {
        heldItem = item;
        heldItemIcon = item > 0 && item < int16_t(ITEM_RECORD_COUNT) ? items[item].icon : 0;
    }
    static void onFloor(int16_t item, int16_t cell = PARTY_CELL, int16_t level = PARTY_LEVEL) {
        items[item].level = level;
        items[item].cell = cell;
    }
    static int16_t face(uint8_t member) { return int16_t(partyMembers[member].faceX / 32); }
    static std::string status() { return std::string(statusText, strnlen(statusText, STATUS_TEXT_SIZE)); }
};
