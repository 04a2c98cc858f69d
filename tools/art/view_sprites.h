// The sprites of the game's view and its effects: the monster pictures "RMON1.PIC" ..
// "RMON8.PIC" (buffer 3), the missiles "RF1.PIC".."RF6.PIC", the thrown item "RPG001.PIC",
// the death burst "EMS19.PIC", the spell effects "REX1.PIC", "REX2.PIC", "REX3.PEM", the
// bangs "RKNALL.PEM", the chest "RKISTE.PEM" and the scene pictures "RSC" n ".PEM".
#pragma once

#include <string>
#include <vector>

#include "canvas.h"
#include "sprite_page.h"

// A monster picture: three sizes, four frames each (frame 3 the attack), two sets side
// by side; frame f of set s at size z is the block (x0 + f * step + s * setStep, y0).
struct MonsterCut {
    int y0, width, height, x0, step, setStep;
};
constexpr int MONSTER_SIZES = 3;   // far, middle, near
constexpr MonsterCut MONSTER_CUTS[MONSTER_SIZES] = {
    {142, 18, 39, 1, 19, 76}, {82, 30, 58, 1, 31, 124}, {1, 38, 79, 1, 39, 156}};
constexpr int MONSTER_PICTURE_COUNT = 8;
constexpr int MONSTER_SIDE_COLUMNS = 20, MONSTER_SIDE_LEFT_FROM = 18;   // the near frame seen to the side

// The sprites of a ".PIC" in an EMS slot: frames side by side from x 0 in the first rows.
struct SpriteStrip {
    int frames, step, width, height;
};
constexpr SpriteStrip MISSILE_STRIP = {5, 32, 32, 48};       // nearest size first
constexpr SpriteStrip DEATH_BURST_STRIP = {7, 32, 32, 48};
constexpr SpriteStrip RESURRECTION_STRIP = {8, 32, 31, 34};
constexpr SpriteStrip BURST_STRIP = {10, 32, 31, 48};
constexpr int MISSILE_TYPES = 6;

Canvas paintMonsterPicture(int n);      // 1..8
Canvas paintMissilePicture(int type);   // 1..6: poison, frost, fire, fire tail, light swarm, hammer
Canvas paintThrownItemPicture();
Canvas paintDeathBurstPicture();
Canvas paintResurrectionPicture();
Canvas paintBurstPicture();

std::vector<Sprite> bangSprites();         // 0 the big hit on the party, 1 its smaller flash, 2 and 3 a hit ahead
std::vector<Sprite> strikeSprites();       // the falling strike, three steps
std::vector<Sprite> chestSprites();        // near, middle, far
// Scene pictures: slot 0 kind (an object standing ahead, three sizes) or slot 1 kind
// (two wall pictures, each at the front and side places of the view).
std::vector<Sprite> sceneObjectSprites(int n);
std::vector<Sprite> wallPictureSprites(int n);

// Cuts the sprite whose top-left corner is (x, y) out of a view-sized painting: up to the
// last painted column and row, or `width` columns wide when given.
Sprite cutSprite(const Canvas& c, int x, int y, int width = 0);
