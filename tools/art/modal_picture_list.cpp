// The game's box and modal-screen files and what is painted into each, and their writing:
// rectangles as ".QXB" of their own size, screens as raw ".PIC", the palette as ".PAL".
#include "art.h"
#include "modal_pictures.h"
#include "palettes.h"

// Builds the full set of boxes, screens and palettes in memory, then writes it out in list order.
// Every painter runs while the list is being filled, so each call to modalPictures repaints
// everything. The format stored with an entry decides which writer it goes to, and just the
// FullScreen and PaletteFile entries carry a palette of their own.
std::vector<ModalPicture> modalPictures() {
    std::vector<ModalPicture> list;
    auto box = [&](const char* name, Canvas c) { list.push_back({name, std::move(c), ModalFormat::Box, {}}); };
    auto raw = [&](const char* name, Canvas c) { list.push_back({name, std::move(c), ModalFormat::Raw, {}}); };
    box("RBOX3.QXB", paintCharacterSheet(false));
    box("RBOX4.QXB", paintOptionsBox());
    box("RBOX5.QXB", paintCharacterSheet(true));
    box("RBOX6.QXB", paintSpellFlash());
    box("RBOX7.QXB", paintTeleportBox());
    box("RBOX8.QXB", paintMagicSightBox());
    box("RBOX9.QXB", paintFindBox());
    box("RBOX10.QXB", paintGameOver());
    // The pointer from c_str() lives until the end of the whole call, and box copies the
    // characters into fileName before that.
    for (int f = 0; f < 4; ++f) box(("RG" + std::to_string(f) + ".QXB").c_str(), paintFall(f));
    for (int n = 1; n <= CHARACTER_PORTRAITS; ++n) box(("RC" + std::to_string(n) + ".QXB").c_str(), paintCharacterPortrait(n));
    for (int n = 1; n <= EVENT_PICTURES; ++n) box(("RE" + std::to_string(n) + ".QXB").c_str(), paintEventPicture(n));
    for (int n = 1; n <= EVENT_ANIMATIONS; ++n)
        list.push_back({"RP" + std::to_string(n) + ".QXP", paintEventAnimation(n), ModalFormat::FullScreen,
                        eventAnimationPalette().rgb});
    raw("FILKIT1.PIC", paintFileDialog());
    raw("RKARTE.PIC", paintAutomapBackground());
    raw("RSTR1.PIC", paintScrollScreen());
    raw("RSTR2.PIC", paintTextBox());
    raw("RYEAH.PIC", paintYesNoButtons());
    raw("RSTR3.PIC", paintRiddleScreen());
    raw("REXT1.PIC", paintCombinationLock());
    raw("RK001.PIC", paintWireBoard());
    // The 1 x 1 canvas merely fills the field: the PaletteFile case writes the palette and never
    // reads the canvas.
    list.push_back({"RHELL.PAL", Canvas(1, 1, 0), ModalFormat::PaletteFile, hellishPalette()});
    return list;
}

bool writeModalPictures(const std::string& dataDir) {
    bool ok = true;
    for (const ModalPicture& m : modalPictures()) {
        const std::string path = dataDir + "/" + m.fileName;
        switch (m.format) {
        // The writer stands left of &&, so it runs even when an earlier file has failed, while ok
        // stays false once it has become false.
        case ModalFormat::Raw: ok = writeRawPicture(path, m.canvas.pixels) && ok; break;
        case ModalFormat::Box: ok = writeQxbPicture(path, m.canvas.pixels, m.canvas.width, m.canvas.height) && ok; break;
        case ModalFormat::FullScreen: ok = writeQxpPicture(path, m.canvas.pixels, m.palette) && ok; break;
        case ModalFormat::PaletteFile: ok = writePaletteFile(path, m.palette) && ok; break;
        }
    }
    return ok;
}
