// The built game won on our data set: the quest item lies on the start cell (an item
// table of the test's own), a click on the floor picks it up, the ending plays with its
// six clicks and the program ends through its exit path with exit code 0.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_state.h"
#include "game_tables_layout.h"
#include "launch_token.h"
#include "png_file.h"
#include "program_run.h"
#include "screen_fixture.h"

namespace {

void putWord(std::vector<uint8_t>& bytes, size_t at, int16_t value) {
    bytes[at] = uint8_t(value);
    bytes[at + 1] = uint8_t(uint16_t(value) >> 8);
}

int16_t word(const std::vector<uint8_t>& bytes, size_t at) { return int16_t(bytes[at] | bytes[at + 1] << 8); }

TEST(EndingRun, TheQuestItemPickedUpEndsTheGameThroughTheEnding) {
    const std::string dir = freshDataSetDir("game-ending-run");
    if (dir.empty()) GTEST_SKIP() << "the data builder qor_build_data is not built yet";
    std::vector<uint8_t> table = readBytes(dir + "/RGEG.DAT");
    ASSERT_EQ(table.size(), ITEM_FILE_SIZE) << "the data set's item table";
    for (size_t k = 1; k < ITEM_RECORD_COUNT; ++k) {
        const size_t at = k * ITEM_RECORD_SIZE;
        if (word(table, at + item_offset::LEVEL) == START_LEVEL && word(table, at + item_offset::CELL) == START_CELL)
            putWord(table, at + item_offset::CELL, 0);   // nothing else to pick up first
    }
    const size_t quest = size_t(DEFAULT_QUEST_ITEM) * ITEM_RECORD_SIZE;
    putWord(table, quest + item_offset::LEVEL, START_LEVEL);
    putWord(table, quest + item_offset::CELL, START_CELL);
    writeBytes(dir + "/RGEG.DAT", table);
    // Until the data set paints its own ending, a bank of plain pictures in colours the
    // test can tell apart stands in for it.
    const bool ourBank = !fileExists(dir + "/RPGS.001");
    if (ourBank) {
        std::vector<Picture> bank;
        for (int k = 0; k < 14; ++k) bank.emplace_back(uint8_t(16 + 8 * k));
        writePictureBank(dir + "/RPGS.001", bank);
    }

    std::string script = "at 1500 snap game\nat 2000 click 120 105\n";
    for (int k = 1; k <= 6; ++k) {
        const int at = 2000 + 6000 * k;
        script += "at " + std::to_string(at - 100) + " snap stop" + std::to_string(k) + "\n";
        script += "at " + std::to_string(at) + " click 160 100\n";
    }
    script += "at 50000 snap late\nat 52000 quit\n";
    const ProgramRun run = runProgram("game", LAUNCH_TOKEN, script, dir);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.output.find("FEHLER"), std::string::npos) << run.output;
    const std::string snaps = dir + "/snaps/";
    EXPECT_TRUE(fileExists(snaps + "game.png")) << "the frame loop ran";
    for (int k = 1; k <= 6; ++k) EXPECT_TRUE(fileExists(snaps + "stop" + std::to_string(k) + ".png")) << "stop " << k;
    EXPECT_FALSE(fileExists(snaps + "late.png")) << "the program ended after the sixth click, not by the quit";

    ScreenImage game, ending;
    ASSERT_TRUE(readPng(snaps + "game.png", game));
    ASSERT_TRUE(readPng(snaps + "stop1.png", ending));
    EXPECT_NE(game.indices, ending.indices) << "the ending's pictures, not the game screen";
    if (!ourBank) return;
    const int shown[] = {2, 2, 7, 11, 13, 5};   // what waits at each click
    for (int k = 1; k <= 6; ++k) {
        ScreenImage stop;
        ASSERT_TRUE(readPng(snaps + "stop" + std::to_string(k) + ".png", stop));
        EXPECT_EQ(stop.indices[100 * 320 + 2], 16 + 8 * shown[k - 1]) << "stop " << k;
    }
}

}  // namespace
