// The message files (".MES"): fixed-length records of up to 38 text lines, parsed into
// the shared `messageLines`, which are also the library's and the programs' general text
// scratch (line 0 holds typed input, chosen file names and names the programs build).
#pragma once

#include <cstdint>

#include "message_file_layout.h"

constexpr uint8_t MESSAGE_LINES = 39;          // slots of `messageLines`
constexpr uint8_t MESSAGE_LINE_SIZE = 76;      // bytes per slot
constexpr uint8_t MESSAGE_LINE_CHARS = MESSAGE_LINE_WIDTH;   // characters a line holds before it wraps
constexpr uint8_t MESSAGE_LAST_SLOT = MESSAGE_MAX_LINES - 1;   // the reader fills slots 0 to 37
constexpr uint16_t MESSAGE_RECORD_SIZE = MESSAGE_MAX_RECORD;   // longest record `messageRecordBuffer` holds
static_assert(MESSAGE_LINE_CHARS < MESSAGE_LINE_SIZE && MESSAGE_LAST_SLOT < MESSAGE_LINES);

extern char messageLines[MESSAGE_LINES][MESSAGE_LINE_SIZE];   // zero-terminated lines
extern uint8_t messageLastLine;    // index of the loaded message's last line, 0 to 37
extern uint8_t messageContinues;   // 1 when the record held "|": the next record goes on
extern uint8_t messageAnswer;      // 1 when the record held "~"; the question screen sets 2 after a yes
extern uint8_t messageRecordBuffer[MESSAGE_RECORD_SIZE];   // the raw record last read
extern char inputPrompt[MESSAGE_LINE_SIZE];   // written by callers, drawn beside the input line

// 1 when the record was read and parsed; 0 when the file could not be opened or the seek
// failed. `fileName` may lie in messageLines[0].
int16_t loadMessageText(uint8_t record, const char* fileName);
