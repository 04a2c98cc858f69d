// The message-file reader: one fixed-length record of a ".MES" file parsed into
// `messageLines`, with the continue and answer flags the message screens act on.
#include "messages.h"

#include <cstring>

#include "dos.h"

char messageLines[MESSAGE_LINES][MESSAGE_LINE_SIZE];
uint8_t messageLastLine;
uint8_t messageContinues;
uint8_t messageAnswer;
uint8_t messageRecordBuffer[MESSAGE_RECORD_SIZE];
char inputPrompt[MESSAGE_LINE_SIZE];

namespace {

void blankAllLines() {
    for (char* line : messageLines) {
        std::memset(line, ' ', MESSAGE_LINE_CHARS);
        line[MESSAGE_LINE_CHARS] = '\0';
    }
}

// Splits the first `length` bytes of the record buffer into lines 0 to 37.
void parseRecord(uint16_t length) {
    uint16_t at = 0;
    uint8_t line = 0;
    for (;;) {
        char* text = messageLines[line];
        uint8_t stored = 0;
        uint8_t ender = 0;
        bool ranOut = true;
        while (at < length) {
            uint8_t b = messageRecordBuffer[at++];
            if (b == MESSAGE_LINE_END || b == MESSAGE_END) {
                ender = b;
                ranOut = false;
                break;
            }
            if (b == MESSAGE_CONTINUES) {
                messageContinues = 1;
            } else if (b == MESSAGE_ANSWER) {
                messageAnswer = 1;
            } else {
                text[stored++] = char(b);
                if (stored == MESSAGE_LINE_CHARS) {
                    ranOut = false;
                    break;
                }
            }
        }
        text[stored] = '\0';
        if (ranOut || ender == MESSAGE_END || line == MESSAGE_LAST_SLOT) break;
        ++line;
    }
    messageLastLine = line;
}

}  // namespace

int16_t loadMessageText(uint8_t record, const char* fileName) {
    messageContinues = 0;
    messageAnswer = 0;

    DosFile* file = dosOpen(fileName, DosOpenMode::Read);
    if (!file) return 0;
    uint8_t header[MESSAGE_HEADER_SIZE] = {};
    dosRead(file, header, sizeof header);
    dosClose(file);
    uint8_t count = header[0];
    uint16_t recordLength = uint16_t(header[1] | header[2] << 8);
    if (record > count) record = count;

    file = dosOpen(fileName, DosOpenMode::Read);
    if (!file) return 0;
    if (!dosSeek(file, long(MESSAGE_HEADER_SIZE) + long(uint32_t(record) * recordLength))) {
        dosClose(file);
        return 0;
    }
    // A length above the buffer reads and parses only what the buffer holds.
    uint16_t length = recordLength < MESSAGE_RECORD_SIZE ? recordLength : MESSAGE_RECORD_SIZE;
    dosRead(file, messageRecordBuffer, length);
    dosClose(file);

    blankAllLines();
    parseRecord(length);
    return 1;
}
