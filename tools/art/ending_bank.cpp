// The ending's bank "RPGS.001": its fourteen pictures in record order, each record
// carrying the one palette the whole show is seen under.
#include "ending_pictures.h"

#include "../writers/picture_files.h"

std::vector<Canvas> endingPictures() {
    return {paintHeroesRising(), paintCrownRising(), paintCrownHall(),  paintEmptyHall(),  paintNightOverQor(),
            paintGameOverCredits(), paintStairsOut(), paintLongClimb(), paintLightAhead(), paintGateFromWithin(),
            paintDawnAtTheGate(), paintRoadHome(),  paintFeast(),      paintEndTableau()};
}

bool writeEndingPictures(const std::string& dataDir) {
    std::vector<PictureBankRecord> records;
    for (Canvas& picture : endingPictures()) records.push_back({endingPalette().rgb, std::move(picture.pixels)});
    return records.size() == ENDING_PICTURES && writePictureBank(dataDir + "/RPGS.001", records);
}
