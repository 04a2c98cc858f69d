// The game's plan of its 34 EMS slots: which picture, sprite page or sample each holds.
// Everything is loaded through physical page 0.
#pragma once

#include <cstdint>

constexpr uint8_t EMS_LOAD_PAGE = 0;   // the physical page every load and draw maps into

constexpr uint8_t SCENE_SLOT_0 = 0;        // "RSC" n ".PEM", sceneSlotPictures[0]; objects of 124
constexpr uint8_t SCENE_SLOT_1 = 1;        // "RSC" n ".PEM", sceneSlotPictures[1]; wall pictures 241..248
constexpr uint8_t FIRST_MISSILE_SLOT = 2;  // "RF1.PIC" .. "RF6.PIC" for projectile types 1..6
constexpr uint8_t MISSILE_SLOT_COUNT = 6;
constexpr uint8_t EXPLOSION_SLOT = 9;      // "REX1.PIC", replaced before each use
constexpr uint8_t FIRST_ITEM_ICON_SLOT = 10;   // "GEG1.PIC" .. "GEG3.PIC": icons 0..95
constexpr uint8_t ITEM_ICON_SLOT_COUNT = 3;
constexpr int16_t ITEM_ICONS_PER_SLOT = 32;
constexpr int16_t ITEM_ICON_COUNT = ITEM_ICON_SLOT_COUNT * ITEM_ICONS_PER_SLOT;   // icons 0..95
constexpr uint8_t DEATH_BURST_SLOT = 19;   // "EMS19.PIC"
constexpr uint8_t THROWN_ITEM_SLOT = 20;   // "RPG001.PIC"
constexpr uint8_t BANG_SLOT = 21;          // "RKNALL.PEM"
constexpr uint8_t OBJECT_SLOT = 22;        // "RKISTE.PEM": the object of cell value 7
constexpr uint8_t FLOOR_SLOT = 23;         // "RPGB" n ".PEM": the level's alternate floor
constexpr uint8_t FIRST_SAMPLE_SLOT = 24;  // "RPG1.REV" .. "RPG8.REV" in 24..31
constexpr uint8_t EVENT_SOUND_SLOT = 32;   // "R" n ".REV" on demand
constexpr uint8_t LOCK_SOUND_SLOT = 33;    // "RPG9.REV"
constexpr uint8_t SAMPLE_SLOT_COUNT = 10;  // 24..33
// Slots 8 and 13..18 hold nothing but the members' portraits (FREE_PORTRAIT_SLOTS).

constexpr uint8_t START_SCENE_PICTURE_0 = 50;   // "RSC50.PEM"
constexpr uint8_t START_SCENE_PICTURE_1 = 1;    // "RSC1.PEM"

// The pictures that start-up puts into EMS, in the order it loads them.
struct ResidentPicture {
    uint8_t slot;
    const char* fileName;
};
constexpr ResidentPicture RESIDENT_PICTURES[] = {
    {SCENE_SLOT_0, "RSC50.PEM"}, {SCENE_SLOT_1, "RSC1.PEM"}, {2, "RF1.PIC"},       {3, "RF2.PIC"},
    {4, "RF3.PIC"},              {5, "RF4.PIC"},             {6, "RF5.PIC"},       {7, "RF6.PIC"},
    {EXPLOSION_SLOT, "REX1.PIC"}, {10, "GEG1.PIC"},          {11, "GEG2.PIC"},     {12, "GEG3.PIC"},
    {DEATH_BURST_SLOT, "EMS19.PIC"}, {THROWN_ITEM_SLOT, "RPG001.PIC"}, {BANG_SLOT, "RKNALL.PEM"},
    {OBJECT_SLOT, "RKISTE.PEM"}, {FLOOR_SLOT, "RPGB0.PEM"},
};
static_assert(sizeof RESIDENT_PICTURES / sizeof RESIDENT_PICTURES[0] == 17);
