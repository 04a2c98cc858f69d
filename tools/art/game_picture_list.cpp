// The game's picture files and what is painted into each: the portrait sheets, a decor
// kit per decor letter, a wall-kit pair per wall-kit letter (each with its theme's
// palette), the three floor pictures, the view's sprites and sprite pages, the item
// icons and the modal screens. The start-up's "RKIT1a.QXP" is, to names matched without
// regard to case, level 4's "RKIT1A.QXP": one file serves both.
#include <future>

#include "art.h"
#include "game_pictures.h"
#include "item_icons.h"
#include "level_looks.h"
#include "modal_pictures.h"
#include "sprite_page.h"
#include "view_sprites.h"

std::vector<GamePicture> gamePictures() {
    std::vector<GamePicture> pictures;
    for (int p = 0; p < PORTRAIT_PEOPLE; ++p)
        pictures.push_back({"CHARA" + std::to_string(p) + ".PIC", paintPortraitSheet(p), true});
    for (const DecorKitLook& d : DECOR_KIT_LOOKS)
        pictures.push_back({std::string("RKIT0") + d.letter + ".QXP", paintDecorKit(d.background), false});
    // The kits take most of the builder's time: paint them side by side.
    std::vector<std::future<Canvas>> kits;
    for (const WallKitLook& k : WALL_KIT_LOOKS)
        for (int kit : {1, 2}) kits.push_back(std::async(std::launch::async, paintWallKit, kit, k.theme, k.fittings));
    size_t next = 0;
    for (const WallKitLook& k : WALL_KIT_LOOKS)
        for (int kit : {1, 2})
            pictures.push_back({"RKIT" + std::to_string(kit) + k.letter + ".QXP", kits[next++].get(), false, k.theme});
    for (int n = 1; n <= MONSTER_PICTURE_COUNT; ++n)
        pictures.push_back({"RMON" + std::to_string(n) + ".PIC", paintMonsterPicture(n), true});
    for (int type = 1; type <= MISSILE_TYPES; ++type)
        pictures.push_back({"RF" + std::to_string(type) + ".PIC", paintMissilePicture(type), true});
    pictures.push_back({"RPG001.PIC", paintThrownItemPicture(), true});
    pictures.push_back({"EMS19.PIC", paintDeathBurstPicture(), true});
    pictures.push_back({"REX1.PIC", paintResurrectionPicture(), true});
    pictures.push_back({"REX2.PIC", paintBurstPicture(), true});
    for (int page = 0; page < 3; ++page)
        pictures.push_back({"GEG" + std::to_string(page + 1) + ".PIC", paintItemIconSheet(page), true});
    return pictures;
}

std::vector<FloorPicture> floorPictures() {
    std::vector<FloorPicture> floors;
    int n = 0;
    for (FloorPattern f : FLOOR_PICTURE_LOOKS) floors.push_back({"RPGB" + std::to_string(n++) + ".PEM", paintFloorPage(f)});
    return floors;
}

// "RSC50.PEM" and "RSC1.PEM" are in the slots from the start; "RSC2.PEM" (an altar, slot
// 0) and "RSC3.PEM" (a shield and a rune stone, slot 1) are for the events to load.
std::vector<GameSpritePage> gameSpritePages() {
    return {
        {"RKNALL.PEM", bangSprites()},          {"RKISTE.PEM", chestSprites()},
        {"REX3.PEM", strikeSprites()},          {"RSC50.PEM", sceneObjectSprites(50)},
        {"RSC1.PEM", wallPictureSprites(1)},    {"RSC2.PEM", sceneObjectSprites(2)},
        {"RSC3.PEM", wallPictureSprites(3)},
    };
}

bool writeGamePictures(const std::string& dataDir) {
    bool ok = true;
    for (const GamePicture& picture : gamePictures()) {
        const std::string path = dataDir + "/" + picture.fileName;
        ok = (picture.raw ? writeRawPicture(path, picture.canvas.pixels)
                          : writeQxpPicture(path, picture.canvas.pixels, gamePalette(picture.theme).rgb)) &&
             ok;
    }
    for (const FloorPicture& floor : floorPictures()) ok = writeFloorPage(dataDir + "/" + floor.fileName, floor.pixels) && ok;
    for (const GameSpritePage& page : gameSpritePages())
        ok = writeSpritePage(dataDir + "/" + page.fileName, page.sprites) && ok;
    return writeModalPictures(dataDir) && ok;
}
