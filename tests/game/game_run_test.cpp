// `game` run whole in the headless host: the launch check, the refusal without a whole
// party file, and a start on our data set that reaches the frame loop, shows the party
// panel and ends by the script's quit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <iostream>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "game_main.h"
#include "launch_token.h"
#include "party_file_layout.h"
#include "picture_files.h"
#include "png_file.h"
#include "program_run.h"

namespace {

namespace fs = std::filesystem;

std::set<std::string> filesIn(const std::string& dir) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
    return names;
}

// What a run itself leaves in its directory beside the program's own files.
const std::set<std::string> RUN_FILES = {"script.txt", "stdout.txt", "stderr.txt", "snaps"};

TEST(GameRun, WithoutTheLaunchTokenItAsksForTheStartScriptAndEnds) {
    std::string lower = LAUNCH_TOKEN;
    for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
    for (const std::string& args : {std::string(), lower, std::string(LAUNCH_TOKEN) + "X", std::string("X")}) {
        SCOPED_TRACE("arguments '" + args + "'");
        const std::string dir = freshTestDir("game-no-token");
        ProgramRun run = runProgram("game", args, "at 300 key x\nat 5000 snap late\n", dir);
        EXPECT_EQ(run.exitCode, 0) << run.errors;
        EXPECT_NE(run.output.find(LAUNCH_MESSAGE), std::string::npos) << run.output;
        EXPECT_FALSE(fileExists(dir + "/snaps/late.png")) << "the key ended the program";
        EXPECT_EQ(filesIn(dir), RUN_FILES);
    }
}

TEST(GameRun, WithoutAWholePartyFileItRefusesToStart) {
    for (long partyBytes : {-1L, 0L, 86L, long(PARTY_FILE_SIZE) - 1}) {
        SCOPED_TRACE(partyBytes < 0 ? std::string("no RPARTY.DAT") : std::to_string(partyBytes) + "-byte RPARTY.DAT");
        const std::string dir = freshTestDir("game-no-party");
        const std::vector<uint8_t> party(size_t(std::max(partyBytes, 0L)), 1);
        if (partyBytes >= 0) writeBytes(dir + "/RPARTY.DAT", party);
        ProgramRun run = runProgram("game", LAUNCH_TOKEN, "at 3000 snap late\nat 4000 quit\n", dir);
        EXPECT_EQ(run.exitCode, 0) << run.errors;
        EXPECT_NE(run.output.find(PARTY_MISSING_MESSAGE), std::string::npos) << run.output;
        EXPECT_FALSE(fileExists(dir + "/snaps/late.png")) << "it ended without waiting";
        std::set<std::string> expected = RUN_FILES;
        if (partyBytes >= 0) expected.insert("RPARTY.DAT");
        EXPECT_EQ(filesIn(dir), expected) << "nothing written";
        if (partyBytes >= 0) {
            EXPECT_EQ(readBytes(dir + "/RPARTY.DAT"), party);
        }
    }
}

// The interface kit's bar graphics in colours of their own, for a data set without one.
constexpr uint8_t OUR_BAR_BACKGROUND = 50, OUR_HIT_POINT_BAR = 60, OUR_MAGIC_BAR = 160;

std::vector<uint8_t> ourInterfaceKit() {
    std::vector<uint8_t> pixels(PICTURE_PIXELS, 3);
    for (int y = 0; y < 34; ++y)
        for (int x = 0; x < 13; ++x) pixels[size_t((91 + y) * PICTURE_WIDTH + 301 + x)] = OUR_BAR_BACKGROUND;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 5; ++x) {
            pixels[size_t((143 + y) * PICTURE_WIDTH + 314 + x)] = uint8_t(OUR_HIT_POINT_BAR + y);
            pixels[size_t((92 + y) * PICTURE_WIDTH + 314 + x)] = uint8_t(OUR_MAGIC_BAR + y);
        }
    return pixels;
}

