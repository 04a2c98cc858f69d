// The game's picture files and what is painted into each: the portrait sheets, a decor
// kit per decor letter, a wall-kit pair per wall-kit letter (each with its theme's
// palette) and the three floor pictures.
#include "art.h"
#include "game_pictures.h"
#include "level_looks.h"
#include "sprite_page.h"

std::vector<GamePicture> gamePictures() {
    std::vector<GamePicture> pictures;
    for (int p = 0; p < PORTRAIT_PEOPLE; ++p)
        pictures.push_back({"CHARA" + std::to_string(p) + ".PIC", paintPortraitSheet(p), true});
    for (const DecorKitLook& d : DECOR_KIT_LOOKS)
        pictures.push_back({std::string("RKIT0") + d.letter + ".QXP", paintDecorKit(d.background), false});
    for (const WallKitLook& k : WALL_KIT_LOOKS) {
        const std::string letter = k.letter;
        pictures.push_back({"RKIT1" + letter + ".QXP", paintWallKit(1, k.theme), false, k.theme});
        // The start-up's palette, then overwritten by level 5's.
        if (letter.empty()) pictures.push_back({"RKIT1a.QXP", paintWallKit(1, k.theme), false, k.theme});
        pictures.push_back({"RKIT2" + letter + ".QXP", paintWallKit(2, k.theme), false, k.theme});
    }
    return pictures;
}

std::vector<FloorPicture> floorPictures() {
    std::vector<FloorPicture> floors;
    int n = 0;
    for (FloorPattern f : FLOOR_PICTURE_LOOKS) floors.push_back({"RPGB" + std::to_string(n++) + ".PEM", paintFloorPage(f)});
    return floors;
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
    return ok;
}
