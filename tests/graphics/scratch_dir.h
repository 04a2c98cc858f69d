// A working directory of the test's own for the tests that read and write files: the
// library opens names in the current directory, as DOS programs did.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "program_run.h"

class ScratchDir {
public:
    explicit ScratchDir(const std::string& name) {
        char here[4096];
        if (getcwd(here, sizeof here)) previous_ = here;
        path_ = freshTestDir("graphics-" + name);
        if (chdir(path_.c_str()) != 0) path_.clear();
    }
    ~ScratchDir() {
        if (!previous_.empty() && chdir(previous_.c_str()) != 0) previous_.clear();
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string previous_;
    std::string path_;
};

inline void writeFile(const std::string& name, const std::vector<uint8_t>& bytes) {
    std::ofstream(name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                std::streamsize(bytes.size()));
}
