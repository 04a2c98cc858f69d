// Writes the pictures of `intro` and `creator`, each under its program's palette.
#include "art.h"

#include "art_pictures.h"
#include "palettes.h"

bool writeIntroAndCreatorPictures(const std::string& dataDir) {
    bool ok = true;
    for (const NamedPicture& picture : introPictures())
        ok = writeQxpPicture(dataDir + "/" + picture.fileName, picture.canvas.pixels, introPalette().rgb) && ok;
    for (const NamedPicture& picture : creatorPictures())
        ok = writeQxpPicture(dataDir + "/" + picture.fileName, picture.canvas.pixels, creatorPalette().rgb) && ok;
    return ok;
}
