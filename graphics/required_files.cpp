// The start-up check for the files a program loads; the lists are in layouts/.
#include "required_files.h"

#include <string>

#include "dos.h"

namespace {

struct Missing {
    // Stays null exactly as long as `count` is 0, so callers test the count before they print the
    // name.
    const char* first = nullptr;
    unsigned count = 0;
};

Missing missingOf(std::span<const char* const> names) {
    Missing missing;
    for (const char* name : names) {
        if (dosFileExists(name)) continue;
        if (!missing.first) missing.first = name;
        ++missing.count;
    }
    return missing;
}

// `first` comes from the needed list, while `missing` counts both lists: one needed and two
// skippable files gone give 3, printed as the name and 2 more.
void refuseToStart(const char* first, unsigned missing) {
    dosTextMode();
    if (missing == 1) {
        dosPrintf(MISSING_FILE_LINE, first);
    } else {
        dosPrintf(MISSING_FILES_LINE, first, missing - 1);
    }
    dosPutText("\n");
    dosPutText(START_SCRIPT_LINE);
    dosPutText("\n");
}

}  // namespace

bool startFilesPresent(std::span<const char* const> needed, std::span<const char* const> skippable) {
    const Missing neededMissing = missingOf(needed);
    const Missing skippableMissing = missingOf(skippable);
    if (neededMissing.count > 0) {
        refuseToStart(neededMissing.first, neededMissing.count + skippableMissing.count);
        return false;
    }
    if (skippableMissing.count == 0) return true;
    // Only skippable files can be missing here. Their names are looked up a second time, since
    // missingOf keeps just the first one.
    std::string line(SKIPPED_FILES_LINE);
    for (const char* name : skippable)
        if (!dosFileExists(name)) line.append(" ").append(name);
    line.append("\n");
    dosPutError(line.c_str());
    return true;
}
