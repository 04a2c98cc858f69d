// The game's picture files and what is painted into each; the wall kits of the lettered
// themes join the list here, one kit pair per letter, as their themes are painted.
#include "art.h"
#include "game_pictures.h"
#include "view_sprites.h"
#include "item_icons.h"
#include "modal_pictures.h"

std::vector<GamePicture> gamePictures() {
    std::vector<GamePicture> pictures;
    for (int p = 0; p < PORTRAIT_PEOPLE; ++p)
        pictures.push_back({"CHARA" + std::to_string(p) + ".PIC", paintPortraitSheet(p), true});
    pictures.push_back({"RKIT0.QXP", paintDecorKit(), false});
    const Canvas kit1 = paintWallKit(1);
    pictures.push_back({"RKIT1.QXP", kit1, false});
    pictures.push_back({"RKIT1a.QXP", kit1, false});   // the start-up's palette, then overwritten by level 5's
    pictures.push_back({"RKIT2.QXP", paintWallKit(2), false});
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
                          : writeQxpPicture(path, picture.canvas.pixels, gamePalette().rgb)) &&
             ok;
    }
    for (const GameSpritePage& page : gameSpritePages())
        ok = writeSpritePage(dataDir + "/" + page.fileName, page.sprites) && ok;
    return writeModalPictures(dataDir) && ok;
}
