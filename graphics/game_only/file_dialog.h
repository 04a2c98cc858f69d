// The game's load/save dialog: the files matching a pattern listed on a background
// picture, scrolled and picked with the mouse, or a new name typed for saving.
#pragma once

#include <cstdint>

constexpr uint8_t FILE_DIALOG_LOAD = 0;
constexpr uint8_t FILE_DIALOG_SAVE = 1;

constexpr int16_t FILE_DIALOG_CANCELLED = -1;
constexpr int16_t FILE_DIALOG_CHOSEN = 1;      // a name to load, or a new name typed for saving
constexpr int16_t FILE_DIALOG_OVERWRITE = 2;   // an existing name chosen to save over

constexpr const char* FILE_DIALOG_PICTURE = "FILKIT1.PIC";

// The name is left in messageLines[0]. Uses scratchA (length of the name) and scratchB
// (the clicked row), builds its count line in messageLines[1], overwrites buffers 2 and 5
// (and 1 when a name is typed).
int16_t fileDialog(uint8_t mode, const char* pattern);
