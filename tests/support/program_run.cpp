/*
 * Runs built programs through the shell and turns what they leave in a work directory into values
 * a test can check. A test makes the directory with freshTestDir or freshDataSetDir, hands it to
 * runProgram, and then reads the files left there or compares a snapshot with matchesGolden. The
 * directory must exist before runProgram, which writes the script into it and changes to it.
 * Nothing is kept in memory between calls, so the files are the only state shared.
 */
#include <gtest/gtest.h>

#include "program_run.h"

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "png_file.h"

namespace fs = std::filesystem;

std::string readTextFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<uint8_t> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                std::streamsize(bytes.size()));
}

bool fileExists(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

std::vector<int16_t> readWavSamples(const std::string& path) {
    constexpr size_t WAV_HEADER_BYTES = 44;
    const std::vector<uint8_t> bytes = readBytes(path);
    std::vector<int16_t> samples;
    // The low byte comes first: 0x34 0x12 gives 0x1234, and 0xFF 0xFF gives -1 through the cast.
    // The loop bound drops an odd last byte, and a file with no samples gives an empty result.
    for (size_t i = WAV_HEADER_BYTES; i + 1 < bytes.size(); i += 2)
        samples.push_back(int16_t(bytes[i] | bytes[i + 1] << 8));
    return samples;
}

std::string sourcePath(const std::string& relative) {
    // CTest sets the variable; a test binary run by hand finds the tree it was built from.
    const char* root = std::getenv("QOR_SOURCE_DIR");
    return std::string(root ? root : QOR_SOURCE_TREE).append("/").append(relative);
}

std::string freshTestDir(const std::string& name) {
    fs::path dir = fs::path(QOR_BINARY_DIR) / "test-runs" / name;
    // Clearing first keeps results of an earlier run from passing for new ones. The snaps
    // directory is made here because runProgram names it in QOR_SNAPSHOT_DIR.
    fs::remove_all(dir);
    fs::create_directories(dir / "snaps");
    return dir.string();
}

std::string freshDataSetDir(const std::string& name) {
    const std::string builder = std::string(QOR_BINARY_DIR) + "/bin/qor_build_data";
    // Checked before freshTestDir, so a missing builder leaves an existing directory as it was.
    if (!fileExists(builder)) return "";
    std::string dir = freshTestDir(name);
    const std::string command = "'" + builder + "' '" + dir + "' >'" + dir + "/build.log' 2>&1";
    if (std::system(command.c_str()) != 0) return "";
    return dir;
}

ProgramRun runProgram(const std::string& program, const std::string& args, const std::string& script,
                      const std::string& workDir, const std::map<std::string, std::string>& extraEnv) {
    ProgramRun run;
    run.workDir = workDir;
    std::string binary = program[0] == '/' ? program : std::string(QOR_BINARY_DIR) + "/bin/" + program;
    {
        // The stream closes at the end of this block, so the script is on disk before the program
        // starts.
        std::ofstream(workDir + "/script.txt") << script;
    }
    // The cd happens in the command's own shell, so the test's current directory stays put, and a
    // failed cd keeps the program from running at all. Entries of extraEnv come after these
    // settings and so replace any of the same name. The arguments go in unquoted, which lets the
    // shell split them.
    std::string command = "cd '" + workDir + "' && env QOR_HOST=headless QOR_SCRIPT=script.txt QOR_SNAPSHOT_DIR=snaps";
    for (const auto& [key, value] : extraEnv) command += " '" + key + "=" + value + "'";
    command += " '" + binary + "' " + args + " >stdout.txt 2>stderr.txt";
    int status = std::system(command.c_str());
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.output = readTextFile(workDir + "/stdout.txt");
    run.errors = readTextFile(workDir + "/stderr.txt");
    return run;
}

::testing::AssertionResult matchesGolden(const std::string& actualPng, const std::string& goldenPng) {
    ScreenImage actual, golden;
    if (!readPng(actualPng, actual)) return ::testing::AssertionFailure() << "no snapshot " << actualPng;
    const char* update = std::getenv("QOR_UPDATE_GOLDEN");
    // Update mode copies the snapshot before the golden file is read, so it can also create one
    // that does not exist yet.
    if (update && std::string(update) == "1") {
        fs::create_directories(fs::path(goldenPng).parent_path());
        fs::copy_file(actualPng, goldenPng, fs::copy_options::overwrite_existing);
        return ::testing::AssertionSuccess();
    }
    // Cuts the four characters of ".png": "a.png" becomes "a.actual.png".
    std::string keep = goldenPng.substr(0, goldenPng.size() - 4) + ".actual.png";
    if (!readPng(goldenPng, golden)) {
        writePng(keep, actual);
        return ::testing::AssertionFailure() << "no golden image " << goldenPng << " (actual kept as " << keep << ")";
    }
    if (actual.width != golden.width || actual.height != golden.height) {
        writePng(keep, actual);
        return ::testing::AssertionFailure() << "size " << actual.width << "x" << actual.height << ", golden "
                                             << golden.width << "x" << golden.height << "; actual kept as " << keep;
    }
    // Sizes are equal by now, so one index serves both images. Pixels lie row by row: at width
    // 320, index 645 is (5, 2).
    for (size_t i = 0; i < actual.indices.size(); ++i)
        if (actual.indices[i] != golden.indices[i]) {
            writePng(keep, actual);
            return ::testing::AssertionFailure()
                   << "first difference at (" << i % size_t(actual.width) << ", " << i / size_t(actual.width)
                   << "): index " << int(actual.indices[i]) << ", golden " << int(golden.indices[i])
                   << "; actual kept as " << keep;
        }
    // Three components make an entry, so component 10 belongs to entry 3.
    for (int i = 0; i < 256 * 3; ++i)
        if (actual.palette[i] != golden.palette[i]) {
            writePng(keep, actual);
            return ::testing::AssertionFailure() << "palette entry " << i / 3 << " differs; actual kept as " << keep;
        }
    return ::testing::AssertionSuccess();
}
