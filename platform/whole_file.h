// Files written whole or not at all: the bytes go into a temporary file, which is
// committed to the disk, closed, checked to hold them all and only then renamed over the
// real one, and the directory committed after. A full disk, a failed write or a power
// loss keeps the old file instead of leaving a short one for the next program.
#pragma once

#include <cstddef>
#include <initializer_list>

// One piece of a file's contents, written in the order given.
struct FileBlock {
    const void* data;
    size_t bytes;
};

// Writes the blocks into `tempName` and renames it over `name` (both plain names). False
// on any failure: `name` stays as it was and the temporary file is removed.
bool writeWholeFile(const char* name, const char* tempName, std::initializer_list<FileBlock> blocks);
bool writeWholeFile(const char* name, const char* tempName, const void* data, size_t bytes);
