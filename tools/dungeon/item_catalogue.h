// The item names of "RGEG.DAT" (index = name number) and the icon of each kind of item
// in the item icon pictures: whoever paints an icon paints it at the number given here.
#pragma once

#include <cstdint>
#include <string>

namespace dungeon {

// German, capitals, with umlauts, at most 20 characters in the game's character set. The game
// itself writes name 7 onto a flask the fountain fills and name 11 onto a drunk potion.
constexpr const char* ITEM_NAMES[] = {
    "",                     // 0: no name
    "BROT",                 // 1
    "TROCKENFLEISCH",       // 2
    "APFEL",                // 3
    "KÄSE",                 // 4
    "",                     // 5
    "",                     // 6
    "WASSERFLASCHE",        // 7: a full flask
    "",                     // 8
    "",                     // 9
    "",                     // 10
    "LEERE FLASCHE",        // 11: the empty bottle
    "HEILTRANK",            // 12
    "ZAUBERTRANK",          // 13
    "GEGENGIFT",            // 14
    "HEILKRAUTSUD",         // 15
    "DOLCH",                // 16
    "KURZSCHWERT",          // 17
    "BREITSCHWERT",         // 18
    "STREITAXT",            // 19
    "LEDERHELM",            // 20
    "EISENHELM",            // 21
    "LEDERWAMS",            // 22
    "KETTENHEMD",           // 23
    "STIEFEL",              // 24
    "HANDSCHUHE",           // 25
    "HOLZSCHILD",           // 26
    "DIE KRONE DER TIEFE",  // 27: the quest item
    "EISENSCHLÜSSEL",       // 28
    "MESSINGSCHLÜSSEL",     // 29
    "STEIN",                // 30
    "RUNENSTEIN",           // 31
    "SPRUCHROLLE",          // 32
    "EISENSCHILD",          // 33
    "STREITKOLBEN",         // 34
    "SPEER",                // 35
    "KRIEGSHAMMER",         // 36
    "MORGENSTERN",          // 37
    "BRUSTPANZER",          // 38
    "TOPFHELM",             // 39
    "EISENSTIEFEL",         // 40
    "PANZERHANDSCHUHE",     // 41
    "RUNENKLINGE",          // 42
    "ZAUBERSTAB",           // 43
    "UMHANG",               // 44
    "WAPPENSCHILD",         // 45
    "GOLDRING",             // 46
    "RUBINRING",            // 47
    "AMULETT",              // 48
    "RUBIN",                // 49
    "SMARAGD",              // 50
    "SAPHIR",               // 51
    "DIAMANT",              // 52
    "SILBERSCHLÜSSEL",      // 53
    "GOLDSCHLÜSSEL",        // 54
    "KNOCHENSCHLÜSSEL",     // 55
    "KUPFERSCHLÜSSEL",      // 56
    "KRISTALLSCHLÜSSEL",    // 57
    "TOTENKOPFSCHLÜSSEL",   // 58
    "FACKEL",               // 59
    "KNOCHEN",              // 60
    "SCHÄDEL",              // 61
    "GELDBEUTEL",           // 62
    "GOLDMÜNZEN",           // 63
    "KERZE",                // 64
    "SEIL",                 // 65
    "LATERNE",              // 66
    "BRIEF",                // 67
    "BUCH",                 // 68
    "KARTE",                // 69
    "PILZ",                 // 70
    "KRÄUTER",              // 71
    "FEDER",                // 72
    "HORN",                 // 73
    "SANDUHR",              // 74
    "KRISTALLKUGEL",        // 75
    "GÖTZE",                // 76
    "KELCH",                // 77
    "GLOCKE",               // 78
    "WÜRFEL",               // 79
    "DIETRICH",             // 80
    "FISCH",                // 81
    "TRAUBEN",              // 82
};
constexpr int ITEM_NAME_FULL_FLASK = 7, ITEM_NAME_EMPTY_BOTTLE = 11;
constexpr size_t ITEM_NAME_LIMIT = 20;

namespace icon {
constexpr int16_t BREAD = 1, MEAT = 2, APPLE = 3, CHEESE = 4;
constexpr int16_t FLASK_FULL = 7, FLASK_3 = 8, FLASK_2 = 9, FLASK_1 = 10, EMPTY_BOTTLE = 11;
constexpr int16_t HEALING_POTION = 12, MAGIC_POTION = 13, ANTIDOTE = 14, CURE_DISEASE = 15;
constexpr int16_t DAGGER = 16, SHORT_SWORD = 17, BROAD_SWORD = 18, BATTLE_AXE = 19;
constexpr int16_t LEATHER_HELMET = 20, IRON_HELMET = 21, LEATHER_JERKIN = 22, MAIL_SHIRT = 23;
constexpr int16_t BOOTS = 24, GLOVES = 25, WOODEN_SHIELD = 26;
constexpr int16_t CROWN = 40;
constexpr int16_t IRON_KEY = 48, BRASS_KEY = 49, SILVER_KEY = 50, GOLD_KEY = 51, BONE_KEY = 52, COPPER_KEY = 53;
constexpr int16_t CRYSTAL_KEY = 54, SKULL_KEY = 55;
constexpr int16_t STONE = 94, RUNE_STONE = 95;
constexpr int16_t scrollOfSpell(int spell) { return int16_t(64 + spell); }
}  // namespace icon

// The index of `name` in ITEM_NAMES, or -1.
int itemNameIndex(const std::string& name);

}  // namespace dungeon
