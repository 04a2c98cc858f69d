// A ".MES" message file: records of it parsed into the message lines, then paged through
// the game's message screens (the scroll, the box with its continued records, the
// question and the riddle), each page ended by a click of a steady stream; a message
// longer than the stream ends the input.
#include <string>

#include "fuzz_game_support.h"
#include "message_screens.h"
#include "messages.h"

namespace {

constexpr uint8_t FILE_NUMBER = 200;   // "R200.MES"
constexpr int CLICKS = 60;

std::string clicks() {
    std::string script;
    for (int k = 0; k < CLICKS; ++k)
        script.append("+100 click 160 140\n");
    return script.append("+100 key enter\n");
}

}   // namespace

void fuzzOne(const uint8_t* data, size_t size) {
    freshFuzzGame();
    writeFuzzFile("R200.MES", data, size);
    constexpr uint8_t RECORDS[] = {0, 1, 2, 7, 255};
    for (uint8_t record : RECORDS)
        loadMessageText(record, "R200.MES");
    static const std::string script = clicks();
    giveFuzzInput(script);
    for (uint8_t record : RECORDS) {
        showScrollMessage(FILE_NUMBER, record);
        showMessageBox(FILE_NUMBER, record);
    }
    askYesNoQuestion(FILE_NUMBER, 0);
    askRiddle(FILE_NUMBER, 0);
}
