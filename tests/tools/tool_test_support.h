// What the data-set tests share: a working directory of the test's own (the programs'
// loaders open names in the current one) and file access by name.
#pragma once

#include <unistd.h>

#include <string>

#include "byte_writer.h"
#include "program_run.h"

class WorkingDir {
public:
    explicit WorkingDir(const std::string& name) : path_(freshTestDir("tools-" + name)) {
        char here[4096];
        if (getcwd(here, sizeof here)) previous_ = here;
        if (chdir(path_.c_str()) != 0) path_.clear();
    }
    ~WorkingDir() {
        if (!previous_.empty() && chdir(previous_.c_str()) != 0) previous_.clear();
    }
    WorkingDir(const WorkingDir&) = delete;
    WorkingDir& operator=(const WorkingDir&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string previous_;
    std::string path_;
};
