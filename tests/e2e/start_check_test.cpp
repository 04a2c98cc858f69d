// The programs' start-up check and the text they leave, run as a player meets them: a
// program started from another directory, or without a file it cannot do without, gives
// the missing file and the way to start, exit 0, nothing written, in either host; a
// missing picture or song is named and the program runs on. And the start script ends
// the whole run on Ctrl+C.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <span>
#include <string>

#include "launch_token.h"
#include "program_files.h"
#include "program_run.h"
#include "required_files.h"

namespace {

namespace fs = std::filesystem;

struct Program {
    const char* name;
    const char* args;
    std::span<const char* const> needed;
    std::span<const char* const> skippable;
    unsigned tables;       // files asked for beyond the lists: game's data tables
    const char* script;    // runs on to a snapshot "running"
};
// game's tables: items, monsters, maps, and the events of each of the 16 levels.
constexpr unsigned GAME_TABLES = 3 + 16;
const Program INTRO{"intro", LAUNCH_TOKEN, program_files::INTRO_NEEDED, program_files::INTRO, 0,
                    "at 2000 click 150 160\nat 4000 snap running\nat 4500 quit\n"};   // the set-up's exit box
const Program CREATOR{"creator", "", program_files::CREATOR_NEEDED, program_files::CREATOR, 0,
                      "at 3000 snap running\nat 3500 quit\n"};
const Program GAME{"game", LAUNCH_TOKEN, program_files::GAME_NEEDED, program_files::GAME, GAME_TABLES,
                   "at 3000 snap running\nat 3500 quit\n"};
const Program* const PROGRAMS[] = {&INTRO, &CREATOR, &GAME};

// The SDL window host on drivers that need no display.
const std::map<std::string, std::string> WINDOW_HOST = {
    {"QOR_HOST", "window"}, {"SDL_VIDEODRIVER", "dummy"}, {"SDL_AUDIODRIVER", "dummy"}};

const std::set<std::string> RUN_FILES = {"script.txt", "stdout.txt", "stderr.txt", "snaps"};

// The names in `dir` and the bytes of each, to see that a run wrote nothing.
std::map<std::string, std::vector<uint8_t>> contents(const std::string& dir) {
    std::map<std::string, std::vector<uint8_t>> files;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (RUN_FILES.count(name)) continue;
        files[name] = readBytes(entry.path().string());
    }
    return files;
}

// The message's first line for `name` missing, and `more` files besides.
std::string missingLine(const char* name, unsigned more = 0) {
    char text[160];
    if (more == 0) {
        std::snprintf(text, sizeof text, MISSING_FILE_LINE, name);
    } else {
        std::snprintf(text, sizeof text, MISSING_FILES_LINE, name, more);
    }
    return text;
}

// The game's data tables under data-set letter S.
std::string lettered(const std::string& file) {
    for (const char* base : {data_file::ITEMS, data_file::MONSTERS, data_file::DUNGEON, data_file::LEVEL_EVENTS_BASE})
        if (file.rfind(base, 0) == 0) return std::string("S").append(file.substr(1));
    return file;
}

