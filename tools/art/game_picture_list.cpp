// The game's picture files and what is painted into each: the portrait sheets, a decor
// kit per decor letter, a wall-kit pair per wall-kit letter (each with its theme's
// palette) and the three floor pictures. The start-up's "RKIT1a.QXP" is, to names
// matched without regard to case, level 4's "RKIT1A.QXP": one file serves both.
#include <future>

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
    // The kits take most of the builder's time: paint them side by side.
    std::vector<std::future<Canvas>> kits;
    for (const WallKitLook& k : WALL_KIT_LOOKS)
        for (int kit : {1, 2}) kits.push_back(std::async(std::launch::async, paintWallKit, kit, k.theme));
    size_t next = 0;
    for (const WallKitLook& k : WALL_KIT_LOOKS)
        for (int kit : {1, 2})
            pictures.push_back({"RKIT" + std::to_string(kit) + k.letter + ".QXP", kits[next++].get(), false, k.theme});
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
