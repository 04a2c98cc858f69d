// What each of the 96 item icons of "GEG1.PIC".."GEG3.PIC" shows, for the dungeon's
// author: the numbers tools/dungeon/item_catalogue.h fixes are painted as it says, the
// others are further items a level may hand out under a name of its own.
#pragma once

namespace item_icon {

// The sheet's geometry: 16 cells of 20 pixels fill the 320 pixel width, two such rows hold the 32
// icons of a page, and 96 icons make three pages. SIZE is CELL less a one pixel ring on either
// side. Icon 49 is number 17 of page 1, so paintItemIconSheet sets it at x = 20 * 1 + 1 = 21 and y
// = 20 * 1 + 1 = 21.
constexpr int COUNT = 96, PER_PAGE = 32, CELLS_PER_ROW = 16, CELL = 20, SIZE = 18;

// Numbers beyond the catalogue's.
constexpr int FISH = 5, GRAPES = 6;
// paintArmsIcon uses these names as case labels, so a number given twice there does not compile.
// FLAIL, 31, takes the last cell of page 0.
constexpr int IRON_SHIELD = 27, MACE = 28, SPEAR = 29, WAR_HAMMER = 30, FLAIL = 31;
// Page 1 starts here. IRON_BOOTS and GAUNTLETS are drawn by the same functions as the leather
// pairs 24 and 25, with a flag for iron.
constexpr int BREASTPLATE = 32, GREAT_HELM = 33, IRON_BOOTS = 34, GAUNTLETS = 35;
// The names skip 40 after CREST_SHIELD: paintArmsIcon paints the crown under that bare number.
constexpr int RUNE_SWORD = 36, STAFF = 37, CLOAK = 38, CREST_SHIELD = 39;
constexpr int GOLD_RING = 41, RUBY_RING = 42, AMULET = 43, RUBY = 44, EMERALD = 45, SAPPHIRE = 46, DIAMOND = 47;
// Key k, counted from 0, is FIRST_KEY + k: the crystal key, k = 6, is 54. The keys end at 55,
// right before TORCH, so KEY_COUNT cannot grow without moving what follows.
constexpr int FIRST_KEY = 48, KEY_COUNT = 8;   // iron, brass, silver, gold, bone, copper, crystal, skull
constexpr int TORCH = 56, BONE = 57, SKULL = 58, PURSE = 59, COINS = 60, CANDLE = 61, ROPE = 62, LANTERN = 63;
// The first icon of page 2, 64 = 2 * 32.
constexpr int LETTER = 64;
constexpr int FIRST_SCROLL = 65;   // the scroll of spell s is FIRST_SCROLL + s - 1, s = 1..15
// BOOK follows the fifteenth scroll, 65 + 15 = 80, so a sixteenth would land on it.
constexpr int BOOK = 80, MAP = 81, MUSHROOM = 82, HERBS = 83, FEATHER = 84, HORN = 85, HOURGLASS = 86;
// WAND is painted by paintArmsIcon, in the same function as the staff.
constexpr int CRYSTAL_BALL = 87, WAND = 88, IDOL = 89, CHALICE = 90, BELL = 91, DICE = 92, LOCKPICK = 93;
// RUNE_STONE is COUNT - 1, the last cell of page 2; a further icon needs a larger COUNT and a
// fourth page.
constexpr int STONE = 94, RUNE_STONE = 95;

// Expects 1 to 15 and does not check it: spell 3 gives 65 + 3 - 1 = 67, while 0 would give LETTER
// and 16 would give BOOK.
constexpr int scrollOfSpell(int spell) { return FIRST_SCROLL + spell - 1; }

// Icon number -> what it shows (German as a name in "RGEG.DAT" might read, then English).
constexpr const char* WHAT[COUNT] = {
    "(none: the empty hand)",
    "BROT - loaf of bread",
    "TROCKENFLEISCH - haunch of dried meat",
    "APFEL - red apple",
    "KÄSE - wedge of cheese",
    "FISCH - dried fish",
    "TRAUBEN - bunch of grapes",
    "WASSERFLASCHE - flask, full",
    "WASSERFLASCHE - flask, three quarters",
    "WASSERFLASCHE - flask, half",
    "WASSERFLASCHE - flask, nearly empty",
    "LEERE FLASCHE - empty potion bottle",
    "HEILTRANK - red potion",
    "ZAUBERTRANK - blue potion",
    "GEGENGIFT - green potion",
    "HEILKRAUTSUD - amber potion",
    "DOLCH - dagger",
    "KURZSCHWERT - short sword",
    "BREITSCHWERT - broad sword, gilt hilt",
    "STREITAXT - battle axe",
    "LEDERHELM - leather cap",
    "EISENHELM - iron helmet with nose guard",
    "LEDERWAMS - laced leather jerkin",
    "KETTENHEMD - mail shirt",
    "STIEFEL - leather boots",
    "HANDSCHUHE - leather gloves",
    "HOLZSCHILD - round wooden shield",
    "EISENSCHILD - iron kite shield",
    "STREITKOLBEN - flanged mace",
    "SPEER - spear",
    "KRIEGSHAMMER - war hammer",
    "MORGENSTERN - flail with spiked ball",
    "BRUSTPANZER - steel breastplate",
    "TOPFHELM - great helm with eye slit",
    "EISENSTIEFEL - iron boots",
    "PANZERHANDSCHUHE - iron gauntlets",
    "RUNENKLINGE - blue glowing sword",
    "ZAUBERSTAB - staff with a violet gem",
    "UMHANG - red cloak",
    "WAPPENSCHILD - red shield, golden chevron",
    "DIE KRONE DER TIEFE - golden crown (quest item)",
    "GOLDRING - plain gold ring",
    "RUBINRING - silver ring with a ruby",
    "AMULETT - gold amulet with a blue stone",
    "RUBIN - ruby",
    "SMARAGD - emerald",
    "SAPHIR - sapphire",
    "DIAMANT - diamond",
    "EISENSCHLÜSSEL - iron key, ring bow",
    "MESSINGSCHLÜSSEL - brass key, trefoil bow",
    "SILBERSCHLÜSSEL - silver key, square bow",
    "GOLDSCHLÜSSEL - gold key, ring bow with a gem",
    "KNOCHENSCHLÜSSEL - bone key",
    "KUPFERSCHLÜSSEL - copper key, diamond bow",
    "KRISTALLSCHLÜSSEL - blue crystal key",
    "TOTENKOPFSCHLÜSSEL - dark key, skull bow",
    "FACKEL - torch, burning",
    "KNOCHEN - bone",
    "SCHÄDEL - skull",
    "GELDBEUTEL - leather purse",
    "GOLDMÜNZEN - pile of gold coins",
    "KERZE - candle",
    "SEIL - coil of rope",
    "LATERNE - lantern",
    "BRIEF - letter, unsealed",
    "SPRUCHROLLE 1 - scroll, GIFTBALL (green seal)",
    "SPRUCHROLLE 2 - scroll, FROSTBALL (blue seal)",
    "SPRUCHROLLE 3 - scroll, FEUERBALL (red seal)",
    "SPRUCHROLLE 4 - scroll, FEUERSCHWEIF (orange seal)",
    "SPRUCHROLLE 5 - scroll, LICHTSCHWARM (gold seal)",
    "SPRUCHROLLE 6 - scroll, HAMMERKUGEL (grey seal)",
    "SPRUCHROLLE 7 - scroll, HEILE WUNDEN (rose seal)",
    "SPRUCHROLLE 8 - scroll, HEILE VERLETZUNG (red seal)",
    "SPRUCHROLLE 9 - scroll, WIEDERBELEBEN (white seal)",
    "SPRUCHROLLE 10 - scroll, TELEPORTATION (violet seal)",
    "SPRUCHROLLE 11 - scroll, KRANKHEIT HEILEN (amber seal)",
    "SPRUCHROLLE 12 - scroll, TOR BEWEGEN (brown seal)",
    "SPRUCHROLLE 13 - scroll, MAGISCHE SICHT (sky seal)",
    "SPRUCHROLLE 14 - scroll, ENTGIFTUNG (green seal)",
    "SPRUCHROLLE 15 - scroll, NAHRUNGSZAUBER (gold seal)",
    "BUCH - book",
    "KARTE - map",
    "PILZ - toadstool",
    "KRÄUTER - bundle of herbs",
    "FEDER - feather",
    "HORN - horn",
    "SANDUHR - hourglass",
    "KRISTALLKUGEL - crystal ball",
    "ZAUBERSTAB - short wand",
    "GÖTZE - golden idol",
    "KELCH - chalice",
    "GLOCKE - bell",
    "WÜRFEL - pair of bone dice",
    "DIETRICH - lock pick",
    "STEIN - throwing stone",
    "RUNENSTEIN - stone with a glowing rune",
};

}  // namespace item_icon