class StartCheck : public ::testing::Test {
protected:
    // CTest runs each case in a process of its own, side by side: each builds its own.
    void SetUp() override {
        dataSet_ = freshDataSetDir(std::string("start-check-data-") +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
    }

    // A copy of the data set without `missing` ("" keeps all), or with only the party
    // file when `onlyParty`; with `letterS` the game's tables carry the letter S.
    std::string preparedDir(const std::string& name, const std::string& missing, bool onlyParty = false,
                            bool letterS = false) {
        const std::string dir = freshTestDir(name);
        for (const auto& entry : fs::directory_iterator(dataSet_)) {
            const std::string file = entry.path().filename().string();
            if (!entry.is_regular_file() || file == "build.log") continue;
            if (onlyParty && file != "RPARTY.DAT") continue;
            const std::string target = letterS ? lettered(file) : file;
            if (target == missing) continue;
            fs::copy_file(entry.path(), dir + "/" + target);
        }
        return dir;
    }

    std::string dataSet_;
};

// What each program does with one file of the data set missing: a file it cannot do
// without ends it with that file named and the way to start, before it has written
// anything; a picture, song or event table it skips is named on standard error, and
// the program runs on. creator loads no song.
TEST_F(StartCheck, AMissingFileStopsTheProgramOnlyWhenItCannotDoWithoutIt) {
    if (dataSet_.empty()) GTEST_SKIP() << "the data builder qor_build_data is not built yet";
    struct Case {
        const char* what;
        const Program& program;
        const char* missing;
        bool stops;
        const char* args = nullptr;   // the program's own unless given
        bool letterS = false;
    };
    const std::string letterS = std::string(LAUNCH_TOKEN).append(" 215 83");
    const char* const GAME_LETTER_S = letterS.c_str();
    const Case cases[] = {
        {"font missing", INTRO, "C_Z66.FNT", true},
        {"song missing", INTRO, "ZUMO0.CMF", false},
        {"picture missing", INTRO, "RPGT004.QXP", false},
        {"font missing", CREATOR, "C_Z88.FNT", true},
        {"picture missing", CREATOR, "tgw001.qxp", false},
        {"font missing", GAME, "Z66.FNT", true},
        {"song missing", GAME, "RPG005.CMF", false},
        {"picture missing, named once", GAME, "RKIT1A.QXP", false},
        {"item table missing", GAME, "RGEG.DAT", true},
        {"map table missing", GAME, "RDUN.DAT", true},
        {"an event table missing", GAME, "RACT7.DUN", false},
        {"data set S, complete", GAME, "", false, GAME_LETTER_S, true},
        {"data set S, its monster table missing", GAME, "SMON.DAT", true, GAME_LETTER_S, true},
        {"data set S, an event table missing", GAME, "SACT3.DUN", false, GAME_LETTER_S, true},
    };
    for (const Case& c : cases) {
        const Program& p = c.program;
        SCOPED_TRACE(std::string(p.name) + ": " + c.what);
        const std::string dir =
            preparedDir(std::string("start-check-") + p.name, c.missing, false, c.letterS);
        const auto before = contents(dir);
        ProgramRun run = runProgram(p.name, c.args ? c.args : p.args, p.script, dir);
        EXPECT_EQ(run.exitCode, 0) << run.errors;
        const bool ranOn = fileExists(dir + "/snaps/running.png");
        if (c.stops) {
            EXPECT_NE(run.output.find(missingLine(c.missing)), std::string::npos) << run.output;
            EXPECT_NE(run.output.find(START_SCRIPT_LINE), std::string::npos) << run.output;
            EXPECT_FALSE(ranOn);
            EXPECT_EQ(contents(dir), before) << "nothing written";
            continue;
        }
        EXPECT_TRUE(ranOn) << run.output << run.errors;
        EXPECT_EQ(run.output.find("FEHL"), std::string::npos) << run.output;
        const std::string skipped =
            *c.missing ? std::string(SKIPPED_FILES_LINE).append(" ").append(c.missing).append("\n") : "";
        EXPECT_EQ(run.errors, skipped);
        if (&p == &INTRO) {
            EXPECT_TRUE(fileExists(dir + "/RPGSOU.INF")) << "the settings are written";
        }
    }
}

// Started from another directory, a program finds none of its files: the first is named
// with the count of the others, and the message reaches standard output from the window
// host as from the headless one.
TEST_F(StartCheck, StartedElsewhereTheMessageReachesStandardOutputInBothHosts) {
    if (dataSet_.empty()) GTEST_SKIP() << "the data builder qor_build_data is not built yet";
    for (const bool window : {false, true}) {
        for (const Program* p : PROGRAMS) {
            SCOPED_TRACE(std::string(p->name) + (window ? " in the window host" : " headless"));
            // game refuses first without its party: that message is its own case.
            const std::string dir = preparedDir(std::string("start-check-elsewhere-") + p->name, "", true);
            const auto before = contents(dir);
            ProgramRun run = runProgram(p->name, p->args, "at 5000 quit\n", dir,
                                        window ? WINDOW_HOST : std::map<std::string, std::string>{});
            EXPECT_EQ(run.exitCode, 0) << run.errors;
            const unsigned files = unsigned(p->needed.size() + p->skippable.size()) + p->tables;
            const std::string expected = missingLine(p->needed.front(), files - 1);
            EXPECT_NE(run.output.find(expected), std::string::npos) << run.output << run.errors;
            EXPECT_NE(run.output.find(START_SCRIPT_LINE), std::string::npos) << run.output;
            EXPECT_EQ(contents(dir), before) << "nothing written";
        }
    }
}

// Ctrl+C reaches the program and the script together; the script must not go on to the
// next program. The window host's programs take it as a closed window and end with 0.
TEST_F(StartCheck, CtrlCInTheStartScriptEndsTheWholeRun) {
    if (dataSet_.empty()) GTEST_SKIP() << "the data builder qor_build_data is not built yet";
    const std::string dir = preparedDir("start-check-ctrl-c", "");
    fs::copy_file(std::string(QOR_BINARY_DIR) + "/data/qorstart", dir + "/qorstart");
    // Job control gives the script a process group of its own, as a terminal does; the
    // watchdog ends it if it runs on into creator, which waits for a click for ever.
    const std::string command =
        "cd '" + dir + "' && bash -c 'set -m; env QOR_HOST=window SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "
        "./qorstart >out.txt 2>&1 & run=$!; sleep 2; kill -INT -- -$run; "
        "(sleep 20; kill -KILL -- -$run) >/dev/null 2>&1 & watchdog=$!; "
        "wait $run; echo $? >rc.txt; kill -- -$watchdog 2>/dev/null; true'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(readTextFile(dir + "/rc.txt"), "130\n") << readTextFile(dir + "/out.txt");
}

}  // namespace
