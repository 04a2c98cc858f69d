// A working directory of the test's own for as long as it lives: the programs and the
// library open plain names in the current directory, as DOS programs did, so a test
// that reads or writes files enters a fresh one and goes back afterwards.
#pragma once

#include <unistd.h>

#include <string>

#include "program_run.h"

class WorkDir {
public:
    // `name` as for freshTestDir: unique among the tests that may run at the same time.
    explicit WorkDir(const std::string& name) {
        char here[4096];
        if (getcwd(here, sizeof here)) previous_ = here;
        path_ = freshTestDir(name);
        if (chdir(path_.c_str()) != 0) path_.clear();
    }
    ~WorkDir() {
        if (!previous_.empty() && chdir(previous_.c_str()) != 0) previous_.clear();
    }
    WorkDir(const WorkDir&) = delete;
    WorkDir& operator=(const WorkDir&) = delete;
    // Empty when the directory could not be entered.
    const std::string& path() const { return path_; }

private:
    std::string previous_;
    std::string path_;
};