TEST(GameRun, OnOurDataSetTheGameReachesTheFrameLoopAndQuits) {
    const std::string dir = freshDataSetDir("game-start");
    if (dir.empty()) GTEST_SKIP() << "the data builder qor_build_data is not built yet";
    const std::vector<uint8_t> party = readBytes(dir + "/RPARTY.DAT");
    ASSERT_EQ(party.size(), PARTY_FILE_SIZE) << "the data set's party";
    // The game's own files of the data set are still being written; what is missing of
    // the panel's pictures is put here in a form the test can recognise.
    for (int n = 0; n < PORTRAIT_COUNT; ++n) {
        const std::string name = dir + "/CHARA" + std::to_string(n) + ".PIC";
        if (fileExists(name)) continue;
        std::vector<uint8_t> pixels(PICTURE_PIXELS);
        for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = uint8_t(16 + n * 32 + (i % 320) / 32 + (i / 320) % 5);
        ASSERT_TRUE(writeRawPicture(name, pixels));
    }
    const bool ourKit = !fileExists(dir + "/RKIT2.QXP");
    if (ourKit) {
        ASSERT_TRUE(writeQxpPicture(dir + "/RKIT2.QXP", ourInterfaceKit(), Palette6{}));
    }

    ProgramRun run = runProgram("game", LAUNCH_TOKEN, "at 1500 snap panel\nat 2000 quit\nat 4000 snap late\n", dir);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.output.find("FEHLER"), std::string::npos) << run.output;
    EXPECT_FALSE(fileExists(dir + "/snaps/late.png")) << "the quit ended the program";
    ScreenImage panel;
    ASSERT_TRUE(readPng(dir + "/snaps/panel.png", panel)) << "no snapshot: the frame loop never showed a frame";
    ASSERT_EQ(panel.width, 320);

    // Only the frame loop shows buffer 4: three portraits with their normal face.
    const int portraitX[PARTY_SIZE] = {10, 85, 160};
    for (size_t m = 0; m < PARTY_SIZE; ++m) {
        SCOPED_TRACE("member " + std::to_string(m));
        const uint8_t portrait = party[m * PARTY_MEMBER_SIZE + party_offset::PORTRAIT];
        const std::vector<uint8_t> page = readBytes(dir + "/CHARA" + std::to_string(portrait) + ".PIC");
        ASSERT_GE(page.size(), size_t(32 * 320));
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 31; ++x)
                ASSERT_EQ(panel.indices[size_t((144 + y) * 320 + portraitX[m] + x)], page[size_t(y * 320 + 32 + x)])
                    << "face pixel " << x << ", " << y;
    }
    if (!ourKit) {
        std::cout << "[ NOTE     ] the data set's own RKIT2.QXP: bar pixels not checked\n";
        return;
    }
    // Living members: a hit-point bar at least one pixel high on row 175, the
    // background above a bar that is not full.
    const int hitPointBarX[PARTY_SIZE] = {42, 117, 192};
    for (size_t m = 0; m < PARTY_SIZE; ++m) {
        SCOPED_TRACE("member " + std::to_string(m));
        int height = 0;
        for (int y = 144; y < 176; ++y) {
            const uint8_t v = panel.indices[size_t(y * 320 + hitPointBarX[m])];
            if (v >= OUR_HIT_POINT_BAR && v < OUR_HIT_POINT_BAR + 32) ++height;
        }
        ASSERT_GE(height, 1);
        EXPECT_EQ(panel.indices[size_t((176 - height) * 320 + hitPointBarX[m])], OUR_HIT_POINT_BAR) << "its top";
        EXPECT_EQ(panel.indices[size_t(175 * 320 + hitPointBarX[m])], OUR_HIT_POINT_BAR + height - 1);
        EXPECT_EQ(panel.indices[size_t(143 * 320 + hitPointBarX[m] - 1)], OUR_BAR_BACKGROUND);
    }
}

}  // namespace
