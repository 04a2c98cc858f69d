// The whole-file writer over the DOS file calls. The length is read back from the closed
// temporary file, so a write that the disk took only in part is caught before the rename.
// The bytes are committed to the disk before the rename and the directory after it: a
// power loss in between finds the old file or the new one, never a renamed empty one.
#include "whole_file.h"

#include "dos.h"

namespace {

bool holdsExactly(const char* fileName, size_t bytes) {
    DosFile* file = dosOpen(fileName, DosOpenMode::Read);
    if (!file) return false;
    const long length = dosFileLength(file);
    dosClose(file);
    return length >= 0 && size_t(length) == bytes;
}

}  // namespace

bool writeWholeFile(const char* name, const char* tempName, std::initializer_list<FileBlock> blocks) {
    DosFile* file = dosOpen(tempName, DosOpenMode::Write);
    if (!file) return false;
    bool written = true;
    size_t total = 0;
    for (const FileBlock& block : blocks) {
        if (block.bytes == 0) continue;   // an empty block may come without data
        written = written && dosWrite(file, block.data, block.bytes) == block.bytes;
        total += block.bytes;
    }
    const bool committed = written && dosCommit(file);
    const bool closed = dosClose(file);
    if (committed && closed && holdsExactly(tempName, total) && dosRename(tempName, name)) {
        // The new file is in place whatever this gives: a lost directory update brings
        // back the old file, whose bytes were committed when it was written.
        dosCommitDirectory();
        return true;
    }
    dosRemove(tempName);
    return false;
}

bool writeWholeFile(const char* name, const char* tempName, const void* data, size_t bytes) {
    return writeWholeFile(name, tempName, {FileBlock{data, bytes}});
}
