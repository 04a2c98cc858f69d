// The writer of message files (".MES"); their layout is layouts/message_file_layout.h.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "byte_writer.h"
#include "message_file_layout.h"

struct Message {
    std::vector<std::string> lines;   // program character set (code page 437), no control characters
    bool continues = false;           // the next record goes on with this message
    bool asksAnswer = false;          // a question that wants an answer
};

// The count byte holds the highest record index (records - 1): the reader clamps any
// index above it to it, so even a wrong index stays inside the file. recordLength 0
// takes the longest encoded message. Throws on a message the reader would show
// differently from its lines.
Bytes encodeMessageFile(const std::vector<Message>& messages, uint16_t recordLength = 0);
bool writeMessageFile(const std::string& path, const std::vector<Message>& messages, uint16_t recordLength = 0);
