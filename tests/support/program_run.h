// Runs a built program in the headless host, in a directory of the test's own, with a
// script, and collects what it left: exit code, standard output, snapshots, files; and
// the file access by name that the tests of every program share.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "screen_image.h"

struct ProgramRun {
    int exitCode = -1;
    std::string output;    // standard output (the console dump among it)
    std::string errors;    // standard error
    std::string workDir;   // where it ran; snapshots in workDir + "/snaps"
};

// `program` is a path under the build's bin directory ("intro") or absolute; `script`
// is the text of QOR_SCRIPT; `extraEnv` adds variables.
ProgramRun runProgram(const std::string& program, const std::string& args, const std::string& script,
                      const std::string& workDir, const std::map<std::string, std::string>& extraEnv = {});

// A fresh empty directory under the build tree for one test. Names must differ between
// tests that may run at the same time: each clears its directory first.
std::string freshTestDir(const std::string& name);

// A fresh directory holding our data set as the built `qor_build_data` writes it (its
// output in build.log there); "" when the builder is not built (yet) or fails, so a test
// can skip instead of failing on files that are not there.
std::string freshDataSetDir(const std::string& name);

// Compares a snapshot with a golden image: same size, indices and palette. On a
// mismatch writes the actual image beside the expected one (NAME.actual.png) and says
// where the first pixel differs. With QOR_UPDATE_GOLDEN=1 the golden file is rewritten.
::testing::AssertionResult matchesGolden(const std::string& actualPng, const std::string& goldenPng);

std::string readTextFile(const std::string& path);
std::vector<uint8_t> readBytes(const std::string& path);   // empty when it cannot be read
void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes);
bool fileExists(const std::string& path);                    // a file or a directory
// The samples of a WAV file the headless host captured (QOR_WAV): every 16-bit
// little-endian value after its 44-byte header.
std::vector<int16_t> readWavSamples(const std::string& path);
std::string sourcePath(const std::string& relative);   // under the source tree
