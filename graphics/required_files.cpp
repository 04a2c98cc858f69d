// The start-up check for the files a program loads; the lists are in layouts/.
#include "required_files.h"

#include "dos.h"

bool requiredFilesPresent(std::span<const char* const> names) {
    const char* first = nullptr;
    unsigned missing = 0;
    for (const char* name : names) {
        if (dosFileExists(name)) continue;
        if (!first) first = name;
        ++missing;
    }
    if (!first) return true;
    dosTextMode();
    if (missing == 1) {
        dosPrintf(MISSING_FILE_LINE, first);
    } else {
        dosPrintf(MISSING_FILES_LINE, first, missing - 1);
    }
    dosPutText("\n");
    dosPutText(START_SCRIPT_LINE);
    dosPutText("\n");
    return false;
}
