// The game's picture files and what is painted into each; the wall kits of the lettered
// themes join the list here, one kit pair per letter, as their themes are painted.
#include "art.h"
#include "game_pictures.h"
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
    for (int page = 0; page < 3; ++page)
        pictures.push_back({"GEG" + std::to_string(page + 1) + ".PIC", paintItemIconSheet(page), true});
    return pictures;
}

bool writeGamePictures(const std::string& dataDir) {
    bool ok = true;
    for (const GamePicture& picture : gamePictures()) {
        const std::string path = dataDir + "/" + picture.fileName;
        ok = (picture.raw ? writeRawPicture(path, picture.canvas.pixels)
                          : writeQxpPicture(path, picture.canvas.pixels, gamePalette().rgb)) &&
             ok;
    }
    return writeModalPictures(dataDir) && ok;
}
