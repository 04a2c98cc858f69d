// Runs a built program in the headless host, in a directory of the test's own, with a
// script, and collects what it left: exit code, standard output, snapshots, files.
#pragma once

#include <map>
#include <string>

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

// A fresh empty directory under the build tree for one test.
std::string freshTestDir(const std::string& name);

// Compares a snapshot with a golden image: same size, indices and palette. On a
// mismatch writes the actual image beside the expected one (NAME.actual.png) and says
// where the first pixel differs. With QOR_UPDATE_GOLDEN=1 the golden file is rewritten.
::testing::AssertionResult matchesGolden(const std::string& actualPng, const std::string& goldenPng);

std::string readTextFile(const std::string& path);
std::string sourcePath(const std::string& relative);   // under the source tree
