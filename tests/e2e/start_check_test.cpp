// The programs' start-up check and the text they leave, run as a player meets them: a
// file of the data set missing, or a program started from another directory, gives the
// missing file and the way to start, exit 0, nothing written, in either host. And the
// start script ends the whole run on Ctrl+C.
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
    std::span<const char* const> files;
};
const Program PROGRAMS[] = {
    {"intro", LAUNCH_TOKEN, program_files::INTRO},
    {"creator", "", program_files::CREATOR},
    {"game", LAUNCH_TOKEN, program_files::GAME},
};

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

class StartCheck : public ::testing::Test {
protected:
    // CTest runs each case in a process of its own, side by side: each builds its own.
    void SetUp() override {
        dataSet_ = freshDataSetDir(std::string("start-check-data-") +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
    }

    // A copy of the data set without `missing` ("" keeps all), or with only the party
    // file when `onlyParty`.
    std::string preparedDir(const std::string& name, const std::string& missing, bool onlyParty = false) {
        const std::string dir = freshTestDir(name);
        for (const auto& entry : fs::directory_iterator(dataSet_)) {
            const std::string file = entry.path().filename().string();
            if (!entry.is_regular_file() || file == missing || file == "build.log") continue;
            if (onlyParty && file != "RPARTY.DAT") continue;
            fs::copy_file(entry.path(), dir + "/" + file);
        }
        return dir;
    }

    std::string dataSet_;
};

TEST_F(StartCheck, AMissingFileIsNamedAndNothingIsTouched) {
    if (dataSet_.empty()) GTEST_SKIP() << "the data builder qor_build_data is not built yet";
    for (const Program& p : PROGRAMS) {
        for (const char* missing : {p.files.front(), p.files[p.files.size() / 2], p.files.back()}) {
            SCOPED_TRACE(std::string(p.name) + " without " + missing);
            const std::string dir = preparedDir(std::string("start-check-") + p.name, missing);
            const auto before = contents(dir);
            ProgramRun run = runProgram(p.name, p.args, "at 5000 quit\n", dir);
            EXPECT_EQ(run.exitCode, 0) << run.errors;
            EXPECT_NE(run.output.find(missingLine(missing)), std::string::npos) << run.output;
            EXPECT_NE(run.output.find(START_SCRIPT_LINE), std::string::npos) << run.output;
            EXPECT_EQ(contents(dir), before) << "nothing written";
        }
    }
}

// Started from another directory, a program finds none of its files: the first is named
// with the count of the others, and the message reaches standard output from the window
// host as from the headless one.
TEST_F(StartCheck, StartedElsewhereTheMessageReachesStandardOutputInBothHosts) {
    if (dataSet_.empty()) GTEST_SKIP() << "the data builder qor_build_data is not built yet";
    for (const bool window : {false, true}) {
        for (const Program& p : PROGRAMS) {
            SCOPED_TRACE(std::string(p.name) + (window ? " in the window host" : " headless"));
            // game refuses first without its party: that message is its own case.
            const std::string dir = preparedDir(std::string("start-check-elsewhere-") + p.name, "", true);
            const auto before = contents(dir);
            ProgramRun run = runProgram(p.name, p.args, "at 5000 quit\n", dir,
                                        window ? WINDOW_HOST : std::map<std::string, std::string>{});
            EXPECT_EQ(run.exitCode, 0) << run.errors;
            const std::string expected = missingLine(p.files.front(), unsigned(p.files.size() - 1));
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
