// The file list behind the load/save dialogs of all three programs: the names in the
// current directory that match a pattern, in fixed slots.
#pragma once

#include <cstdint>

constexpr uint8_t FILE_SLOTS = 20;
constexpr uint8_t FILE_NAME_SIZE = 21;   // bytes per slot, terminator included
constexpr int16_t FILE_LIST_MAX = 19;    // names `listFiles` keeps
constexpr char EMPTY_FILE_SLOT[] = ">";

extern char fileNames[FILE_SLOTS][FILE_NAME_SIZE];   // zero-terminated; an unused slot holds ">"
extern int16_t fileCount;                            // names the last `listFiles` stored, 0 to 19

// Fills `fileNames` and `fileCount` from a find-first/find-next search (normal files only).
void listFiles(const char* pattern);
