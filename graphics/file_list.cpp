// `listFiles`: the directory search that fills the dialogs' name table.
#include "file_list.h"

#include <cstring>

#include "dos.h"

char fileNames[FILE_SLOTS][FILE_NAME_SIZE];
int16_t fileCount;

namespace {

size_t boundedLength(const char* text, size_t limit) {
    const void* end = std::memchr(text, '\0', limit);
    return end ? size_t(static_cast<const char*>(end) - text) : limit;
}

}  // namespace

void listFiles(const char* pattern) {
    for (char* slot : fileNames) std::strcpy(slot, EMPTY_FILE_SLOT);
    fileCount = 0;
    DosFindData found;
    bool more = dosFindFirst(pattern, found);
    while (more) {
        size_t length = boundedLength(found.name, sizeof found.name);
        // A name that does not fit its slot is left out rather than cut or overrun.
        if (length < FILE_NAME_SIZE) {
            std::memcpy(fileNames[fileCount], found.name, length);
            fileNames[fileCount][length] = '\0';
            ++fileCount;
        }
        // 19 names, one short of the table (and the dialogs reach only 18): kept, since
        // the last slot staying ">" may be relied on.
        if (fileCount == FILE_LIST_MAX) break;
        more = dosFindNext(found);
    }
}
