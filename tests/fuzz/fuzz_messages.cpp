// A ".MES" message file: records of it parsed into the message lines, then paged through
// the game's message screens (the scroll, the box with its continued records, the
// question and the riddle), each page ended by one of the fuzz host's answering clicks;
// a message longer than they last ends the input.
#include "fuzz_game_support.h"
#include "message_screens.h"
#include "messages.h"

namespace {

constexpr uint8_t FILE_NUMBER = 200;   // "R200.MES"
// Typing a full page takes a few seconds; this is room for every screen's pages.
constexpr uint64_t ANSWERS_MS = 90000;

}   // namespace

void fuzzOne(const uint8_t* data, size_t size) {
    freshFuzzGame();
    writeFuzzFile("R200.MES", data, size);
    constexpr uint8_t RECORDS[] = {0, 1, 2, 7, 255};
    for (uint8_t record : RECORDS) loadMessageText(record, "R200.MES");
    giveFuzzInput("", ANSWERS_MS);
    for (uint8_t record : RECORDS) {
        showScrollMessage(FILE_NUMBER, record);
        showMessageBox(FILE_NUMBER, record);
    }
    askYesNoQuestion(FILE_NUMBER, 0);
    askRiddle(FILE_NUMBER, 0);
}
