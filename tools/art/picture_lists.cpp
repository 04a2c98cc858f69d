// The lists of the picture files of `intro` (in the order it shows them, with the curtain
// dialog's background) and of `creator`, and what is painted into each.
#include "art_pictures.h"
#include "intro_pictures.h"

// Each painter runs as its entry is added, so one call paints the whole set and holds it in
// memory. The numbers in the names don't follow the showing order: KVT1 comes before KVT0, RPGT007
// after RPGT015, and RPGT021 down to RPGT019 run backwards. Sorting the list by name would
// therefore break its order.
std::vector<NamedPicture> introPictures() {
    std::vector<NamedPicture> pictures;
    pictures.push_back({"RPGSOU.QXP", paintSoundSetup()});
    pictures.push_back({"KVT1.QXP", paintStudioLogo()});
    pictures.push_back({"KVT0.QXP", paintTitleParts()});
    pictures.push_back({"KVT2.QXP", paintTitleBackdrop()});
    pictures.push_back({"RPGT000.QXP", paintValleyAtDusk()});
    pictures.push_back({"RPGT001.QXP", paintOpeningCaptions()});
    pictures.push_back({"RPGT002.QXP", paintTavern()});
    pictures.push_back({"RPGT003.QXP", paintHeroCaptions()});
    pictures.push_back({"RPGT004.QXP", paintWarrior()});
    pictures.push_back({"RPGT005.QXP", paintMage()});
    pictures.push_back({"RPGT006.QXP", paintScout()});
    pictures.push_back({"RPGT008.QXP", paintScoutCaption()});
    pictures.push_back({"RPGT009.QXP", paintMorningRoad()});
    pictures.push_back({"RPGT010.QXP", paintRoadSpriteSheet()});
    // One painter makes three files; its argument is the file's number less 11, so RPGT012 gets 1.
    pictures.push_back({"RPGT011.QXP", paintCompanionsOverlay(0)});
    pictures.push_back({"RPGT012.QXP", paintCompanionsOverlay(1)});
    pictures.push_back({"RPGT013.QXP", paintCompanionsOverlay(2)});
    pictures.push_back({"RPGT014.QXP", paintJourneyCaption()});
    pictures.push_back({"RPGT015.QXP", paintGateFromAfar()});
    pictures.push_back({"RPGT007.QXP", paintGateCaption()});
    pictures.push_back({"RPGT016.QXP", paintGateCloseUp(false)});
    pictures.push_back({"RPGT017.QXP", paintGateCloseUp(true)});
    pictures.push_back({"RPGT021.QXP", paintCorridor()});
    pictures.push_back({"RPGT020.QXP", paintDepthCaption()});
    pictures.push_back({"RPGT019.QXP", paintClosing()});
    pictures.push_back({"FILE.QXP", paintCurtainDialog()});
    return pictures;
}

// Paints everything on each call, as introPictures does. These names are in lower case, unlike the
// intro's, which matters on a file system that tells the cases apart.
std::vector<NamedPicture> creatorPictures() {
    std::vector<NamedPicture> pictures;
    pictures.push_back({"tgw001.qxp", paintCreatorTitle()});
    pictures.push_back({"tgw002.qxp", paintPartyScreen()});
    pictures.push_back({"tgw003.qxp", paintPortraitStrip()});
    return pictures;
}
